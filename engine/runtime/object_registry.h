#pragma once
// Object types: every game object is a C++ class with the object's name, derived from its
// parent object's class or from Instance. A type gets a small object index when it is first
// registered (object_of or register_objects); "is it this object or a descendant" walks the
// parent chain. Creation by name finds only registered types, so the game registers every
// class at start (register_objects in each subsystem's entry point).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace wy {

class Instance;
using ObjectIndex = int;

class ObjectRegistry {
public:
    using Factory = std::function<std::unique_ptr<Instance>()>;

    static ObjectIndex add(std::string_view name, ObjectIndex parent, Factory factory);
    static const std::string& name(ObjectIndex obj);  // "<undefined>" for an unknown index
    static ObjectIndex parent(ObjectIndex obj);       // -1 for none
    static ObjectIndex find(std::string_view name);   // -1 when no such object
    static bool is_a(ObjectIndex obj, ObjectIndex ancestor);
    static std::unique_ptr<Instance> make(ObjectIndex obj);  // null if it can't be made
    static int count();
};

// Declares a class as a game object. Put it first in the class body:
//   class obj_btn : public mtObj { WY_OBJECT(obj_btn, mtObj) ... };
#define WY_OBJECT(Name, ParentClass)                       \
public:                                                    \
    using Parent = ParentClass;                            \
    static constexpr std::string_view object_name = #Name; \
                                                           \
private:

template <class T>
ObjectIndex object_of();

namespace detail {
template <class T>
ObjectIndex parent_index() {
    if constexpr (std::is_same_v<typename T::Parent, Instance>) {
        return -1;
    } else {
        return object_of<typename T::Parent>();
    }
}
}  // namespace detail

// The object index of class T, registering it (and its ancestors) on first use.
template <class T>
ObjectIndex object_of() {
    static const ObjectIndex index = [] {
        ObjectRegistry::Factory factory;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            factory = [] { return std::unique_ptr<Instance>(new T()); };
        }
        return ObjectRegistry::add(T::object_name, detail::parent_index<T>(), std::move(factory));
    }();
    return index;
}

// Registers each class (and its ancestors) now, so it can be found by name; safe to repeat.
template <class... T>
void register_objects() {
    (object_of<T>(), ...);
}

}  // namespace wy
