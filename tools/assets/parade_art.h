#pragma once
// The parade's balloons as skeletons: one picture per colour skin ("sk1" to "sk7"), the carried
// balloon swaying and the popped one bursting. None has words on it.
#include <string>

#include "tools/assets/machine_art.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

// Whether `kind` is one of the skeletons made here.
bool is_parade_skeleton(const std::string& kind);

// The skeleton of `file`, its pictures in `image_dir`, at scale k.
SkeletonArt parade_skeleton(const ManifestFile& file, const std::string& image_dir, double k);

}  // namespace wy::assets
