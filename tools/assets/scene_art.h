#pragma once
// The layers of the building scenes. A staged layer holds one block of building pieces per
// animation prefix; its "action_N" lets piece N grow into place (the control layer's machine
// drives up to it) and its "idle_N" rests with pieces 1 to N built, so the house grows stage
// by stage and step by step. Layers without steps are skies, water and props that loop or
// play once. Scene pictures are backdrops.
#include <string>
#include <vector>

#include "tools/assets/machine_art.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

// Every animation a scene layer's file must hold for the rows that use it, with its length:
// the default animation first when a row plays the file without naming one.
std::vector<AnimationSpec> scene_animations(const std::vector<SceneUse>& uses);

SkeletonArt scene_skeleton(const ManifestFile& file, const std::string& image_dir, double k);

Canvas paint_scene_picture(const ManifestFile& file, double k);

}  // namespace wy::assets
