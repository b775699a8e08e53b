// Voice lines found in the sub-folders of the older layout: the sub-folder first, then the
// general folder, and a line without any file still calls back.
#include "game/core/sound/sub_folder_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "sound_fixture.h"

namespace wy::game::test {
namespace {

struct SubFolderFixture : SoundFixture {
    // Steps until the caller hears the line's end, at most 200.
    int steps_to_callback(const std::function<void()>& play) {
        caller->heard.clear();
        play();
        int steps = 0;
        while (caller->heard.empty() && steps < 200) {
            drive.step();
            ++steps;
        }
        return steps;
    }
};

TEST_F(SubFolderFixture, TheSubFolderComesFirstThenTheGeneralOneThenNoFile) {
    global.current_mod = "en";
    struct Layout {
        const char* name;
        std::function<void(const std::string& name)> play;
        std::filesystem::path sub, general;
    };
    const Layout layouts[] = {
        {"sfx", [&](const std::string& n) { sndPlay_sfx("g1", n, false, 0, caller->id, 5); },
         assets / "voice_en/en/g1", assets / "voice_en/en/sound"},
        {"voice", [&](const std::string& n) { sndPlay_voice("g1", n, false, 0, caller->id, 5); },
         assets / "soundsvoice_en/g1", assets / "soundsvoice_en"},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        std::string line = std::string("hey_") + l.name;
        ogg(l.sub, line + ".ogg", second);          // one second: about 30 steps
        ogg(l.general, line + ".ogg", 2 * second);  // two seconds
        int sub = steps_to_callback([&] { l.play(line); });
        EXPECT_GT(sub, 20);
        EXPECT_LT(sub, 45);
        std::filesystem::remove(l.sub / (line + ".ogg"));
        int general = steps_to_callback([&] { l.play(line); });
        EXPECT_GT(general, 50);
        EXPECT_LT(general, 75);
        EXPECT_EQ(steps_to_callback([&] { l.play("nowhere"); }), 1);
    }
}

TEST_F(SubFolderFixture, ALanguageWithoutItsVoicePackFindsNoSubFolderLine) {
    global.current_mod = "ru";
    ogg(saves, "voice_ru/ru/g1/hey.ogg");  // on disk, but the pack is not recorded
    EXPECT_EQ(steps_to_callback([&] { sndPlay_sfx("g1", "hey", false, 0, caller->id, 5); }), 1);
}

}  // namespace
}  // namespace wy::game::test
