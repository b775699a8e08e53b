#include "game/services/register_services.h"

#include "game/core/state/room_table.h"
#include "game/services/ads_object.h"
#include "game/services/analytics_object.h"
#include "game/services/package_controller.h"

namespace wy::game {

void register_services(GameSetup& setup) {
    register_objects<obj_QIB_andr, obj_mediation, obj_analytics>();
    // The analytics object starts with the game and stays (it is persistent).
    setup.place(rm_start, object_of<obj_analytics>(), 0, 0);
}

}  // namespace wy::game
