/*
 * Gives the positions of a machine's two balloons as offsets, looked up by the machine's name.
 * Both public functions search the same constant table through find_row() and fall back to a zero
 * offset, so callers need no check of their own.
 */
#include "game/menus/parade/balloon_offsets.h"

#include <array>
#include <optional>

namespace wy::game {
namespace {

// One machine's entry. The name is a view of a string literal, which lives as long as the program,
// so nothing is copied or owned.
struct Row {
    std::string_view name;
    BalloonOffset first;
    std::optional<BalloonOffset> second;  // none: the second balloon hangs at the machine
};

// Shared by "excavator" and "g138_excavator", so a change here moves the balloons of both.
constexpr BalloonOffset excavator_first{-112.3, 9.83}, excavator_second{-23.9, -77.17};

// The size is fixed at 39 and has to change with the list: an extra row does not compile, while a
// missing one leaves a row with an empty name and zero offsets at the end.
const std::array<Row, 39> rows = {{
    {"bulldozer", {-159.29, -24.94}, BalloonOffset{59.51, -44.94}},
    {"truck_crane1", {140.2, -52.4}, BalloonOffset{-96.5, -88.1}},
    {"concrete_mixer", {-118.6, -40.3}, BalloonOffset{64.7, -70.2}},
    {"garbage_truck", {-131.4, -36.8}, BalloonOffset{48.9, -60.5}},
    {"g87_move_tree", {-212, 6}, std::nullopt},
    {"trimming_machine", {-98.2, -30.6}, BalloonOffset{82.4, -58.9}},
    {"aerial_platform", {121.7, -86.3}, BalloonOffset{-142.6, -12.4}},
    {"truck2", {-120.5, -28.7}, BalloonOffset{71.3, -55.2}},
    {"excavator", excavator_first, excavator_second},
    {"concrete_pump", {102.82, -18.76}, BalloonOffset{-163.08, 71.24}},
    {"g58_pickup", {-88.6, -22.1}, BalloonOffset{60.2, -40.7}},
    {"pipelayer", {-126.9, -18.5}, BalloonOffset{38.4, -96.3}},
    {"g63_tilt_truck", {-134.2, -30.9}, BalloonOffset{52.6, -64.8}},
    {"g88_front_loader", {-146.1, -20.7}, std::nullopt},
    {"truck-crane", {155.84, -40.22}, BalloonOffset{-80.01, -94.22}},
    {"g66_crushing_roller", {-104.7, -34.2}, BalloonOffset{78.1, -52.6}},
    {"logger", {2.41, -32.92}, BalloonOffset{-122.39, 25.08}},
    {"auger", {-92.8, -48.3}, BalloonOffset{88.5, -102.4}},
    {"truck4", {-128.4, -26.4}, BalloonOffset{66.9, -50.1}},
    {"g74_fire_truck", {-150.2, -32.6}, BalloonOffset{70.8, -74.3}},
    {"flatbed_truck", {-162.5, -18.2}, BalloonOffset{84.1, -44.6}},
    {"g59_sideways_platform", {-110.6, -62.7}, BalloonOffset{96.3, -38.5}},
    {"g56_asphalt_roller", {-96.4, -40.8}, BalloonOffset{72.5, -58.2}},
    {"truck3", {-124.7, -24.9}, BalloonOffset{63.8, -52.7}},
    {"g99_ambulance", {-146.81, -43.4}, std::nullopt},
    {"g55_paver", {-118.3, -36.1}, BalloonOffset{80.6, -48.9}},
    {"soger", {-102.5, -44.6}, BalloonOffset{90.2, -80.7}},
    {"g47_moving_truck", {-156.7, -38.2}, BalloonOffset{58.3, -70.6}},
    {"dumper", {-138.9, -28.3}, BalloonOffset{74.2, -56.4}},
    {"destroyer", {-108.4, -20.6}, BalloonOffset{42.7, -108}},
    {"truck1", {-122.1, -27.5}, BalloonOffset{68.4, -53.9}},
    {"truck_crane2", {148.6, -46.8}, BalloonOffset{-88.2, -90.5}},
    {"g82_minivan", {-84.3, -40.2}, BalloonOffset{56.1, -46.7}},
    {"hydro_hammer", {-114.6, -12.3}, BalloonOffset{36.8, -98.2}},
    {"g85_water_carrier", {-144.5, -34.7}, BalloonOffset{66.2, -62.1}},
    {"pogruzchik", {-100.2, -22.8}, BalloonOffset{179, -34.9}},
    {"g137_snowblower", {-126.3, -30.4}, BalloonOffset{70.5, -60.3}},
    {"g139_separate_garbage", {-132.8, -38.6}, BalloonOffset{50.4, -66.2}},
    {"g138_excavator", excavator_first, excavator_second},
}};

// Names must match exactly, including case and punctuation: "truck-crane", "truck_crane1" and
// "truck_crane2" are three different rows. The first match wins, so a repeated name further down
// would have no effect.
const Row* find_row(std::string_view transport) {
    for (const Row& r : rows) {
        if (r.name == transport) return &r;
    }
    return nullptr;
}

}  // namespace

// For "logger" this gives 2.41, -32.92; an unknown name gives 0, 0.
BalloonOffset get_pd_ballon(std::string_view transport) {
    const Row* r = find_row(transport);
    return r ? r->first : BalloonOffset{0, 0};
}

BalloonOffset get_pd_ballon_2(std::string_view transport) {
    const Row* r = find_row(transport);
    // The row is tested before its optional. An unknown machine and a known one without a second
    // offset, such as "g87_move_tree", both give 0, 0, so the caller cannot tell them apart.
    return r && r->second ? *r->second : BalloonOffset{0, 0};
}

}  // namespace wy::game
