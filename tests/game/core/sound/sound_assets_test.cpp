/*
 * Registers sounds from a JSON list in the asset folder and checks which rows become playable by
 * number and what a missing or unreadable list does.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/core/sound/sound_assets.h"
#include "tests/game/core/sound/sound_fixture.h"

namespace wy::game::test {
namespace {

using SoundAssets = SoundFixture;

TEST_F(SoundAssets, ListedSoundsPlayByNumberAndBadRowsAreSkipped) {
    ogg(assets, "sounds/snd_001.ogg");
    std::ofstream(assets / "sounds" / "sounds.json") << R"([
        {"number": 1, "name": "fx_button", "file": "sounds/snd_001.ogg"},
        {"number": "2", "name": "bad_number", "file": "sounds/x.ogg"},
        {"name": "no_number", "file": "sounds/y.ogg"}
    ])";
    // Of three rows one counts: a number given as a string and a missing number are each skipped
    // without spoiling the good row.
    EXPECT_EQ(register_sound_assets(audio, assets.string()), 1);
    EXPECT_EQ(audio.asset_index("fx_button"), 1);
    EXPECT_EQ(audio.asset_index("bad_number"), -1);
    EXPECT_GE(audio.play(1, 0, false), 0);
}

TEST_F(SoundAssets, MissingOrDamagedListRegistersNothing) {
    // No list exists yet, so this covers the missing file; the second call covers one that doesn't
    // parse.
    EXPECT_EQ(register_sound_assets(audio, assets.string()), 0);
    std::filesystem::create_directories(assets / "sounds");
    std::ofstream(assets / "sounds" / "sounds.json") << "{ not json";
    EXPECT_EQ(register_sound_assets(audio, assets.string()), 0);
    EXPECT_TRUE(rt.log().contains("no sound list"));
}

}  // namespace
}  // namespace wy::game::test
