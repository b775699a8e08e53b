/*
 * Follows the music object through room changes, the sound and music switches and voice lines, on
 * a simulated audio backend. The fixture registers the menu and game tracks and creates the
 * object; the tests move between rooms with go(), which runs one frame, and compare the playing
 * handle in sound with the asset in soundId. Voice lines are started on top with sndPlay, and
 * gains are read while they run and after they end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_api.h"
#include "game/core/sound/music.h"
#include "game/core/sound/voice_line.h"
#include "sound_fixture.h"

namespace wy::game::test {
namespace {

struct MusicFixture : SoundFixture {
    MusicFixture() {
        // Both tracks are registered before the object that plays them is created, and last 600
        // seconds so that neither runs out during a test.
        audio_add_sound(snd_menu_music, "snd_menu_music",
                        ogg(assets, "sound/menu.ogg", 600 * second));
        audio_add_sound(snd_game_music, "snd_game_music",
                        ogg(assets, "sound/game.ogg", 600 * second));
        music = rt.instance_create<obj_music_1>(0, 0);
    }
    obj_music_1* music = nullptr;
};

// What plays after entering a room.
enum class Heard { silence, menu_starts, menu_goes_on, game_starts, game_goes_on };

struct Visit {
    int room;
    Heard heard;
};

void expect_route(MusicFixture& f, const std::vector<Visit>& route) {
    for (const Visit& v : route) {
        // The handle names one playback, soundId the track. A restart of the same track gets a new
        // handle, so comparing handles tells music that goes on from music that starts again.
        int before = f.music->sound;
        f.go(v.room);
        int now = f.music->sound;
        SCOPED_TRACE(room_name(v.room));
        switch (v.heard) {
            case Heard::silence:
                EXPECT_EQ(now, -1);
                EXPECT_FALSE(audio_is_playing(before));
                break;
            case Heard::menu_starts:
            case Heard::game_starts:
                EXPECT_NE(now, before);
                EXPECT_FALSE(audio_is_playing(before));
                EXPECT_TRUE(audio_is_playing(now));
                EXPECT_EQ(f.music->soundId,
                          v.heard == Heard::menu_starts ? snd_menu_music : snd_game_music);
                EXPECT_DOUBLE_EQ(audio_sound_get_gain(now), 0.15);
                break;
            case Heard::menu_goes_on:
            case Heard::game_goes_on:
                EXPECT_EQ(now, before);
                EXPECT_TRUE(audio_is_playing(now));
                EXPECT_EQ(f.music->soundId,
                          v.heard == Heard::menu_goes_on ? snd_menu_music : snd_game_music);
                break;
        }
    }
}

TEST_F(MusicFixture, TheRoomTableKeepsOrRestartsTheMusic) {
    using enum Heard;
    // The order of the rows matters, because the room left counts as well as the room entered:
    // rm_menu_map keeps the music after rm_menu but starts it again after rm_collection.
    expect_route(*this, {{rm_menu_map, menu_starts},
                         {rm_menu, menu_goes_on},
                         {rm_menu_map, menu_goes_on},
                         {rm_menu, menu_goes_on},
                         {rm_g1_assemble, game_starts},
                         {rm_g3_fueling, game_goes_on},
                         {rm_pause, game_goes_on},
                         {rm_g3_fueling, game_goes_on},
                         {rm_g4_building, game_goes_on},
                         {rm_g5_repair, game_goes_on},
                         {rm_g2_wash, game_goes_on},
                         {rm_parade, silence},
                         {rm_menu, menu_starts},
                         {rm_collection, silence},
                         {rm_menu_map, menu_starts},
                         {rm_comics, menu_starts},
                         {rm_parental_d, silence},
                         {rm_menu_map, menu_starts},
                         {rm_langsel, silence}});
}

TEST_F(MusicFixture, LeavingThePitStopPausesEverySoundAndTheMapStopsThem) {
    // Looped, so it can't fall silent by running out.
    int effect = audio_play_sound(snd_game_music, 10, true);
    go(rm_g6_pit_stop);
    rt.room_goto(rm_menu_map);
    drive.step();
    EXPECT_FALSE(audio_is_playing(effect));
    EXPECT_TRUE(audio_is_playing(music->sound));
    EXPECT_EQ(music->soundId, snd_menu_music);
}

TEST_F(MusicFixture, SwitchedOffItPlaysNothingAndRemembersNoRoom) {
    for (auto [sound, music_on] : {std::pair{1, 0}, std::pair{0, 1}}) {
        global.sound = sound;
        global.music = music_on;
        go(rm_menu_map);
        EXPECT_EQ(music->sound, -1);
        // With the music switch off the room isn't remembered; with only the sound switch off it
        // is, though nothing plays.
        EXPECT_EQ(music->pre_room, music_on ? rm_menu_map : -1);
        go(rm_start);
    }
}

TEST_F(MusicFixture, VoiceLinesDuckTheMusicUntilTheLastIsGone) {
    ogg(assets, "voice_en/en/sound/short.ogg", second);
    ogg(assets, "voice_en/en/sound/long.ogg", 2 * second);
    global.current_mod = "en";
    go(rm_menu_map);
    int m = music->sound;
    sndPlay("short");
    sndPlay("long");
    drive.step(2);  // counted in the next step, reached within 10 ms
    EXPECT_DOUBLE_EQ(audio_sound_get_gain(m), 0.08);
    // With the 2 steps above this makes 42 frames: past the short line's 30, short of the long
    // line's 60. The music must stay at 0.08 until the last line ends.
    drive.step(40);  // the short line is gone, the long one plays on
    EXPECT_EQ(rt.instance_number(object_of<obj_sound>()), 1);
    EXPECT_DOUBLE_EQ(audio_sound_get_gain(m), 0.08);
    drive.run_until([&] { return rt.instance_number(object_of<obj_sound>()) == 0; }, 60);
    // At 30 frames a second 300 ms are 9 frames; after them the gain is still on its way, and the
    // tenth reaches 0.15.
    drive.step(9);  // rises within 300 ms
    EXPECT_LT(audio_sound_get_gain(m), 0.15);
    drive.step();
    EXPECT_DOUBLE_EQ(audio_sound_get_gain(m), 0.15);
}

TEST_F(MusicFixture, DuckingWithoutMusicLeavesTheVoiceAlone) {
    ogg(assets, "voice_en/en/sound/hello.ogg", 2 * second);
    global.current_mod = "en";
    global.music = 0;
    go(rm_menu_map);
    // The handle is -1 here, so there is no music to turn down, and the voice must keep its full
    // gain.
    ASSERT_EQ(music->sound, -1);
    InstanceId id = sndPlay("hello");
    int voice = static_cast<obj_sound*>(rt.find(id))->sound;
    drive.step(5);
    EXPECT_DOUBLE_EQ(audio_sound_get_gain(voice), 1);
}

TEST_F(MusicFixture, OneMusicObjectForTheRun) {
    // The fixture already made one; the extra instance is gone after a room change and a frame.
    rt.instance_create<obj_music_1>(0, 0);
    go(rm_menu_map);
    EXPECT_EQ(rt.instance_number(object_of<obj_music_1>()), 1);
}

}  // namespace
}  // namespace wy::game::test
