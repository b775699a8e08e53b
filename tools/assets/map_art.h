#pragma once
// The house map's pictures and the exit screen's: a house's blueprint, the house as built so
// far, the finished house in its garden, a house still to come, the new-year holly, the
// goodbye picture, the promoted games' icons, the download and no-network badges. None has
// words on it.
#include <string>

#include "tools/assets/canvas.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

// Whether `kind` is one of the looks painted here.
bool is_map_look(const std::string& kind);

// The picture of `look` at scale k.
Canvas paint_map_look(const Look& look, double k);

}  // namespace wy::assets
