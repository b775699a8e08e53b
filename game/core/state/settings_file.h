#pragma once
// settings.ini in the save folder. Every change is written at once (atomically), so a reader
// always finds the file as the last writer left it.
#include <string>

#include "engine/files/ini_file.h"

namespace wy::game {

// The file, loaded (empty when it does not exist yet). Save it after writing to it.
files::IniFile settings_open();

// Loads the file, changes one value and saves it.
void settings_write_string(const std::string& section, const std::string& key,
                           const std::string& value);
void settings_write_real(const std::string& section, const std::string& key, double value);

}  // namespace wy::game
