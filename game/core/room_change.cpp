/*
 * Carries out room changes and opens the pause screen. Both public changes run through one
 * function, which checks the room, restarts the analytics heartbeat, may divert to the map, starts
 * a transition, and then leaves the target with a new loader before asking the runtime to switch.
 * The requested room is also recorded in the globals. Pausing takes none of these steps and only
 * creates an object over the current room.
 */
#include "game/core/room_change.h"

#include <string>

#include "engine/runtime/runtime.h"
#include "game/content/packs.h"
#include "game/core/house_lists.h"
#include "game/core/loader.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/run_objects.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/mt_obj.h"
#include "game/core/transitions.h"
#include "game/core/util/dlog.h"
#include "game/core/util/instances_named.h"

namespace wy::game {
namespace {

enum class Kind { fade, slide };

bool is_game_room(int room) {
    return room == rm_g1_assemble || room == rm_g2_wash || room == rm_g3_fueling ||
           room == rm_g4_building || room == rm_g5_repair;
}

// Sends a mini-game room for a house that is not included or whose pack is missing to the
// map instead; true when it did.
bool divert_to_map(int room, Kind kind) {
    if (!is_game_room(room)) return false;
    dlog("room equals to game room, check if downloaded");
    std::string pack = get_pack_name(global.cur_house);
    if (kind == Kind::fade) dlog(assets_packs_state(pack));
    // The include flag is read by map position, not by house id, so the id is converted first.
    bool included = included_at(house_position(global.cur_house)) == 1;
    // The "default" pack has no download to wait for, so an empty path matters only for other
    // packs.
    bool missing = pack != "default" && assets_packs_get_path(pack).empty();
    if (included && !missing) return false;
    std::string house = std::to_string(global.cur_house);
    if (kind == Kind::fade) {
        dlog("enterin in house = " + house + " thats not downloaded3, pack = " + pack);
    } else {
        dlog("enterin in house = " + house + " thats not downloaded2");
    }
    global.room_next_true = rm_menu_map;
    // This runs a complete change of its own, and cannot divert again because the map is not a
    // game room. A diverted slide therefore arrives as a fade.
    room_goto_f(rm_menu_map);
    return true;
}

void change(int room, Kind kind) {
    const char* name = kind == Kind::fade ? "room_goto_f" : "room_goto_s";
    if (!rt().room_def(room)) {
        dlog(std::string(name) + " non_existing room");
        return;
    }
    dlog(std::string(name) + " room=" + room_name(room));
    if (kind == Kind::fade) {
        for (auto* qib : instances_with<RateUsPromptTimer>(obj_QIB_andr_name)) {
            qib->stop_rate_us_prompt();
        }
    }
    for (auto* a : instances_with<AnalyticsHeartbeats>(obj_analytics_name)) {
        a->restart_room_heartbeat();
    }
    if (divert_to_map(room, kind)) return;

    // A transition of the other kind that is still alive keeps running, and no second one is laid
    // over it; the room change goes ahead either way.
    if (kind == Kind::fade && !rt().first<obj_scTrans_s>()) {
        start_fade();
    } else if (kind == Kind::slide && !rt().first<obj_scTrans_f>()) {
        start_slide();
    }
    // The loader must exist in the room being left, because it swaps the sprites when that room
    // ends.
    rt().instance_create<obj_loader>(0, 0)->target = room;
    global.room_next_ = room;
    global.room_next_true = room;
    rt().room_goto(room);
}

}  // namespace

void room_goto_f(int room) { change(room, Kind::fade); }

void room_goto_s(int room) { change(room, Kind::slide); }

void game_pause() {
    rt().with(object_of<mtObj>(), [](Instance& i) {
        auto& touchable = static_cast<mtObj&>(i);
        // The release handler runs before the finger id is cleared, so it can still see which
        // finger held the object.
        touchable.on_release_global();
        touchable.mt_devId_p = -1;
    });
    // The pause screen belongs to the workshop, which builds on this module: it is created by
    // its object name.
    rt().instance_create_object(ObjectRegistry::find("obj_pause"), 512, 288);
}

}  // namespace wy::game
