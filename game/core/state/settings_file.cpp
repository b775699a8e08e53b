/*
 * Gives access to settings.ini without keeping it open: each write loads the file afresh, changes
 * one key and saves, so keys written elsewhere since the last call are kept.
 */
#include "game/core/state/settings_file.h"

#include "game/core/state/save_path.h"

namespace wy::game {

// The caller gets its own loaded object, which does not show later settings_write calls.
files::IniFile settings_open() {
    files::IniFile ini(save_path("settings.ini"));
    ini.load();
    return ini;
}

void settings_write_string(const std::string& section, const std::string& key,
                           const std::string& value) {
    files::IniFile ini = settings_open();
    ini.write_string(section, key, value);
    ini.save();
}

void settings_write_real(const std::string& section, const std::string& key, double value) {
    files::IniFile ini = settings_open();
    ini.write_real(section, key, value);
    ini.save();
}

}  // namespace wy::game
