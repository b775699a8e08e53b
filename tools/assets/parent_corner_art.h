#pragma once
// The parent corner's pictures: its calm backdrop, the sound and music switches (frame 0 on,
// frame 1 crossed out), the map's parental button (a padlock), the page's smiling face and its
// new-building picture. None has words on it.
#include "tools/assets/canvas.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

inline constexpr const char* parent_corner_look = "parent_corner";

// The picture `look.label` names, `frames` frames wide, at scale k; a label that names none
// throws.
Canvas paint_parent_corner_look(const Look& look, int frames, double k);

}  // namespace wy::assets
