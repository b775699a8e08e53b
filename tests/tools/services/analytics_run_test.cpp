// The game executable run headless against the services tool as the analytics collector: what
// it writes to analytics.jsonl reaches the collector line for line, through a collector that is
// down and through a kill.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/files/temp_dir.h"
#include "tests/tools/services/services_tool_process.h"

extern char** environ;

namespace wy::testing {
namespace {

using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

// The label of the house map's room heartbeat.
constexpr const char* map_label = "level_menu_map";

Lines read_lines(const std::string& path) {
    Lines lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string read_text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool is_file_empty(const std::string& path) {
    std::error_code ec;
    return !std::filesystem::exists(path, ec) || std::filesystem::file_size(path, ec) == 0;
}

struct Event {
    std::string name;
    nlohmann::json params;
};

std::vector<Event> parse_events(const Lines& lines) {
    std::vector<Event> events;
    for (const std::string& line : lines) {
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(j.is_object()) << line;
        if (!j.is_object()) continue;
        events.push_back({j.value("event", ""), j.value("params", nlohmann::json())});
    }
    return events;
}

int count_events(const std::vector<Event>& events, const std::string& name,
                 const nlohmann::json& params) {
    int n = 0;
    for (const Event& e : events) n += e.name == name && e.params == params;
    return n;
}

namespace fs = std::filesystem;

// The asset tree the build made beside the game.
std::string built_assets() {
    return (fs::path(WY_GAME).parent_path().parent_path() / "assets").string();
}

// The game, started headless over a save folder; its output goes to run.log in that folder.
class GameProcess {
public:
    GameProcess(const std::string& save_dir, long long frames, const std::string& analytics_url) {
        std::vector<std::string> args = {
            WY_GAME,  "--headless", "--frames", std::to_string(frames), "--save-dir", save_dir,
            "--seed", "7",          "--assets", built_assets()};
        if (!analytics_url.empty()) {
            args.push_back("--analytics-url");
            args.push_back(analytics_url);
        }
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::string log = save_dir + "/../run.log";
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        if (posix_spawn(&pid_, WY_GAME, &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~GameProcess() {
        if (pid_ > 0) kill_now();
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }

    // Its exit status once it ended within the limit; -1 when it had to be killed.
    int wait(std::chrono::milliseconds limit) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(10ms);
        }
        if (pid_ > 0) kill_now();
        return -1;
    }

    void kill_now() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

class AnalyticsRunTest : public TempDirTest {
protected:
    AnalyticsRunTest() {
        std::filesystem::create_directories(save_);
        std::filesystem::create_directories(collector_root_);
    }

    // A save folder that starts on the house map: English chosen, and the pack map a first run
    // writes (copied from a short run in a folder of its own, so this save's first run is still
    // to come).
    void write_save_at_map() {
        std::string scratch = path("scratch/save");
        std::filesystem::create_directories(scratch);
        GameProcess first(scratch, 30, "");
        ASSERT_TRUE(first.started());
        ASSERT_EQ(first.wait(60s), 0) << read_text(path("scratch/run.log"));
        std::filesystem::copy_file(scratch + "/loaded_pack.map", save_ + "/loaded_pack.map");
        std::ofstream(save_ + "/settings.ini") << "[main]\nlang=en\n";
    }

    int run_game(long long frames, const std::string& url) {
        GameProcess game(save_, frames, url);
        EXPECT_TRUE(game.started());
        int status = game.wait(60s);
        EXPECT_EQ(status, 0) << read_text(path("run.log"));
        return status;
    }

    Lines local_lines() const { return read_lines(save_ + "/analytics.jsonl"); }
    Lines received_lines() const { return read_lines(received_); }
    std::string outbox() const { return save_ + "/analytics_outbox.jsonl"; }

    std::string save_ = path("save");
    std::string collector_root_ = path("collector");
    std::string received_ = path("collector/analytics_received.jsonl");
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
        GameProcess game(save_, 100000, collector.url("/analytics"));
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
