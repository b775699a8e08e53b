#pragma once
// Instances found by their object's name, for objects of the subsystems above the core: the
// core reaches them through a mixin of its own, so it needs none of their headers.
#include <string_view>
#include <vector>

#include "engine/runtime/instance.h"

namespace wy::game {

// The live instances of the named object and its descendants, in creation order; none while
// the object has never been made.
std::vector<Instance*> instances_named(std::string_view object);

// Fires user event n of every instance of the named object now, with the caller as "other".
void event_user_named(const Instance& caller, std::string_view object, int n);

template <class Mixin>
std::vector<Mixin*> instances_with(std::string_view object) {
    std::vector<Mixin*> out;
    for (Instance* i : instances_named(object)) {
        if (auto* m = dynamic_cast<Mixin*>(i)) out.push_back(m);
    }
    return out;
}

}  // namespace wy::game
