#pragma once
// Writes a zip archive of a folder with fixed dates and sorted entries, so the same files give
// the same archive bytes. Pictures and sounds are stored as they are, other files deflated.
#include <string>

namespace wy::assets {

// Zips every file below `folder` under its path relative to `folder`; false on any failure.
bool zip_folder(const std::string& folder, const std::string& zip_path, std::string& error);

}  // namespace wy::assets
