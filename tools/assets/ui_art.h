#pragma once
// The generic placeholder looks of data/assets/direct_files.json: backdrops, panels, frames,
// buttons, icons, digit strips (frame n shows n), props (the mini-games' tools drawn as tools),
// soft blobs, textures and bars, none with words on it, and the house pictures of a stage. A strip
// draws its frames side by side, each a little different.
#include <string>

#include "tools/assets/canvas.h"
#include "tools/assets/machine_art.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

// The picture of `look` at scale k with `frames` frames side by side.
Canvas paint_look(const Look& look, int frames, double k);

// A skeleton showing one picture with a short movement for every animation asked.
SkeletonArt prop_skeleton(const ManifestFile& file, const std::string& image_dir, double k);

}  // namespace wy::assets
