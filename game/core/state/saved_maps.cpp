/*
 * Reads and writes JSON maps by file name, with global.held_files linking the two directions. A
 * load that meets a damaged file tries to keep it aside; if that fails the name is listed, and
 * later saves under it return false without touching the disk.
 */
#include "game/core/state/saved_maps.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/files/keep_aside.h"
#include "engine/files/protected_map.h"
#include "game/core/state/global_state.h"
#include "game/core/state/save_path.h"

namespace wy::game {

std::optional<nlohmann::json> load_saved_map(std::string_view name) {
    const std::string path = save_path(name);
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as present and goes on to
    // the loader.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return std::nullopt;
    std::optional<nlohmann::json> map = files::load_protected_map(path);
    if (!map) keep_damaged_map_aside(name);
    return map;
}

bool keep_damaged_map_aside(std::string_view name) {
    if (files::keep_aside(save_path(name))) return true;
    // The search keeps a name from being listed twice when its file is found damaged again.
    if (std::find(global.held_files.begin(), global.held_files.end(), name) ==
        global.held_files.end()) {
        global.held_files.emplace_back(name);
    }
    return false;
}

bool save_saved_map(std::string_view name, const nlohmann::json& map) {
    if (std::find(global.held_files.begin(), global.held_files.end(), name) !=
        global.held_files.end()) {
        return false;
    }
    return files::save_protected_map(save_path(name), map);
}

}  // namespace wy::game
