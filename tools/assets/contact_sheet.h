#pragma once
// Contact sheets for reviewing the art: one PNG per room with a list, showing every sprite the
// room loads for house 0, stage 0 in a labelled grid (the building room also as the composed
// scene), read from the built tree and packs.
#include <string>
#include <vector>

namespace wy::assets {

// Writes "room_<n>_<name>.png" into `out_dir` for each room; answers the files written.
// Throws std::runtime_error when a listed file is missing or does not load.
std::vector<std::string> write_contact_sheets(const std::string& assets_dir,
                                              const std::string& packs_dir,
                                              const std::string& out_dir);

}  // namespace wy::assets
