#pragma once
// Every picture and skeleton the four challenge families and the hint hand can load.
#include <string>
#include <vector>

namespace wy::game {

std::vector<std::string> challenge_files();

}  // namespace wy::game
