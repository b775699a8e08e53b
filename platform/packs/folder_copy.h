#pragma once
// Copies a pack kept as a folder at the source into a new folder, with the rules of the archive
// unpacker: links and special files refuse the whole pack, sizes are capped, and on any failure
// the new folder is removed again.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/packs/unpack_limits.h"

namespace wy::packs {

// Size in bytes of the files a pack folder holds; -1 when it can't be read.
std::int64_t folder_size(const std::string& folder);

// `dest` must not exist yet. `progress` gets the bytes copied and the whole size after each
// file; returning false stops the copy as a failure. Returns why it failed; empty when it worked.
std::string copy_pack_folder(
    const std::string& from, const std::string& dest, const UnpackLimits& limits,
    const std::function<bool(std::int64_t done, std::int64_t total)>& progress = {});

}  // namespace wy::packs
