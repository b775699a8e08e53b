#pragma once
// Every picture the race and the pit stop can load by name, for every mode and challenge. The
// asset step makes each of them; a file the game asks for that is missing ends the game.
#include <string>
#include <vector>

namespace wy::game {

const std::vector<std::string>& race_files();

}  // namespace wy::game
