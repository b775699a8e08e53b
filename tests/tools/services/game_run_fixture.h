#pragma once
// Tests that run the game headless against the services tool: a save folder, a folder for the
// tool, and what the game left behind (its analytics record, its log, its settings).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/engine/files/temp_dir.h"

namespace wy::testing {

using Lines = std::vector<std::string>;

Lines read_lines(const std::string& path);
std::string read_text(const std::string& path);

struct Event {
    std::string name;
    nlohmann::json params;
};

std::vector<Event> parse_events(const Lines& lines);
int count_events(const std::vector<Event>& events, const std::string& name,
                 const nlohmann::json& params);
int count_events(const std::vector<Event>& events, const std::string& name);

class GameRunTest : public TempDirTest {
protected:
    GameRunTest();

    // A save folder that starts on the house map on its `run`th start: English chosen, and the
    // pack map a first run writes (copied from a short run in a folder of its own, so this
    // save's first run is still to come).
    void write_save_at_map(int run = 1);
    // Runs the game to its last frame with these further options; its exit status.
    int run_game(long long frames, const std::vector<std::string>& extra = {});

    Lines local_lines() const { return read_lines(save_ + "/analytics.jsonl"); }
    std::vector<Event> local_events() const { return parse_events(local_lines()); }
    std::string run_log() const { return read_text(path("run.log")); }
    // Puts a file under the tool's folder.
    void serve(const std::string& relative, const std::string& content) const;

    std::string save_ = path("save");
    std::string tool_root_ = path("tool");
};

}  // namespace wy::testing
