/*
 * Reads and writes dialog placements as ini keys, with one file per platform set. Reads prefer the
 * working copy in the save folder over the shipped one, in any run; writes do nothing outside a
 * --dev run. A write changes the working copy first and then copies the whole file to the project,
 * using the two paths kept in the path file. No ini data is cached, so a read sees the last saved
 * edit.
 */
#include "game/dialogs/kit/layout_data.h"

#include "engine/files/fs.h"
#include "engine/files/ini_file.h"
#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/util/dlog.h"
#include "game/core/util/numbers.h"

namespace wy::game {

std::string layout_base_name() {
    return global.apk_os_version == 1 ? "de_data_ios" : "de_data_andr";
}
std::string layout_file_name() { return layout_base_name() + ".ini"; }
std::string layout_path_file_name() { return layout_base_name() + ".txt"; }
std::string layout_project_path() { return "data/layout/" + layout_file_name(); }

namespace {

std::string working_copy() { return rt().options().save_dir + "/" + layout_file_name(); }
std::string shipped_copy() { return rt().options().asset_dir + "/" + layout_file_name(); }
std::string path_file() { return rt().options().save_dir + "/" + layout_path_file_name(); }

// The working copy, begun as a copy of the shipped file when there is none yet.
bool ensure_working_copy() {
    if (files::file_exists(working_copy())) return true;
    // With no shipped file the working copy starts empty, and reads then give their defaults.
    std::string start = files::read_file(shipped_copy()).value_or("");
    return files::write_file_atomic(working_copy(), start);
}

}  // namespace

int f_sd(const std::string& text) {
    rt().log().debug(text);
    return 1;
}

std::string layout_file_path() {
    if (files::file_exists(working_copy())) return working_copy();
    if (files::file_exists(shipped_copy())) return shipped_copy();
    return "";
}

std::string f_de_read_data(const std::string& section, const std::string& key,
                           const std::string& def) {
    std::string path = layout_file_path();
    if (path.empty()) return def;
    files::IniFile ini(path);
    ini.load();
    return ini.read_string(section, key, def);
}

double f_de_read_real(const std::string& section, const std::string& key, double def) {
    // The default goes through text and f_real as well, so a stored and a missing value take one
    // path.
    return f_real(f_de_read_data(section, key, number_text(def)));
}

std::string get_proj_dir() {
    f_sd("entered get_proj_dir");
    const std::string& dir = rt().options().project_dir;
    if (!rt().options().dev || dir.empty() || !files::directory_exists(dir)) return "";
    return dir;
}

void f_de_set_path() {
    if (!rt().options().dev) return;
    if (!ensure_working_copy()) return;
    std::string project = get_proj_dir();
    if (project.empty()) return;
    std::string target = project + "/" + layout_project_path();
    f_sd("     --------------      Returned " + target);
    // Two lines, source then target; f_de_write_data splits them again at the first newline.
    files::write_file_atomic(path_file(), working_copy() + "\n" + target);
    // Needs the path file in place, as f_de_write_data comes back here while it is missing.
    f_de_write_data("_", "_", "_");
}

bool f_de_path_set() { return rt().options().dev && files::file_exists(path_file()); }

void f_de_write_data(const std::string& section, const std::string& key, const std::string& value) {
    if (!rt().options().dev) return;
    if (!f_de_path_set()) f_de_set_path();
    if (!ensure_working_copy()) return;
    files::IniFile ini(working_copy());
    ini.load();
    ini.write_string(section, key, value);
    // A failed save stops here, so the project copy is not overwritten from a file that lacks the
    // edit.
    if (!ini.save()) return;

    std::string paths = files::read_file(path_file()).value_or("");
    std::size_t split = paths.find('\n');
    // No newline means that no pair of paths was recorded, so the edit stays local.
    if (split == std::string::npos) {
        dlog("Layout saved in the working copy only: the project folder is unknown");
        return;
    }
    std::string source = paths.substr(0, split), target = paths.substr(split + 1);
    f_sd("Copying from " + source);
    f_sd("to " + target);
    if (!files::file_copy(source, target)) dlog("Layout copy to the project failed: " + target);
}

void f_de_write_real(const std::string& section, const std::string& key, double value) {
    f_de_write_data(section, key, number_text(value));
}

}  // namespace wy::game
