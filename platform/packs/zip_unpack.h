#pragma once
// Unpacks a pack archive into a new folder. Every entry is checked before anything is written:
// an absolute path, a ".." segment, a backslash, a link or other special file, an encrypted
// entry, or sizes past the limits refuse the whole archive. On any failure the folder is removed
// again, so nothing lands.
#include <functional>
#include <string>

#include "platform/packs/unpack_limits.h"

namespace wy::packs {

// `dest` must not exist yet. `cancelled` is asked between pieces of work; when it answers true
// the unpacking stops as a failure. Returns why it failed; empty when it worked.
std::string unpack_zip(const std::string& archive, const std::string& dest,
                       const UnpackLimits& limits, const std::function<bool()>& cancelled = {});

}  // namespace wy::packs
