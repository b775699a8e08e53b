#include "game/dialogs/dialog_package.h"

#include "engine/runtime/runtime.h"
#include "game/services/package_controller.h"

namespace wy::game {

void init() {
    if (!rt().first<obj_QIB_andr>()) rt().instance_create<obj_QIB_andr>(0, 0);
}

}  // namespace wy::game
