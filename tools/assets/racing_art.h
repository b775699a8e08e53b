#pragma once
// The race's own pictures: the track panels (plain, bridge gap, lamps, Halloween and Diwali
// nights, the lit-road overlay), the seasonal houses of the track's row, the ghosts, the
// garland pieces, the pit-stop button, and the things of the pick-up and puzzle challenges.
// None has words on it.
#include <string>

#include "tools/assets/canvas.h"
#include "tools/assets/machine_art.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

bool is_racing_look(const std::string& kind);

// The picture of `look` at scale k.
Canvas paint_racing_look(const Look& look, double k);

// A skeleton of the race whose body is painted as its look.
bool is_racing_skeleton(const std::string& kind);
SkeletonArt racing_skeleton(const ManifestFile& file, const std::string& image_dir, double k);

}  // namespace wy::assets
