/*
 * Places each name in the save folder through save_path; a read without a value falls back to the
 * default.
 */
#include "game/core/util/text_files.h"

#include "engine/files/fs.h"
#include "game/core/state/save_path.h"

namespace wy::game {

std::string f_read_file(const std::string& name, const std::string& def) {
    return files::read_line_file(save_path(name)).value_or(def);
}

void f_write_file(const std::string& name, const std::string& text) {
    files::write_line_file(save_path(name), text);
}

}  // namespace wy::game
