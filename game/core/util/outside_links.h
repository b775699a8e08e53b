#pragma once
// The game's own outside links: its store page and the makers' support mail. Both addresses
// are settings (global state) and open through the URL opener, which refuses anything but a
// web, mail or store link.
#include <string>

namespace wy::game {

// The marker that the parent used the rating or the mail link; its whole text is "+".
inline constexpr const char* rate_click_file = "Rate_click";

// False when the setting is empty or the opener refused the link.
bool open_store_page();
bool open_support_mail();

}  // namespace wy::game
