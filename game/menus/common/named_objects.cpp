/*
 * Looks an object up by name, so callers need no header of its class, only a null check.
 */
#include "game/menus/common/named_objects.h"

#include "engine/runtime/runtime.h"

namespace wy::game {

Instance* create_by_name(std::string_view object, double x, double y, double depth) {
    const ObjectIndex obj = ObjectRegistry::find(object);
    return obj < 0 ? nullptr : rt().instance_create_object(obj, x, y, depth);
}

}  // namespace wy::game
