/*
 * Flips one input flag on objects of other screens: every live touchable by type, and the map
 * screens by object name and shared base class.
 */
#include "game/core/packs/download/pack_clients.h"

#include "engine/runtime/runtime.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

void set_all_touchable(bool on) {
    for (mtObj* touchable : rt().all<mtObj>()) touchable->mt_enable = on;
}

void set_map_back_key(bool on) {
    for (std::string_view screen : {obj_menu_map_name, obj_menu_map_blur_name}) {
        for (BackKeyTarget* map : instances_with<BackKeyTarget>(screen)) map->track_back_key = on;
    }
}

}  // namespace wy::game
