/*
 * Plays short generated Ogg files through the SDL mixer device and through the platform audio
 * built on it. The fixture selects the driver before a test opens a device and keeps the sound
 * files in a directory of its own. Playback runs in real time, so the tests poll for a condition
 * instead of counting frames. The last two tests attach the audio to a Runtime, once with a
 * working driver and once with one that cannot open.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/simulated_audio.h"
#include "engine/runtime/runtime.h"
#include "platform/audio/platform_audio.h"
#include "platform/audio/sdl_mixer_device.h"
#include "tests/engine/audio/ogg_fixture.h"

namespace wy::test {
namespace {

namespace fs = std::filesystem;

// These run on SDL's dummy sound driver, which plays in real time without any output.
struct SdlAudioFixture : ::testing::Test {
    SdlAudioFixture() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The directory carries the test's name, so tests running side by side do not delete each
        // other's files.
        dir = fs::temp_directory_path() /
              ("wy_sdl_audio_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir);
    }
    ~SdlAudioFixture() override { fs::remove_all(dir); }

    std::string ogg(const std::string& name, std::int64_t samples) {
        std::string path = (dir / name).string();
        write_ogg(path, samples);
        return path;
    }
    // Waits in real time, up to a limit, until the condition holds.
    static bool wait_for(const std::function<bool()>& cond, int limit_ms = 3000) {
        // Only the sleeps are counted, so the real wait can be longer than limit_ms.
        for (int waited = 0; waited < limit_ms; waited += 10) {
            if (cond()) return true;
            SDL_Delay(10);
        }
        // One last look catches a condition that came true during the final sleep.
        return cond();
    }

    fs::path dir;
};

TEST_F(SdlAudioFixture, VoicePlaysToItsEndAndReportsIt) {
    std::string error;
    auto device = SdlMixerDevice::open(error);
    ASSERT_TRUE(device) << error;
    int clip = device->load(ogg("line.ogg", 2000));  // 0.25 s at 8000 a second
    ASSERT_GE(clip, 0) << device->error();
    EXPECT_NEAR(device->clip_length(clip), 0.25, 0.01);
    ASSERT_TRUE(device->start(3, clip, false, 0.5));
    EXPECT_FALSE(device->finished(3));
    EXPECT_TRUE(wait_for([&] { return device->position(3) > 0.05; }));
    EXPECT_TRUE(wait_for([&] { return device->finished(3); }));
    // A finished voice reports the clip's full length and does not jump back to 0.
    EXPECT_NEAR(device->position(3), 0.25, 0.01);
}

TEST_F(SdlAudioFixture, PausedVoiceHoldsItsPosition) {
    std::string error;
    auto device = SdlMixerDevice::open(error);
    ASSERT_TRUE(device) << error;
    // The clip loops, so the voice cannot end by itself during the pause check.
    int clip = device->load(ogg("loop.ogg", 4000));
    ASSERT_TRUE(device->start(0, clip, true, 1.0));
    ASSERT_TRUE(wait_for([&] { return device->position(0) > 0.05; }));
    device->pause(0);
    double held = device->position(0);
    SDL_Delay(200);
    EXPECT_EQ(device->position(0), held);
    EXPECT_FALSE(device->finished(0));
    device->resume(0);
    // The test asks for a different position, not a larger one, because the loop may have wrapped
    // back to the start.
    EXPECT_TRUE(wait_for([&] { return device->position(0) != held; }));
}

TEST_F(SdlAudioFixture, MissingFileIsRefused) {
    std::string error;
    auto device = SdlMixerDevice::open(error);
    ASSERT_TRUE(device) << error;
    EXPECT_EQ(device->load((dir / "missing.ogg").string()), -1);
    EXPECT_FALSE(device->error().empty());
}

TEST_F(SdlAudioFixture, StreamEndsThroughTheMixerOnRealSound) {
    auto audio = open_platform_audio();
    // A fallback to the simulated audio would make the rest of the test meaningless, so it stops
    // here.
    ASSERT_EQ(dynamic_cast<SimulatedAudio*>(audio.get()), nullptr);
    Runtime rt({}, {.audio = audio.get()});
    audio->attach(rt);
    int h = audio->play(audio->create_stream(ogg("line.ogg", 2000)), 10, false);
    ASSERT_NE(h, -1);
    // The condition also steps the runtime, so frames go on while the real sound plays out.
    EXPECT_TRUE(wait_for([&] {
        rt.step();
        return !audio->is_playing(h);
    }));
}

TEST(PlatformAudio, WithoutASoundDeviceFallsBackToSilence) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    auto audio = open_platform_audio();
    // The driver name is process-wide and must not reach tests that run later.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(dynamic_cast<SimulatedAudio*>(audio.get()), nullptr);
    Runtime rt({}, {.audio = audio.get()});
    audio->attach(rt);
    // The audio was opened before this Runtime existed, so the message can reach its log only from
    // attach onwards.
    EXPECT_TRUE(rt.log().contains("audio: no sound device"));
}

}  // namespace
}  // namespace wy::test
