#pragma once
// What a passed parental gate does for a promotion: the rotation moves on in 1 s and the
// app's store link opens, when it is an https link to a store host.
#include <string>

namespace wy::game {

void open_promo_link(const std::string& url);

// The promotion pictures, by global name and file.
inline constexpr const char* promo_character_file = "menu/zoppa/zoppa_character.json";
inline constexpr const char* promo_frame_file = "menu/zoppa/spr_zoppa_static.png";
inline constexpr const char* promo_lights_file = "menu/zoppa/spr_static_promo_lights.png";

}  // namespace wy::game
