// What goes to the log, the analytics file and the one-line files of the save folder.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/core/util/text_files.h"
#include "tests/engine/files/temp_dir.h"

namespace wy::game::test {
namespace {

using nlohmann::json;

class SaveFolderTest : public wy::testing::TempDirTest {
protected:
    SaveFolderTest() { global = GlobalState{}; }
    std::vector<json> events() const {
        std::vector<json> out;
        std::ifstream in(path("analytics.jsonl"));
        for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
        return out;
    }
    Runtime rt{{.seed = 1, .save_dir = dir().string()}};
};

TEST_F(SaveFolderTest, DlogWritesEachValueAsALine) {
    dlog("a", 2, 0.5, Value("v"), std::string("s"));
    scr_lol();
    EXPECT_EQ(rt.log().lines(), (std::vector<std::string>{"a", "2", "0.5", "v", "s", "lol"}));
    std::ifstream crash(path("crash.log"));
    std::string first;
    std::getline(crash, first);
    EXPECT_EQ(first, "a");
}

TEST_F(SaveFolderTest, EventParametersNest) {
    global.runCount = 2;
    send_event("10_sec_cutoff", "total");
    send_event("collection", "tap_shadow", 3);
    send_event("tutorial", "fuel", "pump", "tap");
    EXPECT_EQ(events(), (std::vector<json>{
                            {{"event", "10_sec_cutoff"}, {"params", {{"total", ""}}}},
                            {{"event", "collection"}, {"params", {{"tap_shadow", "3"}}}},
                            {{"event", "tutorial"}, {"params", {{"fuel", {{"pump", "tap"}}}}}},
                        }));
    EXPECT_EQ(rt.log().lines().front(), R"($$ 10_sec_cutoff {"total":""})");
}

TEST_F(SaveFolderTest, FirstSessionEventsGoOutUnderBothNamesOnTheFirstRun) {
    for (int run : {1, 2}) {
        global.runCount = run;
        send_event("first_step_1session", "tutorial", "enter");
    }
    std::vector<std::string> names;
    for (const json& e : events()) names.push_back(e["event"]);
    EXPECT_EQ(names, (std::vector<std::string>{"first_step_1session", "first_step_all_sessions",
                                               "first_step_all_sessions"}));
    EXPECT_EQ(rt.log().lines().size(), 2u);  // one debug line per call
}

TEST_F(SaveFolderTest, OneLineFiles) {
    EXPECT_EQ(f_read_file("Rate_click"), "");
    EXPECT_EQ(f_read_file("Rate_click", "none"), "none");
    f_write_file("Rate_click");
    EXPECT_EQ(f_read_file("Rate_click"), " ");
    f_write_file("Rate_click", "yes");
    EXPECT_EQ(f_read_file("Rate_click", "none"), "yes");
}

}  // namespace
}  // namespace wy::game::test
