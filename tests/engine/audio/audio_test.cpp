/*
 * Plays generated Ogg files through the audio functions on a simulated device and checks what the
 * game would see: handles, positions, gains and end events. The fixture owns a temporary folder,
 * the device, a runtime wired to it and a listener instance that records audio events. Time moves
 * only when a test calls step, and one step plays a thirtieth of a second, so expected frames
 * follow from sample count and rate. The last test does without the fixture because it needs a
 * device that lives longer than its runtime.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/audio/audio_api.h"
#include "engine/audio/ogg_length.h"
#include "engine/audio/simulated_audio.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/audio/ogg_fixture.h"

namespace wy::test {
namespace {

namespace fs = std::filesystem;

// Writes down every audio event with the frame it arrived on.
class obj_listener : public Instance {
    WY_OBJECT(obj_listener, Instance)
public:
    struct Heard {
        long long frame;
        nlohmann::json data;
    };
    std::vector<Heard> heard;
    void async_event(const AsyncEvent& e) override {
        // Other kinds of async event are dropped, so tests can count the entries in heard
        // directly. The data is copied, which keeps it readable after the event is gone.
        if (e.kind == AsyncKind::audio) heard.push_back({rt().frame(), e.data});
    }
};

struct AudioFixture : ::testing::Test {
    AudioFixture() {
        // Process id and test name together keep the folders apart when several test processes run
        // at once.
        dir = fs::temp_directory_path() /
              ("wy_audio_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // The members are initialised before this body runs, so rt is ready here although it is
        // declared further down.
        listener = rt.instance_create<obj_listener>(0, 0);
    }
    ~AudioFixture() override { fs::remove_all(dir); }

    // Writes a tone into the test's folder and returns its path. Using a name again overwrites the
    // earlier file, as the voice line test does in each round.
    std::string ogg(const std::string& name, std::int64_t samples, int rate = 8000) {
        std::string path = (dir / name).string();
        write_ogg(path, samples, rate);
        return path;
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) rt.step();
    }

    fs::path dir;
    SimulatedAudio audio;
    // Has to stay declared after audio: it is given the device's address, and members are
    // destroyed in reverse order, so the device outlives the runtime.
    Runtime rt{{}, {.audio = &audio}};
    obj_listener* listener = nullptr;
};

TEST_F(AudioFixture, HeaderGivesTheExactLength) {
    auto length = read_ogg_length(ogg("a.ogg", 12345, 11025));
    ASSERT_TRUE(length);
    EXPECT_EQ(length->samples, 12345);
    EXPECT_EQ(length->rate, 11025);
}

// A voice line ends on the first frame at which its whole length has played, and its end
// event arrives in that same frame.
TEST_F(AudioFixture, VoiceLineEndsOnTheRightFrameWithItsEvent) {
    struct Case {
        std::int64_t samples;
        int rate;
        int frames;
    };
    // The frame count is the length in seconds times 30, rounded up. 12000 samples at 8000 are 1.5
    // s, or 45 frames; 8081 at 8000 are just over 30.3 frames, so the voice needs a 31st; 22050 at
    // 22050 are exactly 30.
    for (Case c : {Case{12000, 8000, 45}, Case{8081, 8000, 31}, Case{22050, 22050, 30}}) {
        SCOPED_TRACE(c.samples);
        listener->heard.clear();
        int stream = audio_create_stream(ogg("line.ogg", c.samples, c.rate));
        ASSERT_NE(stream, -1);
        int h = audio_play_sound(stream, 10, false);
        ASSERT_NE(h, -1);
        long long start = rt.frame();
        // Stops one frame short of the end, where the voice must still be playing and no event may
        // have come.
        step(c.frames - 1);
        EXPECT_TRUE(audio_is_playing(h));
        EXPECT_NEAR(audio_sound_get_track_position(h), (c.frames - 1) / 30.0, 1e-9);
        EXPECT_TRUE(listener->heard.empty());
        step();
        EXPECT_FALSE(audio_is_playing(h));
        ASSERT_EQ(listener->heard.size(), 1u);
        // The first step after the start runs the frame numbered start, so the last of 45 steps
        // runs start + 44.
        EXPECT_EQ(listener->heard[0].frame, start + c.frames - 1);
        EXPECT_EQ(listener->heard[0].data["handle"], h);
        EXPECT_EQ(listener->heard[0].data["asset"], stream);
        EXPECT_EQ(listener->heard[0].data["reason"], "finished");
        EXPECT_TRUE(audio_destroy_stream(stream));
        EXPECT_FALSE(audio_exists(stream));
    }
}

TEST_F(AudioFixture, StalledStreamStaysPlayingWithoutMoving) {
    int stream = audio_create_stream(ogg("line.ogg", 16000));  // 2 s, 60 frames
    int h = audio_play_sound(stream, 10, false);
    step(10);
    // A stalled voice still counts as playing, so waiting for it to end is not enough to notice
    // that it is stuck.
    audio.set_stalled(h, true);
    double stuck = audio_sound_get_track_position(h);
    step(40);
    EXPECT_TRUE(audio_is_playing(h));
    EXPECT_EQ(audio_sound_get_track_position(h), stuck);
    audio.set_stalled(h, false);
    // Ten of the 60 frames were played before the stall and the 40 stalled ones don't count, so 50
    // remain: 49 steps leave the voice playing and one more ends it.
    step(49);
    EXPECT_TRUE(audio_is_playing(h));
    step();
    EXPECT_FALSE(audio_is_playing(h));
}

TEST_F(AudioFixture, UnopenableFilesFailCleanly) {
    std::string damaged = ogg("damaged.ogg", 8000);
    audio.fail_open(damaged);
    std::string text = (dir / "text.ogg").string();
    std::ofstream(text) << "not a sound";
    // Three ways to fail: no such file, a valid file the device is told to refuse, and a file that
    // isn't Ogg at all.
    for (const std::string& path : {(dir / "missing.ogg").string(), damaged, text}) {
        SCOPED_TRACE(path);
        // Cleared in every round so that the path found in the log was put there by this round.
        rt.log().clear();
        EXPECT_EQ(audio_create_stream(path), -1);
        EXPECT_TRUE(rt.log().contains(path));
        // Registering a sound succeeds even when its file can't be opened; the failure shows up on
        // play, as -1.
        ASSERT_TRUE(audio_add_sound(3, "snd_broken", path));
        EXPECT_EQ(audio_play_sound(3, 10, false), -1);
    }
}

TEST_F(AudioFixture, GainFadeReachesItsTargetOnTime) {
    struct Case {
        double ms;
        int frames;  // steps until the target holds
    };
    audio_add_sound(10, "gc_wash_soapspray", ogg("spray.ogg", 80000));
    // A fade takes its time in frames of 33.3 ms, rounded up: 100 ms is 3 steps, 40 ms is 1.2 and
    // so 2, and 10 ms still needs 1. A time of 0 sets the gain at once, without a step.
    for (Case c : {Case{100, 3}, Case{40, 2}, Case{300, 9}, Case{10, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.ms);
        int h = audio_play_sound(10, 10, true);
        audio_sound_gain(h, 0, 0);
        audio_sound_gain(h, 0.8, c.ms);
        if (c.frames > 0) {
            step(c.frames - 1);
            EXPECT_LT(audio_sound_get_gain(h), 0.8);
            // With a single-step fade no step has run yet at this point, so the gain is still
            // exactly 0.
            if (c.frames > 1) {
                EXPECT_GT(audio_sound_get_gain(h), 0.0);
            }
            step();
        }
        EXPECT_DOUBLE_EQ(audio_sound_get_gain(h), 0.8);
        EXPECT_DOUBLE_EQ(audio.device_volume(h), 0.8);
        step(5);
        EXPECT_DOUBLE_EQ(audio_sound_get_gain(h), 0.8);
        audio_stop_sound(h);
    }
}

TEST_F(AudioFixture, NoSoundHandleDoesNothing) {
    // This voice is the witness: none of the calls on no_sound below may change its gain, pause it
    // or stop it.
    int h = audio_play_sound(audio_create_stream(ogg("line.ogg", 8000)), 10, true);
    audio_sound_gain(h, 0.5, 0);
    audio_stop_sound(no_sound);
    audio_pause_sound(no_sound);
    audio_resume_sound(no_sound);
    audio_sound_gain(no_sound, 0, 100);
    EXPECT_FALSE(audio_destroy_stream(no_sound));
    EXPECT_EQ(audio_play_sound(no_sound, 10, false), -1);
    EXPECT_FALSE(audio_is_playing(no_sound));
    EXPECT_FALSE(audio_is_paused(no_sound));
    EXPECT_FALSE(audio_exists(no_sound));
    EXPECT_EQ(audio_sound_get_gain(no_sound), 0);
    EXPECT_EQ(audio_sound_get_track_position(no_sound), 0);
    EXPECT_EQ(audio_sound_length(no_sound), 0);
    step(5);
    EXPECT_TRUE(audio_is_playing(h));
    EXPECT_FALSE(audio_is_paused(h));
    EXPECT_EQ(audio_sound_get_gain(h), 0.5);
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(AudioFixture, AssetsActOnEveryVoiceOfTheirs) {
    ASSERT_TRUE(audio_add_sound(646, "snd_menu_music", ogg("music.ogg", 80000)));
    EXPECT_EQ(audio_get_index("snd_menu_music"), 646);
    EXPECT_EQ(audio_get_name(646), "snd_menu_music");
    EXPECT_NEAR(audio_sound_length(646), 10.0, 1e-9);
    // Two voices of one asset. Calls given the asset index 646 act on both, while calls given a or
    // b concern one voice.
    int a = audio_play_sound(646, 1, true);
    int b = audio_play_sound(646, 1, false);
    EXPECT_EQ(audio_get_name(b), "snd_menu_music");

    audio_pause_all();
    step(10);
    // Paused voices still count as playing, but their position stays at 0 over the ten steps.
    EXPECT_TRUE(audio_is_playing(646));
    EXPECT_TRUE(audio_is_paused(a));
    EXPECT_EQ(audio_sound_get_track_position(a), 0);
    audio_resume_all();
    step(3);
    EXPECT_NEAR(audio_sound_get_track_position(b), 0.1, 1e-9);

    audio_sound_gain(646, 0.25, 0);
    EXPECT_EQ(audio_sound_get_gain(a), 0.25);
    EXPECT_EQ(audio_sound_get_gain(b), 0.25);
    audio_stop_sound(646);
    EXPECT_FALSE(audio_is_playing(a));
    EXPECT_FALSE(audio_is_playing(b));
    // The stop takes effect at once, as the checks above show, while its events are looked for
    // after one more step: one for each voice.
    step();
    ASSERT_EQ(listener->heard.size(), 2u);
    EXPECT_EQ(listener->heard[0].data["reason"], "stopped");
}

TEST_F(AudioFixture, LoopingVoiceWrapsAndNeverEnds) {
    int h = audio_play_sound(audio_create_stream(ogg("loop.ogg", 8000)), 10, true);  // 1 s
    step(40);
    EXPECT_TRUE(audio_is_playing(h));
    // 40 frames are 1.33 s of a 1 s sound, so the position has wrapped once and stands at 10
    // frames.
    EXPECT_NEAR(audio_sound_get_track_position(h), 10 / 30.0, 1e-9);
}

TEST_F(AudioFixture, HigherPriorityTakesTheOldestLowestVoice) {
    audio_add_sound(1, "snd_fx", ogg("fx.ogg", 80000));
    std::vector<int> handles;
    // Fills every voice the device has: number 5 at priority 1, the rest at 4. The test needs more
    // than five voices for that.
    for (int i = 0; i < SimulatedDevice::voices; ++i) {
        handles.push_back(audio_play_sound(1, i == 5 ? 1 : 4, false));
    }
    // Priority 0 is below everything playing and gets no voice. Priority 2 then takes the voice at
    // 1, and priority 10 takes the click, which has become the lowest.
    EXPECT_EQ(audio_play_sound(1, 0, false), -1);
    int click = audio_play_sound(1, 2, false);
    EXPECT_NE(click, -1);
    EXPECT_FALSE(audio_is_playing(handles[5]));
    EXPECT_NE(audio_play_sound(1, 10, false), -1);
    EXPECT_FALSE(audio_is_playing(click));
    // An equal priority is enough to take a voice. All are now at 4 or above, so the oldest one at
    // 4 goes, which is handles[0].
    EXPECT_NE(audio_play_sound(1, 4, false), -1);
    EXPECT_FALSE(audio_is_playing(handles[0]));
    EXPECT_TRUE(audio_is_playing(handles[1]));
}

TEST(AudioLink, OutlivesItsRuntimeAndKeepsEarlyLogLines) {
    SimulatedAudio audio;
    audio.log("audio: early line");
    {
        // The inner scope destroys this runtime while the device lives on. Lines logged while no
        // runtime is attached are kept and handed to the next one that attaches.
        Runtime rt({}, {.audio = &audio});
        audio.attach(rt);
        EXPECT_TRUE(rt.log().contains("audio: early line"));
    }
    audio.update();  // no runtime to report to any more
    audio.log("audio: later line");
    Runtime next({}, {.audio = &audio});
    audio.attach(next);
    EXPECT_TRUE(next.log().contains("audio: later line"));
}

}  // namespace
}  // namespace wy::test
