#pragma once
// The menu screens with a simulated sound device, and the analytics lines the game wrote.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/simulated_audio.h"
#include "tests/game/menus/house_menu_fixture.h"

namespace wy::game::test {

class SoundMenuTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        more_options = [this](GameOptions& o) { o.platform.audio = &audio; };
    }

    // The game goes before the sound device it plays on.
    void TearDown() override {
        bot.reset();
        game.reset();
        MenuScreenTest::TearDown();
    }

    // Whether an event of the name with exactly these parameters was written.
    bool sent(const std::string& name, const nlohmann::json& params) const {
        for (const nlohmann::json& e : bot->analytics()) {
            if (e.value("event", "") != name) continue;
            nlohmann::json p = e.contains("params") ? e["params"] : nlohmann::json();
            if (p.is_string()) p = nlohmann::json::parse(p.get<std::string>(), nullptr, false);
            if (p == params) return true;
        }
        return false;
    }

    SimulatedAudio audio;
};

}  // namespace wy::game::test
