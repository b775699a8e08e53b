#pragma once
// A PNG of the whole X screen (the root window), as a person at the display sees it.
#include <string>

namespace wy::real_window {

// False with the reason in error when the display can't be read or the file written.
bool save_root_png(const std::string& path, std::string& error);

}  // namespace wy::real_window
