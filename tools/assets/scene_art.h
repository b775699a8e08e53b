#pragma once
// The layers of the building scenes. A staged layer holds one block of building pieces per
// animation prefix; its "action_N" lets piece N grow into place (the control layer's machine
// drives up to it) and its "idle_N" rests with pieces 1 to N built, so the house grows stage
// by stage and step by step. Layers without steps are skies, water and props that loop or
// play once. Scene pictures are backdrops.
#include <optional>
#include <string>
#include <vector>

#include "tools/assets/machine_art.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

// An animation name of a building step: "<prefix>action_<n>" or "<prefix>idle_<n>".
struct StepName {
    std::string prefix;
    std::string kind;  // "action" or "idle"
    int n = 0;
};
std::optional<StepName> parse_step_name(const std::string& animation);

// The building steps of a stage's scene, from its build sounds: the control layer's actions
// and its resting loops.
struct SceneSteps {
    int actions = 3;
    int idles = 2;
};
SceneSteps scene_steps(int house, int stage);

// Every animation a scene layer's file must hold for the rows that use it, with its length:
// the default animation first when a row plays the file without naming one.
std::vector<AnimationSpec> scene_animations(const std::vector<SceneUse>& uses);

SkeletonArt scene_skeleton(const ManifestFile& file, const std::string& image_dir, double k);

Canvas paint_scene_picture(const ManifestFile& file, double k);

}  // namespace wy::assets
