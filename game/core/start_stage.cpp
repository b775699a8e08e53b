/*
 * Records house and stage before changing room; with 12 stages, 11 is the last one accepted and 12
 * becomes 0.
 */
#include "game/core/start_stage.h"

#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"

namespace wy::game {

void start_stage(int house, int stage) {
    if (stage < 0 || stage >= get_level_nums(house)) stage = 0;
    global.cur_house = house;
    global.cur_stage = stage;
    room_goto_f(rm_g1_assemble);
}

}  // namespace wy::game
