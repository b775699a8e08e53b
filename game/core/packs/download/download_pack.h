#pragma once
// Downloading the missing folders of a per-house pack of the older layout. Nothing calls it.
#include <string>

namespace wy::game {

// Opens a download overlay for each folder of get_pack_content(pack_name) that the service
// reports missing.
void download_pack(const std::string& pack_name);

}  // namespace wy::game
