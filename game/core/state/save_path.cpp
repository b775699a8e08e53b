/*
 * Joins the runtime's save folder and a file name.
 */
#include "game/core/state/save_path.h"

#include "engine/runtime/runtime.h"

namespace wy::game {

std::string save_path(std::string_view name) {
    const std::string& dir = rt().options().save_dir;
    // Without this case an empty folder would give "/player.map", at the file system root.
    if (dir.empty()) return std::string(name);
    return dir + "/" + std::string(name);
}

}  // namespace wy::game
