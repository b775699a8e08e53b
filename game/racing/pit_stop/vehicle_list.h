#pragma once
// The vehicles the pit stop offers: each once, in the order the map's houses and their stages
// first use it, only those whose animation is on the device (built in or in a house pack).
#include <string>
#include <vector>

namespace wy::game {

struct OfferedVehicle {
    std::string name;  // transport name
    std::string path;  // "transport/animation/<animation>.json"
};

std::vector<OfferedVehicle> pit_stop_vehicles();

// The vehicle's place in the list; 0 (the first) for one that is not offered.
int offered_index(const std::vector<OfferedVehicle>& list, const std::string& name);

}  // namespace wy::game
