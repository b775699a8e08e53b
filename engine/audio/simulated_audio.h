#pragma once
// The sound backend of headless runs and tests: no sound comes out, but every voice keeps time
// in game frames (30 a second) against the real length of its OGG file, so sounds end on the
// frame they would end on a machine with sound. Tests can make a voice stall (it stays
// "playing" while its position stops) or a file fail to open.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/voice_mixer.h"

namespace wy {

class SimulatedDevice final : public AudioDevice {
public:
    static constexpr int voices = 32;

    SimulatedDevice();

    int load(const std::string& path) override;
    void unload(int clip) override;
    double clip_length(int clip) const override;
    std::string error() const override { return error_; }

    int voice_count() const override { return voices; }
    bool start(int voice, int clip, bool loop, double volume) override;
    void stop(int voice) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void set_volume(int voice, double volume) override;
    bool finished(int voice) const override;
    double position(int voice) const override;
    void advance_frame() override;

    void set_stalled(int voice, bool stalled);
    void fail_open(const std::string& path) { failing_.insert(path); }
    double volume(int voice) const;

private:
    struct Clip {
        std::int64_t samples = 0;
        int rate = 1;
    };
    struct Voice {
        const Clip* clip = nullptr;  // null: idle
        bool loop = false, paused = false, stalled = false;
        std::int64_t frames = 0;  // frames played
        double volume = 1;
    };
    bool at_end(const Voice& v) const;

    std::map<int, Clip> clips_;
    int next_clip_ = 0;
    std::vector<Voice> voices_;
    std::set<std::string> failing_;
    std::string error_;
};

class SimulatedAudio final : public VoiceMixer {
public:
    SimulatedAudio();

    // A stalled voice keeps playing without its position moving, until stopped or released.
    void set_stalled(int handle, bool stalled);
    // Every later attempt to open the file fails, as with a damaged file.
    void fail_open(const std::string& path) { device_.fail_open(path); }
    // The volume the device plays a voice at now; 0 for no voice.
    double device_volume(int handle) const;

private:
    explicit SimulatedAudio(SimulatedDevice* device);  // adopts it
    SimulatedDevice& device_;
};

}  // namespace wy
