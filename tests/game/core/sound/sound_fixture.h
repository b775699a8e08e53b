#pragma once
// A runtime with the simulated audio backend, the game's rooms, an asset folder and a save
// folder of its own, and a caller that journals the user events it receives.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/simulated_audio.h"
#include "engine/runtime/driver.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "tests/engine/audio/ogg_fixture.h"

namespace wy::game::test {

class obj_test_caller : public Instance {
    WY_OBJECT(obj_test_caller, Instance)
public:
    std::vector<std::string> heard;
    void user_event(int n) override {
        heard.push_back("user" + std::to_string(n) + "@" + std::to_string(rt().frame()));
    }
};

struct SoundFixture : ::testing::Test {
    static constexpr int second = 8000;  // samples: 30 frames

    SoundFixture() {
        global = GlobalState{};
        std::filesystem::create_directories(assets);
        std::filesystem::create_directories(saves);
        for (int n = 0; n < room_count; ++n) rt.add_room({.number = n, .name = room_name(n)});
        rt.start(rm_start);
        caller = rt.instance_create<obj_test_caller>(0, 0);
        caller->persistent = true;  // still there to hear a callback after a room change
    }
    ~SoundFixture() override { std::filesystem::remove_all(root); }

    // Writes an OGG file of the length below the folder; returns its path.
    std::string ogg(const std::filesystem::path& dir, const std::string& file,
                    std::int64_t samples = second) {
        std::filesystem::path path = dir / file;
        std::filesystem::create_directories(path.parent_path());
        wy::test::write_ogg(path.string(), samples);
        return path.string();
    }
    void go(int room) {
        rt.room_goto(room);
        drive.step();
    }

    static std::string test_name() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests
        return name;
    }

    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("wy-sound-" + std::to_string(::getpid()) + "-" + test_name());
    std::filesystem::path assets = root / "assets", saves = root / "saves";
    SimulatedAudio audio;
    Runtime rt{{.seed = 1, .save_dir = saves.string(), .asset_dir = assets.string()},
               {.audio = &audio}};
    Driver drive{rt};
    obj_test_caller* caller = nullptr;
};

}  // namespace wy::game::test
