// The composition root: subsystems fill the rooms in a fixed order, a game runs with one of
// them left out, and composing again in the same process gives the same game.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/driver.h"
#include "game/compose/subsystems.h"
#include "game/core/state/room_table.h"
#include "tests/game/core/game_fixture.h"

namespace wy::game::test {
namespace {

// How many instances the subsystems of the list place in each room.
std::vector<std::size_t> placed_counts(const std::vector<Subsystem>& list) {
    GameSetup setup;
    for (const Subsystem& s : list) setup.enter(s);
    std::vector<std::size_t> counts;
    for (const RoomDef& room : setup.rooms()) counts.push_back(room.instances.size());
    return counts;
}

// Object classes of each subsystem that no other subsystem's code may use directly. The
// core's own classes are used by the core's code, so they stay registered without its entry.
const std::vector<std::string>& own_classes(const std::string& subsystem) {
    static const std::map<std::string, std::vector<std::string>> classes = {
        {"services", {"obj_analytics", "obj_QIB_andr", "obj_mediation"}},
        {"languages",
         {"obj_load_dlg", "obj_btn_load_ok", "obj_loc_man", "obj_btn_lang", "obj_btnLangSel",
          "obj_loc_man_old"}},
    };
    static const std::vector<std::string> none;
    auto found = classes.find(subsystem);
    return found == classes.end() ? none : found->second;
}

class LeftOut : public GameTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LeftOut, TheGameStartsAndRunsWithoutTheSubsystemsRoomContentsAndClasses) {
    const std::string name = GetParam();
    // ctest runs each test in its own process, where nothing registered these classes before;
    // a run of the whole executable has registered them in earlier tests, and checks the rooms.
    const std::vector<std::string>& classes = own_classes(name);
    const bool fresh = std::all_of(classes.begin(), classes.end(), [](const std::string& c) {
        return ObjectRegistry::find(c) < 0;
    });
    std::vector<Subsystem> rest = all_subsystems_but(name);
    ASSERT_EQ(rest.size() + 1, all_subsystems().size());
    start_game([&](GameOptions& o) {
        o.subsystems = rest;
        o.runtime.asset_dir = WY_ASSETS_DIR;
    });
    Driver(rt()).step(300);
    EXPECT_EQ(rt().frame(), 300);
    EXPECT_FALSE(rt().ended());
    // Without the core nothing routes out of the empty start room; otherwise the game moves on.
    EXPECT_EQ(rt().room() == rm_start, name == "core") << room_name(rt().room());
    if (fresh) {
        for (const std::string& c : classes) {
            EXPECT_LT(ObjectRegistry::find(c), 0) << c << " was registered without " << name;
        }
    }

    // Counting what each subsystem places enters them all, so it comes last.
    std::vector<std::size_t> all = placed_counts(all_subsystems());
    std::vector<std::size_t> missing =
        placed_counts({*std::find_if(all_subsystems().begin(), all_subsystems().end(),
                                     [&](const Subsystem& s) { return s.name == name; })});
    for (int n = 0; n < room_count; ++n) {
        EXPECT_EQ(rt().room_def(n)->instances.size(), all[n] - missing[n]) << room_name(n);
    }
}

INSTANTIATE_TEST_SUITE_P(EachSubsystem, LeftOut, ::testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (const Subsystem& s : all_subsystems()) names.emplace_back(s.name);
                             return names;
                         }()));

// A subsystem of the test's own that fills the parade room.
std::vector<std::string>& notes() {
    static std::vector<std::string> n;
    return n;
}

class obj_test_placed : public Instance {
    WY_OBJECT(obj_test_placed, Instance)
public:
    void create() override { notes().push_back("create " + std::to_string(int(x))); }
    void room_start() override { notes().push_back("room start " + std::to_string(int(x))); }
};

void register_test_parade(GameSetup& setup) {
    register_objects<obj_test_placed>();
    setup.place(rm_parade, ObjectRegistry::find("obj_test_placed"), 100, 200);
    setup.place(rm_parade, ObjectRegistry::find("obj_test_placed"), 300, 400, -5);
    setup.add_creation_code(rm_parade, [] { notes().push_back("code 1"); });
}
void register_test_parade_extra(GameSetup& setup) {
    setup.add_creation_code(rm_parade, [] { notes().push_back("code 2"); });
}

using Composition = GameTest;

TEST_F(Composition, ARoomFilledByASubsystemStartsWithItsPlacedInstances) {
    notes().clear();
    start_game([](GameOptions& o) {
        o.subsystems.push_back({"test_parade", &register_test_parade});
        o.subsystems.push_back({"test_parade_extra", &register_test_parade_extra});
    });
    Driver(rt()).step();
    rt().room_goto(rm_parade);
    Driver(rt()).step();
    ASSERT_EQ(rt().room(), rm_parade);

    auto placed = rt().all<obj_test_placed>();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->x, 100);
    EXPECT_EQ(placed[0]->y, 200);
    EXPECT_EQ(placed[1]->y, 400);
    EXPECT_EQ(placed[1]->depth, -5);
    EXPECT_EQ(notes(), (std::vector<std::string>{"create 100", "create 300", "code 1", "code 2",
                                                 "room start 100", "room start 300"}));
}

TEST_F(Composition, ComposingAgainGivesTheSameGame) {
    auto start_room_objects = [&] {
        std::vector<ObjectIndex> objects;
        for (const PlacedInstance& p : rt().room_def(rm_start)->instances)
            objects.push_back(p.object);
        return objects;
    };
    make_game();
    std::vector<ObjectIndex> first = start_room_objects();
    int registered = ObjectRegistry::count();

    // A second game, with a subsystem given twice: it is entered once.
    make_game([](GameOptions& o) { o.subsystems.push_back(all_subsystems().front()); });
    EXPECT_EQ(start_room_objects(), first);
    EXPECT_EQ(ObjectRegistry::count(), registered);
    EXPECT_EQ(first.size(), 2u);
}

}  // namespace
}  // namespace wy::game::test
