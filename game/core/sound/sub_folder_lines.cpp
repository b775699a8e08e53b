/*
 * Finds voice files in sub-folders by trying candidate folders in order, then leaves playing and
 * the callback to sndPlay_file. An empty path stands for "not found" throughout.
 */
#include "game/core/sound/sub_folder_lines.h"

#include <initializer_list>

#include "engine/files/fs.h"
#include "game/core/sound/voice_line.h"
#include "game/core/state/global_state.h"

namespace wy::game {
namespace {

// The first folder that holds name.ogg; empty when none does.
std::string first_file(std::initializer_list<std::string> folders, const std::string& name) {
    // The order is the preference: the sub-folder is listed before the general folder, so its file
    // wins when both hold the name.
    for (const std::string& folder : folders) {
        std::string file = folder + "/" + name + ".ogg";
        if (files::file_exists(file)) return file;
    }
    return "";
}

}  // namespace

InstanceId sndPlay_sfx(const std::string& folder, const std::string& name, bool loop, int pla_cnt,
                       int cb_obj, int cb_num) {
    std::string lang = language_folder(global.current_mod);
    // An empty language folder must not reach the search, since the paths built from it would
    // begin with "/" and point at the root of the file system.
    std::string file = lang.empty() ? "" : first_file({lang + "/" + folder, lang + "/sound"}, name);
    return sndPlay_file(name, file, loop, pla_cnt, cb_obj, cb_num);
}

InstanceId sndPlay_voice(const std::string& folder, const std::string& name, bool loop, int pla_cnt,
                         int cb_obj, int cb_num) {
    std::string base = builtin_file("soundsvoice_" + global.current_mod);
    return sndPlay_file(name, first_file({base + "/" + folder, base}, name), loop, pla_cnt, cb_obj,
                        cb_num);
}

}  // namespace wy::game
