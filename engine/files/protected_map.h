#pragma once
// A protected map: a key-value map saved whole as JSON behind a versioned header that holds the
// body's length and checksum, so a damaged or cut-off file is recognised instead of read.
// Values keep their JSON types (1 and "1" stay distinct; lists and maps nest).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace wy::files {

// The map (a JSON object); nullopt when the file is missing, empty, truncated or damaged, nests
// deeper than max_json_depth, or was written by an unknown format version. Never changes the
// file.
std::optional<nlohmann::json> load_protected_map(const std::string& path);
// Writes the map atomically; false (and the old file untouched) when it is not an object or the
// write fails. Text that is not valid UTF-8 is saved with U+FFFD in place of the bad bytes.
bool save_protected_map(const std::string& path, const nlohmann::json& map);

}  // namespace wy::files
