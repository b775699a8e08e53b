#include "game/core/util/instances_named.h"

#include "engine/runtime/runtime.h"

namespace wy::game {

std::vector<Instance*> instances_named(std::string_view object) {
    ObjectIndex obj = ObjectRegistry::find(object);
    return obj < 0 ? std::vector<Instance*>{} : rt().instances_of(obj);
}

}  // namespace wy::game
