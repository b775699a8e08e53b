/*
 * Keeps one table of object types in which a type's index is its position. Entries are added and
 * never removed, so an index stays good for the whole run. Ancestry follows the stored parent
 * indexes, and creation runs the stored factory.
 */
#include "engine/runtime/object_registry.h"

#include "engine/runtime/instance.h"

namespace wy {
namespace {

struct Entry {
    std::string name;
    ObjectIndex parent;
    ObjectRegistry::Factory factory;
};

// Built on first use, so registration works even during static initialisation.
std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
}

// Points into the vector, so the result holds only until the next add.
const Entry* entry(ObjectIndex obj) {
    auto& all = entries();
    if (obj < 0 || static_cast<std::size_t>(obj) >= all.size()) return nullptr;
    return &all[static_cast<std::size_t>(obj)];
}

}  // namespace

ObjectIndex ObjectRegistry::add(std::string_view name, ObjectIndex parent, Factory factory) {
    entries().push_back({std::string(name), parent, std::move(factory)});
    return static_cast<ObjectIndex>(entries().size() - 1);
}

const std::string& ObjectRegistry::name(ObjectIndex obj) {
    static const std::string undefined = "<undefined>";
    const Entry* e = entry(obj);
    return e ? e->name : undefined;
}

ObjectIndex ObjectRegistry::parent(ObjectIndex obj) {
    const Entry* e = entry(obj);
    return e ? e->parent : -1;
}

ObjectIndex ObjectRegistry::find(std::string_view name) {
    auto& all = entries();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // If a name was added twice, the first entry wins.
        if (all[i].name == name) return static_cast<ObjectIndex>(i);
    }
    return -1;
}

bool ObjectRegistry::is_a(ObjectIndex obj, ObjectIndex ancestor) {
    // An object counts as its own ancestor; a parent of -1 ends the walk.
    for (ObjectIndex o = obj; o >= 0; o = parent(o)) {
        if (o == ancestor) return true;
    }
    return false;
}

std::unique_ptr<Instance> ObjectRegistry::make(ObjectIndex obj) {
    const Entry* e = entry(obj);
    if (!e || !e->factory) return nullptr;
    return e->factory();
}

int ObjectRegistry::count() { return static_cast<int>(entries().size()); }

}  // namespace wy
