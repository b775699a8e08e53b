#pragma once
// The wash room's own pictures: the foam cone sprayed from the foam gun, the stretch of hose
// laid along the gun's curve, the soap bubbles and the foam clumps. None has words on it.
#include <string>

#include "tools/assets/canvas.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

// Whether `kind` is one of the looks painted here.
bool is_wash_look(const std::string& kind);

// The picture of `look` at scale k.
Canvas paint_wash_look(const Look& look, int frames, double k);

}  // namespace wy::assets
