/*
 * Reads, lists, copies and replaces files, reporting failure through return values.
 * write_file_atomic and file_copy differ only in the fill function they give replace_atomically,
 * which runs it on a temporary file and then renames that file over the target. temp_path_for
 * builds the temporary names and temp_file_owner takes them apart again for
 * remove_stale_temp_files, so the two must change together. The rename hook is per-thread state
 * that replace_atomically consults.
 */
#include "engine/files/fs.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace wy::files {

namespace fs = std::filesystem;

namespace {

// Empty unless a ScopedBeforeRenameHook lives on this thread; writes on other threads don't see
// it.
thread_local BeforeRenameHook g_before_rename;

// A name beside the target that no other writer, in this process or another, is using.
std::string temp_path_for(const std::string& path) {
    // The process id separates processes and the atomic counter separates threads and repeated
    // writes: process 812 writing "a.ini" first uses "a.ini.tmp.812.0".
    static std::atomic<unsigned> counter{0};
    return path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
}

bool all_digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's process id when `name` is a temporary name of temp_path_for.
std::optional<long> temp_file_owner(std::string_view name) {
    // Read from the right, since the target's own name may hold dots: "a.b.tmp.812.3" gives
    // counter 3, process 812 and the rest "a.b.tmp".
    const auto counter_dot = name.rfind('.');
    if (counter_dot == std::string_view::npos || !all_digits(name.substr(counter_dot + 1))) {
        return std::nullopt;
    }
    const std::string_view rest = name.substr(0, counter_dot);
    const auto pid_dot = rest.rfind('.');
    if (pid_dot == std::string_view::npos) return std::nullopt;
    const std::string_view pid = rest.substr(pid_dot + 1);
    // Nine digits always fit a 32-bit integer, so std::stol can't throw and the later cast to
    // pid_t loses nothing.
    if (!all_digits(pid) || pid.size() > 9) return std::nullopt;
    const std::string_view target = rest.substr(0, pid_dot);
    // A size of 4 is ".tmp" alone, with no target name before it.
    if (!target.ends_with(".tmp") || target.size() == 4) return std::nullopt;
    return std::stol(std::string(pid));
}

bool process_running(long pid) {
    // kill treats zero and negative ids as process groups, so they must not reach it.
    if (pid <= 0) return false;
    // Signal 0 delivers nothing and only checks that the process exists. EPERM means it does, but
    // belongs to another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Makes the rename itself durable. Best effort: the new content is in place either way.
void sync_parent_folder(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    // A bare file name has an empty parent, which stands for the current folder.
    if (parent.empty()) parent = ".";
    const int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes a temporary file with `fill`, flushes it and renames it over `path`.
bool replace_atomically(const std::string& path, const std::function<bool(int fd)>& fill) {
    if (path.empty()) return false;
    const std::string temp = temp_path_for(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    // The content must reach the disk before the rename; otherwise a power cut could leave the new
    // name on incomplete data.
    bool ok = fill(fd) && ::fsync(fd) == 0;
    // close stands on the left of && so that the descriptor is closed even when filling failed.
    ok = (::close(fd) == 0) && ok;
    if (ok && g_before_rename) ok = g_before_rename(temp);
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    sync_parent_folder(path);
    return true;
}

}  // namespace

bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes written counts as failure too, or the loop could spin without progress.
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool file_exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool directory_exists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool file_delete(const std::string& path) {
    // fs::remove would also delete an empty folder; this check keeps it to regular files and links
    // to them.
    if (!file_exists(path)) return false;
    std::error_code ec;
    return fs::remove(path, ec);
}

bool file_copy(const std::string& from, const std::string& to) {
    if (!file_exists(from)) return false;
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    // A read error makes the fill function return false, so a half-made copy is unlinked and `to`
    // keeps its old content.
    const bool ok = replace_atomically(to, [in](int out) {
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n == 0) return true;
            if (!write_all(out, buffer, static_cast<std::size_t>(n))) return false;
        }
    });
    ::close(in);
    return ok;
}

bool make_directory(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a folder that was already there, so the result is asked
    // for separately.
    return directory_exists(path);
}

std::vector<std::string> list_directory(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> read_file(const std::string& path) {
    if (!file_exists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool write_file_atomic(const std::string& path, std::string_view bytes) {
    return replace_atomically(
        path, [bytes](int fd) { return write_all(fd, bytes.data(), bytes.size()); });
}

int remove_stale_temp_files(const std::string& folder) {
    int removed = 0;
    for (const std::string& name : list_directory(folder)) {
        const std::optional<long> owner = temp_file_owner(name);
        if (!owner || process_running(*owner)) continue;
        const fs::path path = fs::path(folder) / name;
        std::error_code ec;
        // symlink_status doesn't follow links, so a link that happens to carry a temporary name is
        // left alone.
        if (!fs::is_regular_file(fs::symlink_status(path, ec))) continue;
        if (fs::remove(path, ec)) ++removed;
    }
    return removed;
}

std::string default_save_dir() {
    // Relative values are invalid for these variables and are ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "workyard").string();
    const char* home = std::getenv("HOME");
    // With HOME unset or empty, the user database supplies the folder; failing that, the result is
    // a relative path.
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || !*home) return "workyard";
    return (fs::path(home) / ".local" / "share" / "workyard").string();
}

std::optional<std::string> read_line_file(const std::string& path) {
    std::optional<std::string> text = read_file(path);
    if (!text) return std::nullopt;
    // Without a line break find gives npos, and erasing from there would throw; min turns it into
    // the text's end, where erase does nothing. "abc\r\ndef" becomes "abc\r" here and "abc" below.
    text->erase(std::min(text->find('\n'), text->size()));
    if (!text->empty() && text->back() == '\r') text->pop_back();
    return text;
}

bool write_line_file(const std::string& path, std::string_view line) {
    return write_file_atomic(path, line);
}

ScopedBeforeRenameHook::ScopedBeforeRenameHook(BeforeRenameHook hook)
    : previous_(std::exchange(g_before_rename, std::move(hook))) {}

// Putting the earlier hook back lets guards nest, provided they end in reverse order on the thread
// that made them.
ScopedBeforeRenameHook::~ScopedBeforeRenameHook() { g_before_rename = std::move(previous_); }

}  // namespace wy::files
