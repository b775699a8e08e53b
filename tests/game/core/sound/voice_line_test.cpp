/*
 * Plays voice lines step by step and checks which file a language gets, on which step the caller
 * hears that its line has ended, and when the sound and its instance go away. Tests write ogg
 * files, set global.current_mod and start a line with sndPlay; drive.step then advances the game,
 * and the caller's user event 5 leaves an entry in caller->heard. An expected entry has to be
 * computed before stepping, because it counts from the current frame. The last two tests cover
 * plain effects and the random praise lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_api.h"
#include "game/core/sound/praise.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sound/voice_line.h"
#include "sound_fixture.h"

namespace wy::game::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct VoiceFixture : SoundFixture {
    // The cast is unchecked, so the id must belong to an obj_sound that still exists.
    obj_sound* line(InstanceId id) { return static_cast<obj_sound*>(rt.find(id)); }
    // Reaches a line whose sndPlay returned noone and so gave no id. At least one line must exist.
    obj_sound* newest_line() { return rt.all<obj_sound>().back(); }
    // The first step from now runs under the current frame number, hence the - 1: at frame 10,
    // callback_at(30) gives "user5@39".
    std::string callback_at(int steps_from_now) {
        return "user5@" + std::to_string(rt.frame() + steps_from_now - 1);
    }
};

TEST_F(VoiceFixture, FindsTheLineInTheLanguageOrFallsBackToTheGamesOwn) {
    std::string en = ogg(assets, "voice_en/en/sound/hello.ogg");
    std::string own = ogg(assets, "sound/hello.ogg");
    std::string own_only = ogg(assets, "sound/bye.ogg");
    std::string ru = ogg(saves, "voice_ru/ru/sound/hello.ogg");
    ogg(saves, "voice_de/de/sound/hello.ogg");  // on disk, but the pack is not recorded
    ogg(saves, "de/sound/hello.ogg");           // no pack folder: never looked at
    global.loaded_pack = {{"voice_en", 1}, {"voice_ru", 1}, {"voice_de", 0}};
    struct Case {
        const char* language;
        const char* line;
        std::string file;
    };
    // Traced: ru has hello in its pack but no bye, so bye comes from the game's own folder. For de
    // the pack value is 0 and XX has no entry, so both get the own hello. A line found nowhere
    // gives an empty name.
    for (const Case& c :
         {Case{"en", "hello", en}, Case{"ru", "hello", ru}, Case{"ru", "bye", own_only},
          Case{"de", "hello", own}, Case{"XX", "hello", own}, Case{"en", "missing", ""}}) {
        global.current_mod = c.language;
        EXPECT_EQ(voice_file(c.line), c.file) << c.language << " " << c.line;
    }
}

TEST_F(VoiceFixture, CallsBackInTheFirstStepTheLineIsFoundSilent) {
    ogg(assets, "voice_en/en/sound/hello.ogg", second);  // 30 frames
    global.current_mod = "en";
    InstanceId id = sndPlay("hello", false, 0, caller->id, 5);
    ASSERT_NE(id, noone);
    // Both handles are read now, because the instance that holds them is gone when they are
    // checked at the end.
    int sound = line(id)->sound, stream = line(id)->stream;
    std::string expected = callback_at(30);
    drive.step(29);
    EXPECT_TRUE(audio_is_playing(sound));
    EXPECT_THAT(caller->heard, IsEmpty());
    drive.step();
    EXPECT_FALSE(audio_is_playing(sound));
    EXPECT_THAT(caller->heard, ElementsAre(expected));
    EXPECT_FALSE(rt.instance_exists(id));
    EXPECT_FALSE(audio_exists(stream));
}

TEST_F(VoiceFixture, ExtraSilentStepsAndTheEndPauseDelayTheCallback) {
    ogg(assets, "voice_en/en/sound/hello.ogg", second);
    global.current_mod = "en";
    // The file alone would call back on step 30. The 1 and the 2 passed to sndPlay add three
    // steps, so step 32 is still quiet and step 33 calls back.
    std::string expected = callback_at(33);
    sndPlay("hello", false, 1, caller->id, 5, 2);
    drive.step(32);
    EXPECT_THAT(caller->heard, IsEmpty());
    drive.step();
    EXPECT_THAT(caller->heard, ElementsAre(expected));
}

TEST_F(VoiceFixture, ALineThatCannotPlayStillEndsWithItsCallback) {
    ogg(assets, "voice_en/en/sound/hello.ogg");
    global.current_mod = "en";
    struct Case {
        const char* name;
        bool sound_on;
        const char* line;
    };
    // noone tells the caller that nothing is heard, yet an obj_sound with stream -1 exists and
    // calls back on the next step. Code that waits for the end of a line would hang without it.
    for (Case c : {Case{"sound off", false, "hello"}, Case{"no file", true, "missing"}}) {
        caller->heard.clear();
        global.sound = c.sound_on;
        std::string expected = callback_at(1);
        EXPECT_EQ(sndPlay(c.line, false, 0, caller->id, 5), noone) << c.name;
        EXPECT_EQ(newest_line()->stream, -1) << c.name;
        drive.step();
        EXPECT_THAT(caller->heard, ElementsAre(expected)) << c.name;
    }
}

TEST_F(VoiceFixture, AStalledLineIsStoppedOnItsTwentySeventhStillStep) {
    ogg(assets, "voice_en/en/sound/hello.ogg", 10 * second);
    global.current_mod = "en";
    InstanceId id = sndPlay("hello", false, 0, caller->id, 5);
    int sound = line(id)->sound;
    drive.step(10);
    audio.set_stalled(sound, true);
    // The ten-second file would run for 300 steps, so only the check for a standing position can
    // end it this early.
    drive.step(26);
    EXPECT_TRUE(audio_is_playing(sound));
    EXPECT_THAT(caller->heard, IsEmpty());
    std::string expected = callback_at(1);
    drive.step();
    EXPECT_FALSE(audio_is_playing(sound));
    EXPECT_THAT(caller->heard, ElementsAre(expected));
}

TEST_F(VoiceFixture, AFadedLoopIsStoppedWhenTheFadeEnds) {
    ogg(assets, "voice_en/en/sound/hum.ogg", second);
    global.current_mod = "en";
    InstanceId id = sndPlay("hum", true, 0, caller->id, 5);
    int sound = line(id)->sound;
    drive.step(40);  // loops on past its length
    EXPECT_TRUE(audio_is_playing(sound));
    // A loop does not end by itself. After this event it is still heard for one step, stops on the
    // second and loses its instance by the third; the caller gets no event although one was
    // passed.
    rt.event_user(id, 0);  // obj_sound.fade_out
    drive.step();
    EXPECT_TRUE(audio_is_playing(sound));
    EXPECT_GT(audio_sound_get_gain(sound), 0);
    drive.step();
    EXPECT_FALSE(audio_is_playing(sound));
    drive.step();
    EXPECT_FALSE(rt.instance_exists(id));
    EXPECT_THAT(caller->heard, IsEmpty());
}

TEST_F(VoiceFixture, LeavingTheRoomSilencesTheLineWithoutItsCallback) {
    ogg(assets, "voice_en/en/sound/hello.ogg", 2 * second);
    global.current_mod = "en";
    InstanceId id = sndPlay("hello", false, 0, caller->id, 5);
    int sound = line(id)->sound;
    drive.step(10);
    go(rm_menu_map);
    drive.step(2);
    EXPECT_EQ(audio_sound_get_gain(sound), 0);
    EXPECT_TRUE(rt.instance_exists(id));  // finishes silently in the new room
    // Of the line's 60 steps 12 are used up, so 60 more are enough for it to run out.
    drive.step(60);
    EXPECT_FALSE(rt.instance_exists(id));
    EXPECT_THAT(caller->heard, IsEmpty());
}

TEST_F(VoiceFixture, ALineStaysWithARoomKeptBehindThePauseAndCallsBackAfterIt) {
    ogg(assets, "voice_en/en/sound/hello.ogg", second);
    global.current_mod = "en";
    go(rm_g1_assemble);
    // Created in this room so that it is frozen and restored together with the line it waits for.
    auto* stage_caller = rt.instance_create<obj_test_caller>(0, 0);
    InstanceId id = sndPlay("hello", false, 0, stage_caller->id, 5);
    int sound = line(id)->sound;
    drive.step(10);
    // Pausing the audio and making the room persistent both come before leaving: the line has 20
    // frames left, and the 60 steps in rm_pause would outlast them.
    audio_pause_all();
    rt.room_set_persistent(rm_g1_assemble, true);
    go(rm_pause);
    EXPECT_FALSE(rt.instance_exists(id));  // frozen with its room
    drive.step(60);
    rt.room_goto(rm_g1_assemble);
    drive.step();
    audio_resume_all();
    rt.room_set_persistent(rm_g1_assemble, false);
    EXPECT_TRUE(rt.instance_exists(id));
    EXPECT_GT(audio_sound_get_gain(sound), 0);
    drive.step(30);
    EXPECT_EQ(stage_caller->heard.size(), 1u);
}

TEST_F(VoiceFixture, SoundOffMakesEffectsSilent) {
    audio_add_sound(7, "fx_button", ogg(assets, "sound/fx_button.ogg"));
    global.sound = 0;
    EXPECT_EQ(snd(7), -1);
    playClick();
    drive.step();
    EXPECT_FALSE(audio_is_playing(7));
    global.sound = 1;
    int h = snd(7, true, 3);
    EXPECT_TRUE(audio_is_playing(h));
    playClick();
    // Effects are played without an obj_sound, so none exists even after the audible ones.
    EXPECT_EQ(rt.all<obj_sound>().size(), 0u);
}

TEST_F(VoiceFixture, PraiseNeverRepeatsTheLineJustPlayed) {
    std::set<std::string> heard;
    std::string last;
    for (int i = 0; i < 200; ++i) {
        randomInsp();
        std::string name = newest_line()->_name;
        EXPECT_NE(name, last);
        last = name;
        heard.insert(name);
        drive.step();
    }
    // The set holds distinct names, so equal sizes mean that each praise line came up at least
    // once. A much longer list would need more than 200 draws.
    EXPECT_EQ(heard.size(), praise_lines.size());
}

}  // namespace
}  // namespace wy::game::test
