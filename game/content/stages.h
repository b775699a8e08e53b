#pragma once
// Which machine (transport) each stage of each house is played with, and back.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wy::game {

// Houses the game treats apart from the map's own: the tutorial, and the two event houses.
inline constexpr int new_year_house = 12;
inline constexpr int tutorial_house = 13;
inline constexpr int earth_day_house = 14;

// The transport of a stage; nothing for a house without stages or a stage beyond its count.
std::optional<std::string> get_stage_tran_name(int house, int stage);

// The machine of its own that an event house's first stage uses; the text "0" for every
// other pair.
std::string get_stage_tran_name_event(int house, int stage);

// House id -> first stage index in that house using the transport, both as decimal text.
// Three uses are left out (a second use within house 1, and the tutorial's stages 1 and 2).
// A fresh map on every call; empty for a name that is not a transport.
std::map<std::string, std::string> get_stage_from_tran_name(std::string_view transport);

// The same catalogue under the longer machine names: every name without a number
// ("logger", "truck1") becomes its "g<number>_<word>" name ("g1_logger", "g11_green_truck");
// names that carry one stay as they are.
std::optional<std::string> get_stage_tran_name_new(int house, int stage);

// The reverse lookup under the longer names, with the same entries and the same three uses
// left out; empty for a short name that has a longer one.
std::map<std::string, std::string> get_stage_from_tran_name_new(std::string_view transport);

}  // namespace wy::game
