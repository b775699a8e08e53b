#pragma once
// A save file that could not be read is copied aside before the game writes a new one over it,
// so a parent or a developer can still recover what it held.
#include <string>

namespace wy::files {

// Most numbered copies kept of one file; past this, nothing more is kept aside.
inline constexpr int max_kept_copies = 100;

// Copies the file to the first free name of "<path>.corrupt", "<path>.corrupt.1", ... . A copy
// with the same bytes already kept counts as kept, so a file damaged for several starts is kept
// once. True when a copy of the file's current bytes exists afterwards (or there is no file);
// false when it can't be read or copied: then it must not be written over.
bool keep_aside(const std::string& path);

// The name of the n-th kept copy: n 0 is "<path>.corrupt", n 1 "<path>.corrupt.1".
std::string kept_copy_name(const std::string& path, int n);

}  // namespace wy::files
