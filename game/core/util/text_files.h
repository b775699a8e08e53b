#pragma once
// One-line text files in the save folder, such as the rating marker "Rate_click".
#include <string>

namespace wy::game {

// The first line of the file, or `def` when the file does not exist.
std::string f_read_file(const std::string& name, const std::string& def = "");
// Writes the text as the whole file (a single space when none is given).
void f_write_file(const std::string& name, const std::string& text = " ");

}  // namespace wy::game
