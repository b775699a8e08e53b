#pragma once
// The pixel size of a PNG or JPEG file, read from its header alone.
#include <optional>
#include <string>
#include <utility>

namespace wy {

std::optional<std::pair<int, int>> read_picture_size(const std::string& path);

}  // namespace wy
