#pragma once
// The fueling room's pictures: the backdrop, the fuel station with its gauge dial, the gauge's
// rainbow bands, needle and glass, the marker over the tank, the hose's texture, and the hint
// hand the fueling and wash rooms share. None has words on it.
#include "tools/assets/canvas.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

inline constexpr const char* fueling_look = "fueling";

// The picture `look.label` names, `frames` frames wide, at scale k; a label that names none
// throws.
Canvas paint_fueling_look(const Look& look, int frames, double k);

}  // namespace wy::assets
