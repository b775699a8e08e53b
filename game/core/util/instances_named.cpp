/*
 * Resolves object names through the registry at run time; a name it does not know gives an empty
 * list or fires no event.
 */
#include "game/core/util/instances_named.h"

#include "engine/runtime/runtime.h"

namespace wy::game {

std::vector<Instance*> instances_named(std::string_view object) {
    ObjectIndex obj = ObjectRegistry::find(object);
    return obj < 0 ? std::vector<Instance*>{} : rt().instances_of(obj);
}

void event_user_named(const Instance& caller, std::string_view object, int n) {
    ObjectIndex obj = ObjectRegistry::find(object);
    if (obj < 0) return;
    // Running inside the caller's scope is what makes it "other" for the handlers.
    rt().with(caller.id, [&](Instance&) { rt().event_user(obj, n); });
}

}  // namespace wy::game
