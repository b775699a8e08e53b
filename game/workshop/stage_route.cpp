#include "game/workshop/stage_route.h"

#include "game/core/state/progress_store.h"

namespace wy::game {

StageRoute stage_route(int house, int stage) {
    // Houses whose even stages fuel and repair; the other routed houses start with a race.
    bool even_fuels;
    switch (house) {
        case 0:
        case 2:
        case 6:
        case 7:
            even_fuels = true;
            break;
        case 1:
        case 3:
        case 4:
        case 5:
        case 12:
        case 14:
            even_fuels = false;
            break;
        default:
            return StageRoute::none;
    }
    if (stage < 0 || stage >= get_level_nums(house)) return StageRoute::none;
    return (stage % 2 == 0) == even_fuels ? StageRoute::fuel_repair : StageRoute::race_wash;
}

}  // namespace wy::game
