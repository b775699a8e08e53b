// The game executable run headless against the services tool as the analytics collector: what
// it writes to analytics.jsonl reaches the collector line for line, through a collector that is
// down and through a kill.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/service_processes.h"
#include "tests/tools/services/game_run_fixture.h"

namespace wy::testing {
namespace {

using namespace std::chrono_literals;

// The label of the house map's room heartbeat.
constexpr const char* map_label = "level_menu_map";

bool is_file_empty(const std::string& path) {
    std::error_code ec;
    return !std::filesystem::exists(path, ec) || std::filesystem::file_size(path, ec) == 0;
}

class AnalyticsRunTest : public GameRunTest {
protected:
    int run_game(long long frames, const std::string& url) {
        return GameRunTest::run_game(frames, {"--analytics-url", url});
    }
    Lines received_lines() const { return read_lines(received_); }
    std::string outbox() const { return save_ + "/analytics_outbox.jsonl"; }

    std::string collector_root_ = tool_root_;
    std::string received_ = tool_root_ + "/analytics_received.jsonl";
};

// True when `got` is `want`, or `want` with one batch taken again: a kill between the
// collector taking a batch and the outbox being shortened sends that batch once more.
bool same_but_one_batch_again(const Lines& got, const Lines& want, std::string& why) {
    if (got == want) return true;
    if (got.size() < want.size()) {
        why = "the collector has " + std::to_string(got.size()) + " lines of " +
              std::to_string(want.size());
        return false;
    }
    std::size_t again = got.size() - want.size();
    for (std::size_t cut = again; cut <= want.size(); ++cut) {
        bool head = std::equal(want.begin(), want.begin() + cut, got.begin());
        bool tail = std::equal(want.begin() + (cut - again), want.end(), got.begin() + cut);
        if (head && tail) return true;
    }
    why = "the collector's lines are not the record's, in order, with at most one batch again";
    return false;
}

TEST_F(AnalyticsRunTest, FirstAndSecondRunReachTheCollectorLineForLine) {
    write_save_at_map();
    ServicesToolProcess collector(collector_root_);
    ASSERT_NE(collector.port(), 0);

    ASSERT_EQ(run_game(1500, collector.url("/analytics")), 0);
    Lines first = local_lines();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(received_lines(), first);
    EXPECT_TRUE(is_file_empty(outbox())) << read_text(outbox());

    std::vector<Event> events = parse_events(first);
    nlohmann::json map_enter = {{"main_menu", "enter"}};
    EXPECT_EQ(count_events(events, "first_step_1session", map_enter), 1);
    EXPECT_EQ(count_events(events, "first_step_all_sessions", map_enter), 1);
    // A heartbeat every 300 frames, the whole run on the map: the first comes 300 frames after
    // the map opened, so 1500 frames hold four or five.
    nlohmann::json on_map = {{map_label, ""}};
    int beats = count_events(events, "10_sec_cutoff", on_map);
    EXPECT_GE(beats, 4);
    EXPECT_LE(beats, 5);
    int totals = count_events(events, "10_sec_cutoff", {{"total", ""}});
    EXPECT_GE(totals, 4);
    EXPECT_LE(totals, 5);

    // A later run: only the all-sessions forms.
    ASSERT_EQ(run_game(600, collector.url("/analytics")), 0);
    Lines both = local_lines();
    ASSERT_GT(both.size(), first.size());
    EXPECT_EQ(received_lines(), both);
    EXPECT_TRUE(is_file_empty(outbox())) << read_text(outbox());
    Lines second(both.begin() + static_cast<long>(first.size()), both.end());
    std::vector<Event> later = parse_events(second);
    for (const Event& e : later) EXPECT_EQ(e.name.find("_1session"), std::string::npos) << e.name;
    EXPECT_EQ(count_events(later, "first_step_all_sessions", map_enter), 1);
}

TEST_F(AnalyticsRunTest, LinesWaitInTheOutboxWhileTheCollectorIsDown) {
    write_save_at_map();
    std::string down_url;
    {
        ServicesToolProcess gone(collector_root_);
        ASSERT_NE(gone.port(), 0);
        down_url = gone.url("/analytics");
    }
    ASSERT_EQ(run_game(600, down_url), 0);
    Lines waiting = local_lines();
    ASSERT_FALSE(waiting.empty());
    EXPECT_EQ(read_lines(outbox()), waiting);
    EXPECT_TRUE(received_lines().empty());

    ServicesToolProcess collector(collector_root_);
    ASSERT_NE(collector.port(), 0);
    ASSERT_EQ(run_game(300, collector.url("/analytics")), 0);
    Lines all = local_lines();
    ASSERT_GT(all.size(), waiting.size());
    EXPECT_EQ(received_lines(), all);
    EXPECT_TRUE(is_file_empty(outbox())) << read_text(outbox());
}

TEST_F(AnalyticsRunTest, AKillInTheMiddleLosesNoLine) {
    write_save_at_map();
    ServicesToolProcess collector(collector_root_);
    ASSERT_NE(collector.port(), 0);
    {
        GameProcess game({.save_dir = save_,
                          .frames = 100000,
                          .extra = {"--analytics-url", collector.url("/analytics")}});
        ASSERT_TRUE(game.started());
        // Killed once a few heartbeats were written, while it still runs.
        auto deadline = std::chrono::steady_clock::now() + 30s;
        while (local_lines().size() < 8 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(5ms);
        game.kill_now();
    }
    ASSERT_GE(local_lines().size(), 8u) << read_text(path("run.log"));

    ASSERT_EQ(run_game(300, collector.url("/analytics")), 0);
    Lines all = local_lines();
    std::string why;
    EXPECT_TRUE(same_but_one_batch_again(received_lines(), all, why)) << why;
    EXPECT_TRUE(is_file_empty(outbox())) << read_text(outbox());
}

}  // namespace
}  // namespace wy::testing
