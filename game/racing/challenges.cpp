/*
 * Chooses the challenges a race plays and where the camera stops for each. The regular mode draws
 * names at random from a bag, while the seasonal modes read a list at global.challenge_index.
 * prepare_challenge_index settles that index from the tutorial flags and has to run before
 * take_first_challenge. take_second_challenge reads the index as it finds it, so it must have been
 * advanced in between. The bag, the lists, the index and the flags all live in global, so a change
 * made here is seen by every other user of them.
 */
#include "game/racing/challenges.h"

#include <algorithm>
#include <map>

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/util/dlog.h"

namespace wy::game {
namespace {

constexpr double panel_width = 1440;
constexpr double default_first_stop = 2880;

const PanelSwap bridge_panel{1, "spr_racing_back_2", "g6_racing/bg_2_0.png"};
const PanelSwap lamp_panel{1, "spr_racing_back_3", "g6_racing/bg_3_0.png"};
const PanelSwap plain_panel{1, "spr_racing_back_4", "g6_racing/bg_4_0.png"};

// Takes the swap by value, so the shared panels above keep place 1 while a second stop gets a copy
// for place 2.
PanelSwap at(PanelSwap swap, int panel) {
    swap.panel = panel;
    return swap;
}

std::string entry_text(const Value& v) { return v.is_text() ? v.text() : value_text(v); }

void fill(std::vector<Value>& list, const std::vector<std::string>& names) {
    list.assign(names.begin(), names.end());
}

// Each draw removes its name, so a full bag gives 16 different challenges before any comes back.
std::string draw_from_bag() {
    std::vector<Value>& bag = global.racing_challenges;
    if (bag.empty()) {
        dlog("$CHALLENGE_LIST_EMPTY$");
        fill(bag, regular_challenges());
    }
    int pos = rt().random().irandom(static_cast<int>(bag.size()) - 1);
    std::string name = entry_text(bag[static_cast<std::size_t>(pos)]);
    bag.erase(bag.begin() + pos);
    return name;
}

// The seasonal list of the mode, filled when empty, and its last index.
std::vector<Value>& seasonal_list(RaceMode mode, int& last) {
    bool halloween = mode == RaceMode::halloween;
    std::vector<Value>& list =
        halloween ? global.racing_halloween_challenges : global.racing_india_challenges;
    const std::vector<std::string>& names =
        halloween ? halloween_challenges() : diwali_challenges();
    // Only an empty list is filled; one that already has entries keeps them, even if they differ
    // from the names above. After this the list is never empty, which seasonal_entry relies on.
    if (list.empty()) fill(list, names);
    last = static_cast<int>(list.size()) - 1;
    return list;
}

// The entry at the index; an index the list does not reach (a list changed from outside)
// restarts the pass instead of reading past its end.
std::string seasonal_entry(std::vector<Value>& list) {
    if (global.challenge_index < 0 || global.challenge_index >= static_cast<int>(list.size())) {
        // Index 20 in a list of 16 becomes 4, the entry after the two tutorial pairs; a list of
        // only 3 entries gives 2 instead.
        global.challenge_index = std::min<int>(4, static_cast<int>(list.size()) - 1);
    }
    return entry_text(list[static_cast<std::size_t>(global.challenge_index)]);
}

}  // namespace

RaceMode race_mode() {
    if (global.racing_halloween_on) return RaceMode::halloween;
    if (global.racing_india_on) return RaceMode::diwali;
    return RaceMode::regular;
}

Family challenge_family(std::string_view c) {
    if (c.starts_with("choose_")) return Family::choose;
    if (c.starts_with("lever_")) return Family::lever;
    if (c.starts_with("pick_")) return Family::pick;
    if (c.starts_with("puzzle_")) return Family::puzzle;
    return Family::none;
}

// Points into the shared state, so writing through it changes the flag at once, but the change is
// stored only by save_racing_tutorials.
int* tutorial_flag(Family family) {
    switch (family) {
        case Family::choose:
            return &global.racing_choose_tutorial;
        case Family::lever:
            return &global.racing_lever_tutorial;
        case Family::pick:
            return &global.racing_pick_tutorial;
        case Family::puzzle:
            return &global.racing_puzzle_tutorial;
        case Family::none:
            break;
    }
    return nullptr;
}

const std::vector<std::string>& regular_challenges() {
    static const std::vector<std::string> names = {
        "choose_hatch",        "choose_traffic_light", "choose_stone",   "choose_branch",
        "choose_animal",       "choose_sand",          "choose_puddle",  "lever_logs",
        "lever_lamp",          "lever_bridge",         "pick_up_fruits", "pick_up_bricks",
        "pick_up_instruments", "pick_up_garbage",      "puzzle_car",     "puzzle_bridge"};
    return names;
}

// The order counts, because challenge_index walks this list. Entries 0 and 1 are choose challenges
// and 2 and 3 are levers, matching the indices that prepare_challenge_index forces, so keep those
// pairs in place. Names may repeat: the index, not the name, tells how far a pass has come.
const std::vector<std::string>& halloween_challenges() {
    static const std::vector<std::string> names = {"choose_garland_with_bulbs",
                                                   "choose_paper_garland",
                                                   "lever_ghost",
                                                   "lever_confetti",
                                                   "choose_silhouette",
                                                   "pick_dynamite_halloween",
                                                   "choose_garland",
                                                   "puzzle_witch",
                                                   "choose_flags",
                                                   "pick_candies",
                                                   "lever_ghost",
                                                   "pick_pumpkin",
                                                   "choose_garland_with_bulbs",
                                                   "lever_confetti",
                                                   "choose_paper_garland",
                                                   "puzzle_pumpkin"};
    return names;
}

// Begins with the same choose and lever pairs as the Halloween list, for the same reason. With 14
// entries the last index is 13, so a pass has run out at 14.
const std::vector<std::string>& diwali_challenges() {
    static const std::vector<std::string> names = {"choose_flags",
                                                   "choose_flashlight",
                                                   "lever_garland_with_bulbs",
                                                   "lever_flower",
                                                   "choose_ridgepole",
                                                   "pick_candle",
                                                   "choose_garland",
                                                   "puzzle_rangoli",
                                                   "choose_flags",
                                                   "pick_dynamite",
                                                   "choose_flashlight",
                                                   "pick_lamp",
                                                   "lever_garland_with_bulbs",
                                                   "lever_flower"};
    return names;
}

bool is_regular_challenge(std::string_view c) {
    const auto& names = regular_challenges();
    return std::find(names.begin(), names.end(), c) != names.end();
}

// Seasonal here means a choose name missing from the regular list: choose_flags qualifies,
// choose_sand does not.
bool is_seasonal_choose(std::string_view c) {
    return challenge_family(c) == Family::choose && !is_regular_challenge(c);
}

// The exact names must be tested before the groups. lever_logs is also a regular challenge, and
// with the group test first it would stop at 2880 instead of 2780.
Stop first_stop(std::string_view c) {
    if (c == "puzzle_bridge") return {2730, bridge_panel};
    if (c == "lever_logs") return {2780, plain_panel};
    if (c == "lever_lamp") return {2630, lamp_panel};
    if (c == "lever_bridge") return {2680, bridge_panel};
    if (c == "lever_ghost") return {2630, {}};
    if (c == "lever_garland_with_bulbs") return {2480, {}};
    if (is_regular_challenge(c)) return {default_first_stop, plain_panel};
    if (is_seasonal_choose(c)) return {2730, {}};
    return {default_first_stop, {}};
}

// The bridge puzzle and the three regular levers have fixed stops that ignore first_point.
// Everything else stops one panel further on, so a first stop of 2880 gives 4320, and of these
// only puzzle_car swaps a panel.
Stop second_stop(std::string_view c, double first_point) {
    if (c == "puzzle_car") return {first_point + panel_width, at(plain_panel, 2)};
    if (c == "puzzle_bridge") return {4170, at(bridge_panel, 2)};
    if (c == "lever_logs") return {4120, at(plain_panel, 2)};
    if (c == "lever_lamp") return {4068, at(lamp_panel, 2)};
    if (c == "lever_bridge") return {4120, at(bridge_panel, 2)};
    return {first_point + panel_width, {}};
}

// A name without an entry is its own label. pick_dynamite_halloween is reported as pick_dynamite,
// so the two seasons share that label.
std::string analytics_label(const std::string& c) {
    static const std::map<std::string, std::string, std::less<>> labels = {
        {"choose_flashlight", "choice_flashlight"},
        {"choose_ridgepole", "choice_ridgepole"},
        {"choose_garland", "choice_garland"},
        {"choose_flags", "choice_flags"},
        {"choose_garland_with_bulbs", "choice_garland_with_bulbs"},
        {"choose_paper_garland", "choice_paper_garland"},
        {"choose_silhouette", "choice_silhouette"},
        {"pick_dynamite_halloween", "pick_dynamite"}};
    auto it = labels.find(c);
    return it == labels.end() ? c : it->second;
}

void prepare_challenge_index() {
    int& index = global.challenge_index;
    // An odd index means the pair was left after its first challenge. Index 3 sets the lever
    // tutorial again, saves the flags and steps back to 2; index 9 belongs to no tutorial pair and
    // just becomes 8.
    if (index % 2 != 0) {
        switch (index) {
            case 1:
                global.racing_choose_tutorial = 1;
                break;
            case 3:
                global.racing_lever_tutorial = 1;
                break;
            case 5:
                global.racing_pick_tutorial = 1;
                break;
            case 7:
                global.racing_puzzle_tutorial = 1;
                break;
            default:
                break;
        }
        save_racing_tutorials();
        index -= 1;
    }
    // Runs after the step back, so it also sees a flag that was just set. Choose is tested first:
    // with both flags at 1 the index goes to 0, and a lever flag alone brings even index 6 back to
    // 2.
    if (global.racing_choose_tutorial == 1) {
        index = 0;
    } else if (global.racing_lever_tutorial == 1) {
        index = 2;
    }
}

std::string take_first_challenge(RaceMode mode, bool from_map) {
    // The regular mode leaves here, so it touches neither the index nor the analytics counters.
    if (mode == RaceMode::regular) return draw_from_bag();
    int last = 0;
    std::vector<Value>& list = seasonal_list(mode, last);
    // Worked out before the index is reset below, since both blocks depend on it. For Halloween
    // last is 15, so index 16 has run out.
    bool run_out = global.challenge_index > last;
    bool no_tutorial = global.racing_choose_tutorial == 0 && global.racing_lever_tutorial == 0;
    // When both conditions hold, the pass is still counted only once.
    if (run_out || (from_map && no_tutorial)) {
        global.racing_analytics_global_cycle += 1;
        global.progress["racing_analytics_global_cycle"] =
            std::to_string(global.racing_analytics_global_cycle);
        save_progress();
        global.racing_analytics_cycle = 1;
    }
    if (run_out) {
        // A new pass starts at 4, skipping the choose and lever pairs at 0 to 3 that the tutorials
        // use.
        global.challenge_index = 4;
        global.racing_analytics_number = 0;
    }
    return seasonal_entry(list);
}

// In the regular mode the first challenge has already left the bag, so the second differs from it
// unless the bag had to be refilled in between. In a seasonal mode no pass is counted here: an
// index past the end is just brought back by seasonal_entry.
std::string take_second_challenge(RaceMode mode) {
    if (mode == RaceMode::regular) return draw_from_bag();
    int last = 0;
    return seasonal_entry(seasonal_list(mode, last));
}

void save_racing_tutorials() {
    // Any non-zero flag is stored as "1". All four are written each time, so the saved set matches
    // the state in memory.
    auto flag = [](int v) { return std::string(v ? "1" : "0"); };
    global.progress["racing_puzzle_tutorial"] = flag(global.racing_puzzle_tutorial);
    global.progress["racing_pick_tutorial"] = flag(global.racing_pick_tutorial);
    global.progress["racing_choose_tutorial"] = flag(global.racing_choose_tutorial);
    global.progress["racing_lever_tutorial"] = flag(global.racing_lever_tutorial);
    save_progress();
}

}  // namespace wy::game
