/*
 * Runs the game as a child process on a prepared save folder and reads back what it wrote. The
 * constructor makes the save and tool folders; a test then seeds the save, serves files if it
 * needs them, runs the game and parses the recorded lines into events to count.
 */
#include "tests/tools/services/game_run_fixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/service_processes.h"

namespace wy::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

Lines read_lines(const std::string& path) {
    Lines lines;
    // A file that can't be opened gives no lines, just like an empty one.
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

std::vector<Event> parse_events(const Lines& lines) {
    std::vector<Event> events;
    for (const std::string& line : lines) {
        // With exceptions off, a broken line parses to a discarded value, which is no object: it
        // fails the test and is skipped, and later lines are still read.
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
    // Params must match as a whole, so an event with one extra key isn't counted.
    for (const Event& e : events) n += e.name == name && e.params == params;
    return n;
}

int count_events(const std::vector<Event>& events, const std::string& name) {
    int n = 0;
    for (const Event& e : events) n += e.name == name;
    return n;
}

GameRunTest::GameRunTest() {
    fs::create_directories(save_);
    fs::create_directories(tool_root_);
}

void GameRunTest::write_save_at_map(int run) {
    std::string scratch = path("scratch/save");
    fs::create_directories(scratch);
    GameProcess first({.save_dir = scratch, .frames = 30});
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(first.started());
    ASSERT_EQ(first.wait(60s), 0) << read_text(path("scratch/run.log"));
    fs::copy_file(scratch + "/loaded_pack.map", save_ + "/loaded_pack.map",
                  fs::copy_options::overwrite_existing);
    std::ofstream settings(save_ + "/settings.ini");
    settings << "[main]\nlang=en\n";
    // Stores the runs already made: run 3 writes runCnt=2, run 1 no [rate] section.
    if (run > 1) settings << "[rate]\nrunCnt=" << run - 1 << "\n";
}

int GameRunTest::run_game(long long frames, const std::vector<std::string>& extra) {
    GameProcess game({.save_dir = save_, .frames = frames, .extra = extra});
    // ASSERT needs a void function, so a failed start is recorded and the wait still follows.
    EXPECT_TRUE(game.started());
    int status = game.wait(90s);
    EXPECT_EQ(status, 0) << run_log();
    return status;
}

void GameRunTest::serve(const std::string& relative, const std::string& content) const {
    fs::path file = fs::path(tool_root_) / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

}  // namespace wy::testing
