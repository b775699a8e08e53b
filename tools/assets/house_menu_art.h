#pragma once
// The house menu's own pictures: the arrow over the stage to play next, the play sign of the
// centred stage, the veil shape over the stages ahead and the grass in front of the house.
// None has words on it.
#include <string>

#include "tools/assets/canvas.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

// Whether `kind` is one of the looks painted here.
bool is_house_menu_look(const std::string& kind);

// The picture of `look` at scale k.
Canvas paint_house_menu_look(const Look& look, double k);

}  // namespace wy::assets
