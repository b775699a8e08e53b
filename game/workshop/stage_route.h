#pragma once
// The fixed second and last mini-game of every stage.
namespace wy::game {

enum class StageRoute {
    none,         // a house without a route row (the tutorial house), or no such stage
    fuel_repair,  // assemble, fuel, build, repair
    race_wash,    // assemble, race (fuel while racing is off), build, wash
};

StageRoute stage_route(int house, int stage);

}  // namespace wy::game
