#pragma once
// The win screen's own skeletons: a cheering builder before a gold star, the sunburst
// backdrop with bunting and confetti, and the fireworks that close the stage. None has words.
#include <string>

#include "tools/assets/machine_art.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

// Whether `kind` is one of the skeletons made here.
bool is_win_skeleton(const std::string& kind);

// The skeleton of `file`, its pictures in `image_dir`, at scale k.
SkeletonArt win_skeleton(const ManifestFile& file, const std::string& image_dir, double k);

}  // namespace wy::assets
