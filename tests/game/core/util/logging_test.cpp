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

TEST_F(SaveFolderTest, FirstSessionNamesByRunAndTutorial) {
    struct Case {
        const char* name;
        int run;
        int first_run_for_tutorial;
        const char* event;
        const char* first_param;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"first run",
         1,
         1,
         "first_step_1session",
         "main_menu",
         {"first_step_1session", "first_step_all_sessions"}},
        {"first run, tutorial running",
         1,
         1,
         "first_step_1session",
         "tutorial",
         {"first_step_1session", "first_step_all_sessions"}},
        {"first run, tutorial over",
         1,
         0,
         "first_step_1session",
         "tutorial",
         {"first_step_all_sessions"}},
        {"first run, tutorial over, other event",
         1,
         0,
         "first_step_1session",
         "main_menu",
         {"first_step_1session", "first_step_all_sessions"}},
        {"tutorial over, plain name", 1, 0, "collection", "tutorial", {"collection"}},
        {"later run", 2, 1, "first_step_1session", "tutorial", {"first_step_all_sessions"}},
        {"only the first mark is replaced",
         2,
         1,
         "a_1session_1session",
         "x",
         {"a_all_sessions_1session"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path("analytics.jsonl"));
        global.runCount = c.run;
        global.first_run_for_tutorial = c.first_run_for_tutorial;
        send_event(c.event, c.first_param, "enter");
        std::vector<std::string> names;
        for (const json& e : events()) {
            EXPECT_EQ(e["params"], (json{{c.first_param, "enter"}}));
            names.push_back(e["event"]);
        }
        EXPECT_EQ(names, c.sent);
    }
    EXPECT_EQ(rt.log().lines().size(), std::size(cases));  // one debug line per call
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
