/*
 * Presses F7 in a room that holds only the pool and looks in the driver's log for a timing line,
 * which must appear with the developer switch on and be absent with it off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/driver.h"
#include "game/core/state/global_state.h"
#include "game/core/touch/mt_pool.h"
#include "game/core/touch/timing_aid.h"

namespace wy::game::test {
namespace {

bool timed(const std::vector<std::string>& log) {
    // Searching backwards from position 0 can match only at the start of a line, which makes this
    // a prefix test.
    return std::any_of(log.begin(), log.end(),
                       [](const std::string& l) { return l.rfind("TIME: ", 0) == 0; });
}

TEST(TimingAid, F7TimesThePoolOnlyWithTheDeveloperSwitch) {
    for (bool dev : {false, true}) {
        // No fixture is used here, so each round resets the global state itself.
        global = GlobalState{};
        Runtime rt{{.seed = 1, .dev = dev}};
        rt.add_room({.number = 0, .name = "rm_0"});
        rt.start(0);
        obj_mtPool::ensure();
        Driver drive{rt};
        drive.step();
        drive.key_press(vk_f7);
        drive.step(2);
        EXPECT_EQ(timed(drive.log()), dev) << "dev " << dev;
        if (dev) {
            auto at = std::find_if(drive.log().begin(), drive.log().end(),
                                   [](const std::string& l) { return l.rfind("TIME: ", 0) == 0; });
            // The line before it counts every instance of every pass: here the pool alone.
            EXPECT_EQ(*(at - 1), std::to_string(timing_passes));
        }
    }
}

}  // namespace
}  // namespace wy::game::test
