/*
 * Copies a file's current bytes to a numbered name beside it, trying the names in order until one
 * is free or already holds the same bytes.
 */
#include "engine/files/keep_aside.h"

#include <filesystem>
#include <optional>

#include "engine/files/fs.h"

namespace wy::files {

std::string kept_copy_name(const std::string& path, int n) {
    return n == 0 ? path + ".corrupt" : path + ".corrupt." + std::to_string(n);
}

bool keep_aside(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return true;
    const std::optional<std::string> bytes = read_file(path);
    if (!bytes) return false;
    for (int n = 0; n < max_kept_copies; ++n) {
        const std::string copy = kept_copy_name(path, n);
        // The link itself is checked, so even a dangling link counts as a taken name.
        if (std::filesystem::exists(std::filesystem::symlink_status(copy, ec))) {
            if (read_file(copy) == bytes) return true;
            continue;
        }
        return write_file_atomic(copy, *bytes);
    }
    return false;
}

}  // namespace wy::files
