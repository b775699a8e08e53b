#pragma once
// The layout file of the dialog kit: where its data-placed buttons and zones stand. It ships
// with the game (in the asset tree); the layout editor writes a working copy in the save
// folder and, when the project folder is known, copies it back into the source tree. Each
// platform set (global.apk_os_version) has a layout file of its own.
#include <string>

namespace wy::game {

// "de_data_andr" for the live set, "de_data_ios" for the other one.
std::string layout_base_name();
// The layout file ("<base>.ini") and the path file ("<base>.txt") of the set in use.
std::string layout_file_name();
std::string layout_path_file_name();
// Where the project copy lives inside the project folder.
std::string layout_project_path();

// The working copy when there is one, else the shipped copy; empty when neither exists.
std::string layout_file_path();

// The stored text of the key, or `def` when there is no layout file or no such key.
std::string f_de_read_data(const std::string& section, const std::string& key,
                           const std::string& def);
// The stored value through f_real, or `def` when absent.
double f_de_read_real(const std::string& section, const std::string& key, double def);

// With --dev only: stores the value in the working copy and copies that onto the project copy.
// Without a known project folder only the working copy is written, with one log line.
void f_de_write_data(const std::string& section, const std::string& key, const std::string& value);
void f_de_write_real(const std::string& section, const std::string& key, double value);

// With --dev only: makes sure a working copy exists and records the two paths in the path file
// (only when the project folder is known, so a later run with one still finds it).
void f_de_set_path();
// Whether the path file exists (always false without --dev).
bool f_de_path_set();

// The project folder: --project-dir of a --dev run when it names a folder, else empty.
std::string get_proj_dir();

// A line for the debug console only.
int f_sd(const std::string& text);

}  // namespace wy::game
