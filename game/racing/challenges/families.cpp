/*
 * Registers the object classes of all four challenge families and the hint hand, and connects each
 * family's builder to the race.
 */
#include "game/racing/challenges/families.h"

#include "engine/runtime/object_registry.h"
#include "game/racing/challenge_family.h"
#include "game/racing/challenges/choose.h"
#include "game/racing/challenges/lever.h"
#include "game/racing/challenges/pickup.h"
#include "game/racing/challenges/puzzle.h"
#include "game/racing/hint/obj_g6_hand.h"

namespace wy::game {

void register_challenge_objects() {
    register_objects<obj_g6_lever_a, obj_g6_logs, obj_g6_lamps, obj_g6_bridge, obj_g6_bridge_front,
                     obj_g6_flower_gun, obj_g6_btn_choose, obj_g6_traffic_light, obj_g6_puddle,
                     obj_g6_hatch, obj_g6_branch, obj_g6_stone, obj_g6_animal, obj_g6_hand,
                     obj_g6_pick_up_thing, obj_g6_pick_up_container, obj_g6_piece, obj_g6_car,
                     obj_g6_witch>();
}

void plug_challenge_families() {
    // Each family is tested on its own, so one plugged earlier keeps its builder while the others
    // are still filled in. This also makes a second call harmless.
    if (!challenge_builder(Family::lever)) plug_lever_family();
    if (!challenge_builder(Family::choose)) plug_choose_family();
    if (!challenge_builder(Family::pick)) plug_pick_family();
    if (!challenge_builder(Family::puzzle)) plug_puzzle_family();
}

}  // namespace wy::game
