#pragma once
// The cross-promotion's pictures: the character that holds up an app's icon on the house map
// (a skeleton with six animation sets and an empty icon slot for each), and the billboard's
// frame and the lights drawn over it. None has words on it.
#include <string>

#include "tools/assets/canvas.h"
#include "tools/assets/machine_art.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

inline constexpr const char* promo_character_look = "promo_character";
inline constexpr const char* comic_look = "comic";

// Whether `kind` is one of the pictures painted here.
bool is_promo_look(const std::string& kind);
Canvas paint_promo_look(const Look& look, double k);

// The character: animations "<n>_action_0" (coming in), "<n>_action_0_" (idle) and
// "<n>_action_1" (going off) and the slot "icon_<n>" for n = 0 to 5.
SkeletonArt promo_character_skeleton(const ManifestFile& file, const std::string& image_dir,
                                     double k);

// The comic: the story's loader in "action_0" to "action_2_bg", and in "action_2_0" to
// "action_2_2" one app button alone (the others shrunk away onto it, so the pose box is the
// button's). The two backgrounds are the looks "comic_background" 1 and 2.
SkeletonArt comic_skeleton(const ManifestFile& file, const std::string& image_dir, double k);

}  // namespace wy::assets
