#include "game/menus/register_menus.h"

#include "game/core/state/room_table.h"
#include "game/menus/collection/collection_store.h"
#include "game/menus/home/obj_btn_home.h"

namespace wy::game {
namespace {

// The home button (the pause button there) and the collection store the mini-games record in.
void add_home_and_collection(GameSetup& setup) {
    register_objects<obj_btnHome>();
    for (int room : {rm_g1_assemble, rm_g3_fueling, rm_g4_building, rm_g5_repair, rm_g2_wash})
        setup.place(room, object_of<obj_btnHome>(), 960, 62, -1000);
    setup.hooks().record_in_collection = &collection_set_prog;
}

}  // namespace

void register_menus(GameSetup& setup) {
    setup.hooks().collection_init = &collection_init;
    add_home_and_collection(setup);
}

}  // namespace wy::game
