#pragma once
// Store package ids as the game accepts them from settings and from the network.
#include <string>

namespace wy::game {

// "com.maker.app": two or more dot-separated names of letters, digits and '_', each starting
// with a letter. Only such an id goes into a store link or reaches the installed-app check.
bool is_package_id(const std::string& id);

}  // namespace wy::game
