#include "game/services/ads_object.h"

#include "engine/runtime/runtime.h"

namespace wy::game {

void load() {
    if (!rt().first<obj_mediation>()) rt().instance_create<obj_mediation>(0, 0);
}

}  // namespace wy::game
