#pragma once
// Files and folders of the save area. Every write goes through an atomic replace: the bytes are
// written to a temporary file beside the target, flushed to disk, then renamed over it, so the
// target always holds either its old or its new content.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wy::files {

// True for a regular file (links followed) / for a folder.
bool file_exists(const std::string& path);
bool directory_exists(const std::string& path);
// Removes a file (not a folder); false when there was none or it could not be removed.
bool file_delete(const std::string& path);
// Copies a file over `to` atomically; false when `from` can't be read or `to` can't be written.
bool file_copy(const std::string& from, const std::string& to);
// Creates the folder and its parents; true when it exists afterwards.
bool make_directory(const std::string& path);
// Names of the entries of a folder, sorted; empty when it does not exist.
std::vector<std::string> list_directory(const std::string& path);

// The whole content of a file; nullopt when it is missing or can't be read.
std::optional<std::string> read_file(const std::string& path);
// Writes all of the bytes to the descriptor, going on after interruptions; false on an error.
bool write_all(int fd, const char* data, std::size_t size);
// Replaces the file's content atomically. On failure the old file stays as it was and no
// temporary file is left behind. The folder must exist.
bool write_file_atomic(const std::string& path, std::string_view bytes);

// Removes the temporary files that interrupted atomic writes left in the folder (not in its
// sub-folders): regular files named "<name>.tmp.<process id>.<counter>" whose process is no
// longer running. Nothing else is touched. The number of files removed.
int remove_stale_temp_files(const std::string& folder);

// The user's data folder for the game: $XDG_DATA_HOME/workyard, else
// $HOME/.local/share/workyard.
std::string default_save_dir();

// One-line text files. Reading gives the first line without its line break; writing stores the
// text as the whole content (atomically).
std::optional<std::string> read_line_file(const std::string& path);
bool write_line_file(const std::string& path, std::string_view line);

// Test seam: while a guard lives, every atomic write on this thread calls the hook once its
// temporary file is complete and flushed, just before the rename. A hook returning false makes
// the write fail there, as a failing rename or a full disk would.
using BeforeRenameHook = std::function<bool(const std::string& temp_path)>;
class ScopedBeforeRenameHook {
public:
    explicit ScopedBeforeRenameHook(BeforeRenameHook hook);
    ~ScopedBeforeRenameHook();
    ScopedBeforeRenameHook(const ScopedBeforeRenameHook&) = delete;
    ScopedBeforeRenameHook& operator=(const ScopedBeforeRenameHook&) = delete;

private:
    BeforeRenameHook previous_;
};

}  // namespace wy::files
