#pragma once
// Contact sheets for reviewing the art: one PNG per room with a list, showing every sprite the
// room loads for one stage in a labelled grid, read from the built tree and packs. The
// assemble, building and repair rooms also show their picture put together with the stage's
// table rows: the parts on the contour, the scene, the rust spots on the fitted machine.
#include <string>
#include <vector>

namespace wy::assets {

struct SheetStage {
    int house = 0;
    int stage = 0;
};

// Writes "room_<n>_<name>.png" into `out_dir` for each room, and "collection.png" with every
// machine's collection picture; answers the files written.
// Throws std::runtime_error when a listed file is missing or does not load.
std::vector<std::string> write_contact_sheets(const std::string& assets_dir,
                                              const std::string& packs_dir,
                                              const std::string& out_dir, SheetStage stage = {});

// Every stage of each house: "house_<h>/stage_<s>/room_*.png", "house_<h>/growth.png" with the
// building scene of every stage side by side, and "collection.png"; answers the files written.
std::vector<std::string> write_house_sheets(const std::string& assets_dir,
                                            const std::string& packs_dir,
                                            const std::string& out_dir,
                                            const std::vector<int>& houses);

}  // namespace wy::assets
