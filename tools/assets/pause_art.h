#pragma once
// The pause room's two buttons of its own (restart: a turning arrow; resume: a play triangle)
// and the four snowflakes of the New Year snowfall. None has words on it.
#include "tools/assets/canvas.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

inline constexpr const char* pause_look = "pause";

// The picture `look.label` names, `frames` frames wide, at scale k; a label that names none
// throws.
Canvas paint_pause_look(const Look& look, int frames, double k);

}  // namespace wy::assets
