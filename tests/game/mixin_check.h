#pragma once
// Checks that a named object class derives from one of the core's mixins: the core finds those
// objects by dynamic_cast, so one that forgets its mixin silently loses the behaviour.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_registry.h"

namespace wy::game::test {

template <class Mixin>
::testing::AssertionResult derives_from(std::string_view object) {
    int status = 0;
    char* raw = abi::__cxa_demangle(typeid(Mixin).name(), nullptr, nullptr, &status);
    std::string mixin = status == 0 ? raw : typeid(Mixin).name();
    std::free(raw);
    ObjectIndex obj = ObjectRegistry::find(object);
    if (obj < 0) return ::testing::AssertionFailure() << object << " is not registered";
    std::unique_ptr<Instance> inst = ObjectRegistry::make(obj);
    if (!inst) return ::testing::AssertionFailure() << object << " can't be made by name";
    if (!dynamic_cast<Mixin*>(inst.get())) {
        return ::testing::AssertionFailure() << object << " does not derive from " << mixin;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace wy::game::test
