#pragma once
// The wash room's own pictures: the foam cone sprayed from the foam gun, the stretch of hose
// laid along the gun's curve, the soap bubbles, the foam clumps, the dry and wet mud and the
// water column. None has words on it.
#include <string>

#include "tools/assets/canvas.h"
#include "tools/assets/machine_art.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

// Whether `kind` is one of the looks painted here.
bool is_wash_look(const std::string& kind);

// The picture of `look` at scale k.
Canvas paint_wash_look(const Look& look, int frames, double k);

// The look "wash_column": the water column, a spray bar over falling streams that shimmer
// while its animations play.
inline constexpr const char* wash_column_look = "wash_column";
SkeletonArt water_column_skeleton(const ManifestFile& file, const std::string& image_dir, double k);

}  // namespace wy::assets
