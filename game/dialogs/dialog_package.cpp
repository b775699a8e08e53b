#include "game/dialogs/dialog_package.h"

#include "engine/runtime/runtime.h"
#include "game/core/run_objects.h"
#include "game/core/util/instances_named.h"

namespace wy::game {

// The controller belongs to the services: it is found and created by its object name.
void init() {
    ObjectIndex controller = ObjectRegistry::find(obj_QIB_andr_name);
    if (controller < 0 || !instances_named(obj_QIB_andr_name).empty()) return;
    rt().instance_create_object(controller, 0, 0);
}

}  // namespace wy::game
