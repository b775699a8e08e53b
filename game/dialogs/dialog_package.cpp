#include "game/dialogs/dialog_package.h"

#include "engine/runtime/runtime.h"
#include "game/core/run_objects.h"
#include "game/core/state/global_state.h"
#include "game/core/util/instances_named.h"

namespace wy::game {

// The controller belongs to the services: it is found and created by its object name, that of
// the other platform set when global.apk_os_version is set.
void init() {
    std::string_view name = global.apk_os_version != 0 ? "obj_QIB" : obj_QIB_andr_name;
    ObjectIndex controller = ObjectRegistry::find(name);
    if (controller < 0 || !instances_named(name).empty()) return;
    rt().instance_create_object(controller, 0, 0);
}

}  // namespace wy::game
