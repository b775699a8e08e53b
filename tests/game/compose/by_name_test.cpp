// Creation by name in a fresh process: the composed game must find every class by its name
// although no instance of it was ever made and no code used its type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/object_registry.h"
#include "game/compose/subsystems.h"
#include "game/core/game.h"

namespace wy::game {
namespace {

TEST(ByName, EveryClassIsFoundOnceTheGameIsComposed) {
    // One or more from each subsystem that has objects; parents come along with their children.
    const std::vector<std::pair<std::string, std::string>> objects = {
        {"obj_pack_man", "mtObj"}, {"obj_pack_http", ""},      {"obj_spinner", ""},
        {"obj_captcha", "mtObj"},  {"obj_btnComn", "obj_btn"}, {"obj_loader", ""},
        {"obj_scTrans_s", ""},     {"obj_load_dlg", ""},       {"obj_btn_load_ok", "obj_btn"},
        {"obj_QIB_andr", ""},      {"obj_mediation", ""},      {"obj_analytics", ""},
    };
    for (const auto& [name, parent] : objects) {
        ASSERT_EQ(ObjectRegistry::find(name), -1) << name << " was registered before the test";
    }

    GameOptions options;
    options.subsystems = all_subsystems();
    Game game(std::move(options));

    for (const auto& [name, parent] : objects) {
        SCOPED_TRACE(name);
        ObjectIndex obj = ObjectRegistry::find(name);
        ASSERT_GE(obj, 0);
        auto inst = ObjectRegistry::make(obj);
        ASSERT_NE(inst, nullptr);
        if (!parent.empty()) {
            EXPECT_TRUE(ObjectRegistry::is_a(obj, ObjectRegistry::find(parent)));
        }
    }
    // And through the runtime, as game code creates them.
    Instance* dlg =
        game.runtime().instance_create_object(ObjectRegistry::find("obj_load_dlg"), 0, 0);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->object_name(), "obj_load_dlg");
}

}  // namespace
}  // namespace wy::game
