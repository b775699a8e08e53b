#pragma once
// What a race plays: its mode, the three challenge lists, the families and their tutorial flags,
// the stops and panels of each challenge, and the index that walks the seasonal lists.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wy::game {

enum class RaceMode { regular, halloween, diwali };
// From the two seasonal switches, Halloween first.
RaceMode race_mode();

enum class Family { none, choose, lever, pick, puzzle };
// By the name's prefix.
Family challenge_family(std::string_view challenge);
// The family's tutorial flag in the game state; null for none.
int* tutorial_flag(Family family);

const std::vector<std::string>& regular_challenges();    // the bag's 16 names in refill order
const std::vector<std::string>& halloween_challenges();  // 16 entries
const std::vector<std::string>& diwali_challenges();     // 14 entries

bool is_regular_challenge(std::string_view challenge);
bool is_seasonal_choose(std::string_view challenge);

// A panel a stop swaps in: the panel's place (0-3) and its image.
struct PanelSwap {
    int panel = 1;
    std::string global_name;
    std::string file;
};
// The camera's stop for the challenge and the panel it swaps in. `first` is the first
// challenge's stop, used for the second's.
struct Stop {
    double point = 0;
    std::optional<PanelSwap> panel;
};
Stop first_stop(std::string_view challenge);
Stop second_stop(std::string_view challenge, double first_point);

// The label of the hint report.
std::string analytics_label(const std::string& challenge);

// At the set-up: an odd index re-arms its pair's tutorial and steps back (saving the flags);
// then a choose or lever tutorial still to play forces its pair.
void prepare_challenge_index();
// The first challenge of the mode. `from_map` counts a new pass of a seasonal list also when
// no tutorial forced the index.
std::string take_first_challenge(RaceMode mode, bool from_map);
// The second: the seasonal entry at the index, or a draw from the regular bag.
std::string take_second_challenge(RaceMode mode);

// Writes the four tutorial flags into player.map and saves it.
void save_racing_tutorials();

}  // namespace wy::game
