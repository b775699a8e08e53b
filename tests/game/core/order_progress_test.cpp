// Progress read across the map order: houses one stage short of finished, and the clamp that
// answers an order position.
#include <gtest/gtest.h>

#include "game/core/house_lists.h"
#include "game/core/order_progress.h"
#include "game/core/progress.h"
#include "game/core/state/global_state.h"
#include "tests/game/core/game_fixture.h"

namespace wy::game::test {
namespace {

class OrderProgressTest : public GameTest {
protected:
    void SetUp() override {
        start_game();
        houses_lists_creation_func();  // houses 0, 1, 2, 4, 3, 6, 5, 7, 8; the last one not
                                       // included
    }
};

TEST_F(OrderProgressTest, CountsTheHousesOneStageShortOfFinished) {
    global.progress = nlohmann::json::object();
    EXPECT_EQ(get_proggress_houses(), 0);  // house 8 has no stages, so never one short
    global.progress = {{"0", 17}, {"1", 13}, {"2", 14}, {"3", 11}, {"4", 5}, {"12", 4}};
    EXPECT_EQ(get_proggress_houses(), 3);  // 12 is not in the order
}

TEST_F(OrderProgressTest, ClampHouseNewAnswersOrderPositionsAndTestsFlagsByPosition) {
    struct Case {
        const char* name;
        int house, lowest, last_position, result;
    };
    const Case cases[] = {
        {"placed", 4, 0, 8, 3},  // clamp_house answers the id 4
        {"placed late", 6, 0, 5, 5},
        {"beyond the positions walked", 5, 0, 2, 2},
        {"placed but not included", 8, 0, 8, 0},
        {"not in the order", 12, 0, 8, 0},
        {"below the lowest id", -3, 0, 8, 0},
        {"past the list", 7, 0, 99, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clamp_house_new(c.house, c.lowest, c.last_position), c.result) << c.name;
    }
    EXPECT_EQ(clamp_house(4, 0, 8), 4);
    // The flag is read at the house's position, not at the index equal to its id.
    global.include_build[3] = 0;
    EXPECT_EQ(clamp_house_new(4, 0, 8), 0);
    EXPECT_EQ(clamp_house_new(3, 0, 8), 4);
}

}  // namespace
}  // namespace wy::game::test
