// The form in which events reach the analytics: names by run, the parameter text, the debug
// lines, and the time bucket.
#include "game/core/util/analytics.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "tests/engine/files/temp_dir.h"

namespace wy::game::test {
namespace {

using nlohmann::json;

// Keeps what reaches the service, to compare with the local record.
class RecordingAnalytics : public AnalyticsService {
public:
    // Formatted with analytics_line, so that the result can be compared with the file's lines text
    // for text.
    void send(const std::string& name, const std::string& params) override {
        lines.push_back(analytics_line(name, params));
    }
    std::vector<std::string> lines;
};

class AnalyticsTest : public wy::testing::TempDirTest {
protected:
    AnalyticsTest() { global = GlobalState{}; }
    // Reads the file afresh at each call; a missing file gives an empty list, which is how a test
    // sees that nothing was sent.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::ifstream in(path("analytics.jsonl"));
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    // Parsing throws on a line that is not a complete JSON value, so this also checks that each
    // event keeps to its own line.
    std::vector<json> events() const {
        std::vector<json> out;
        for (const std::string& line : lines()) out.push_back(json::parse(line));
        return out;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const json& e : events()) out.push_back(e["event"]);
        return out;
    }
    // Clears the file and the debug log between cases but leaves the global state and the
    // service's lines alone. Removing a file that does not exist is no error.
    void restart() {
        std::filesystem::remove(path("analytics.jsonl"));
        rt.log().clear();
    }
    // Declared before the runtime, which holds a pointer to it, so it is built first and destroyed
    // last.
    RecordingAnalytics service;
    Runtime rt{{.seed = 1, .save_dir = dir().string()}, {.services = {.analytics = &service}}};
};

TEST_F(AnalyticsTest, EventParametersNest) {
    // A later run, in which these plain names are sent once and unchanged.
    global.runCount = 2;
    send_event("10_sec_cutoff", "total");
    send_event("collection", "tap_shadow", 3);
    send_event("tutorial", "fuel", "pump", "tap");
    // A lone parameter becomes a key with an empty value; of several, the last is the value of the
    // innermost key. The number 3 arrives as text.
    EXPECT_EQ(events(), (std::vector<json>{
                            {{"event", "10_sec_cutoff"}, {"params", {{"total", ""}}}},
                            {{"event", "collection"}, {"params", {{"tap_shadow", "3"}}}},
                            {{"event", "tutorial"}, {"params", {{"fuel", {{"pump", "tap"}}}}}},
                        }));
    EXPECT_EQ(rt.log().lines().front(), "$$ 10_sec_cutoff: total");
}

TEST_F(AnalyticsTest, FirstSessionNamesByRunAndTutorial) {
    struct Case {
        const char* name;
        int run;
        int first_run_for_tutorial;
        const char* event;
        const char* first_param;
        std::vector<std::string> sent;
    };
    // In the first run a name with "_1session" is sent as it is and again with "_all_sessions" in
    // its place. The first form is dropped in a later run, and also in the first run when the
    // parameter is "tutorial" and first_run_for_tutorial is 0. Only the first mark is replaced:
    // "a_1session_1session" becomes "a_all_sessions_1session".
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
        // Only the file is removed; the debug log must pile up over all the cases for the count
        // after the loop.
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

TEST_F(AnalyticsTest, DebugLinesAndNameOnlyReports) {
    struct Case {
        std::vector<std::string> params;
        const char* debug;
        json sent;
    };
    // The debug text has its own form for each number of parameters: no space after the dollar
    // signs when there are none, and two spaces before the last of three. Without parameters the
    // value sent is JSON null, not an empty object.
    const Case cases[] = {
        {{}, "$$10_sec_cutoff", nullptr},
        {{"total"}, "$$ 10_sec_cutoff: total", {{"total", ""}}},
        {{"main_menu", "enter"}, "$$ 10_sec_cutoff->main_menu: enter", {{"main_menu", "enter"}}},
        {{"a", "b", "c"}, "$$ 10_sec_cutoff->a->b:  c", {{"a", {{"b", "c"}}}}},
        {{"a", "b", "c", "d"}, "$$ 10_sec_cutoff->a->b->c: d", {{"a", {{"b", {{"c", "d"}}}}}}},
        {{"a", "b", "c", "d", "e"},
         "$$ 10_sec_cutoff->a->b->c->d: e",
         {{"a", {{"b", {{"c", {{"d", "e"}}}}}}}}},
    };
    global.runCount = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.debug);
        restart();
        send_event_texts("10_sec_cutoff", c.params);
        EXPECT_EQ(events(), (std::vector<json>{{{"event", "10_sec_cutoff"}, {"params", c.sent}}}));
        EXPECT_EQ(rt.log().lines(), (std::vector<std::string>{c.debug}));
    }
    // The debug line names the first report; six parameters send nothing.
    restart();
    global.runCount = 1;
    send_event("first_step_1session");
    EXPECT_EQ(names(),
              (std::vector<std::string>{"first_step_1session", "first_step_all_sessions"}));
    EXPECT_EQ(rt.log().lines().back(), "$$first_step_1session");
    restart();
    // One more parameter than the longest form in the table.
    send_event("x", "1", "2", "3", "4", "5", "6");
    EXPECT_TRUE(events().empty());
}

TEST_F(AnalyticsTest, ParametersAreEscapedAndTheServiceGetsTheSameLines) {
    global.runCount = 2;
    // Unescaped, the quotes and braces would end the parameters early and start a second "event"
    // key, and the newline would split the record over two lines.
    std::string hostile = "promo\"},\"event\":\"injected\n";
    send_event("promo", hostile, "back\\slash");
    send_event("promo", "ok");
    auto got = events();
    // Still two lines for two events, so the newline was escaped; the indexing below also relies
    // on it.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]["params"], (json{{hostile, "back\\slash"}}));
    // File and service must agree to the character, escapes included.
    EXPECT_EQ(service.lines, lines());
}

TEST_F(AnalyticsTest, DialogKitNaming) {
    struct Case {
        int run;
        std::vector<std::string> sent;
    };
    // In the first run the "_all_sessions" name goes out before the original one, the reverse of
    // the order send_event uses.
    const Case cases[] = {
        {1, {"monetization_all_sessions", "monetization_1st_session"}},
        {2, {"monetization_all_sessions"}},
    };
    for (const Case& c : cases) {
        restart();
        global.runCount = c.run;
        qib_send_event("monetization_1st_session", "parent_corner", "parent_corner_tap");
        EXPECT_EQ(names(), c.sent);
        for (const json& e : events())
            EXPECT_EQ(e["params"], (json{{"parent_corner", "parent_corner_tap"}}));
        // Three arguments: the count is logged before the reports.
        EXPECT_EQ(rt.log().lines(), (std::vector<std::string>{"Sending event:", "3"}));
    }
    restart();
    global.runCount = 1;
    qib_send_event("plain");  // no "1st_session": reported twice in the first run
    EXPECT_EQ(names(), (std::vector<std::string>{"plain", "plain"}));
    EXPECT_EQ(rt.log().lines(), (std::vector<std::string>{"Sending event:", "1"}));
    restart();
    // Five parameters after the name, or an empty name, log the opening line but no count, and
    // nothing is sent.
    qib_send_event("x", "1", "2", "3", "4", "5");
    qib_send_event("");
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(rt.log().lines(), (std::vector<std::string>{"Sending event:", "Sending event:"}));
}

TEST(TimeBucket, Edges) {
    // Pairs hold the first and last second of a bucket: 12 to 21 is bucket 1, and 22 starts bucket
    // 2. The widths differ: 12 seconds for bucket 0, ten each for 1 to 4, then 40, 30, and 60 each
    // for 7 to 9. From 302 on everything falls into bucket 10.
    const std::pair<int, int> edges[] = {
        {0, 0},   {11, 0},  {12, 1},  {21, 1},  {22, 2},   {31, 2},    {32, 3},  {41, 3},
        {42, 4},  {51, 4},  {52, 5},  {91, 5},  {92, 6},   {121, 6},   {122, 7}, {181, 7},
        {182, 8}, {241, 8}, {242, 9}, {301, 9}, {302, 10}, {5000, 10},
    };
    for (auto [seconds, bucket] : edges) EXPECT_EQ(time_bucket(seconds), bucket) << seconds;
}

}  // namespace
}  // namespace wy::game::test
