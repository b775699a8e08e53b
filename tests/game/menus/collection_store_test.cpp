// Recording assemblies in collection.map and carrying the older excavator name over.
#include <gtest/gtest.h>

#include "game/core/state/global_state.h"
#include "game/core/state/saved_maps.h"
#include "game/menus/collection/collection_store.h"
#include "tests/game/core/game_fixture.h"

namespace wy::game::test {
namespace {

// Checks how collection_set_prog and collection_init change collection.map by reading the file
// back after each call. A machine has a state under its own name, its stage and house under _lvl
// and _house, and a numbered key that gives the order of opening, with serial as the highest
// number. The globals new_collect and collection_opened_machine report the latest opening and are
// checked beside the file.
class CollectionStore : public GameTest {
protected:
    void SetUp() override { start_game(); }
    nlohmann::json store() { return load_saved_map(collection_file).value(); }
};

TEST_F(CollectionStore, TheFirstAssemblyOpensAMachineAndLaterOnesOnlyMoveItsStage) {
    int serial = store()["serial"];
    // Cleared so that the 1 below can only come from this call.
    global.new_collect = 0;
    // The older name goes in, but the machine is stored as excavator.
    collection_set_prog("g138_excavator", 4, 0);
    nlohmann::json s = store();
    EXPECT_EQ(s["excavator"], 1);
    EXPECT_EQ(s["serial"], serial + 1);
    EXPECT_EQ(s[std::to_string(serial + 1)], "excavator");
    EXPECT_EQ(s["last_machine"], "excavator");
    EXPECT_EQ(global.collection_opened_machine, "excavator");
    EXPECT_EQ(global.new_collect, 1);

    collection_set_prog("excavator", 0, 5);
    // Its house is recorded, but it gets no state and no serial number.
    collection_set_prog("g137_snowblower", 12, 0);  // not collectable
    s = store();
    EXPECT_EQ(s["serial"], serial + 1);
    EXPECT_EQ(s["excavator_lvl"], 5);
    EXPECT_EQ(s["g137_snowblower_house"], 12);
    EXPECT_FALSE(s.contains("g137_snowblower"));
    EXPECT_EQ(s["last_machine"], "");
    EXPECT_EQ(global.collection_opened_machine, "");
}

TEST_F(CollectionStore, NothingIsRecordedWhileTheFileDoesNotLoad) {
    write_text(save_file(collection_file), "not a map");
    // A marker: a call that got as far as recording would replace it with a name or an empty
    // string.
    global.collection_opened_machine = "logger";
    collection_set_prog("bulldozer", 0, 0);
    EXPECT_EQ(global.collection_opened_machine, "logger");
}

TEST_F(CollectionStore, AnOlderExcavatorStateCarriesOverWhateverItIs) {
    // 1 is opened and 2 is placed in the album; a placed machine must not drop back to opened.
    for (int state : {1, 2}) {
        nlohmann::json s = store();
        s["g138_excavator"] = state;
        s["g138_excavator_lvl"] = 0;
        s["g138_excavator_house"] = 4;
        // The new name starts at 0, so its state afterwards can only come from the old key.
        s["excavator"] = 0;
        s["serial"] = 1;
        s["1"] = "g138_excavator";
        s["last_machine"] = "g138_excavator";
        save_saved_map(collection_file, s);
        collection_init();
        s = store();
        EXPECT_EQ(s["excavator"], state);
        EXPECT_EQ(s["excavator_house"], 4);
        EXPECT_EQ(s["1"], "excavator");
        EXPECT_EQ(s["last_machine"], "excavator");
        EXPECT_EQ(s["g138_excavator"], state);  // left in the file
    }
}

}  // namespace
}  // namespace wy::game::test
