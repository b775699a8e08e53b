#pragma once
// The voice files of the oldest language-pack layout, which lay straight in the language's
// folder.
#include <string>
#include <vector>

namespace wy::game {

// The 95 file names, each with ".ogg".
const std::vector<std::string>& old_loc_voice_files();

}  // namespace wy::game
