#pragma once
// The sound device on SDL2_mixer: every clip is decoded whole into memory (voice lines and
// effects are short), each voice is a mixer channel, and a channel effect counts the bytes it
// has played, which gives the exact track position.
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"

struct Mix_Chunk;

namespace wy {

class SdlMixerDevice final : public AudioDevice {
public:
    static constexpr int channels = 32;

    // Opens the machine's sound output; null, with the reason in `error`, when there is none.
    static std::unique_ptr<SdlMixerDevice> open(std::string& error);
    ~SdlMixerDevice() override;
    SdlMixerDevice(const SdlMixerDevice&) = delete;
    SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

    int load(const std::string& path) override;
    void unload(int clip) override;
    double clip_length(int clip) const override;
    std::string error() const override { return error_; }

    int voice_count() const override { return channels; }
    bool start(int voice, int clip, bool loop, double volume) override;
    void stop(int voice) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void set_volume(int voice, double volume) override;
    bool finished(int voice) const override;
    double position(int voice) const override;
    void advance_frame() override {}  // real sound keeps its own time

private:
    struct Channel {
        std::atomic<std::uint64_t> bytes{0};  // written by the mixer's thread
        Mix_Chunk* chunk = nullptr;           // null: idle
        bool loop = false;
    };
    explicit SdlMixerDevice(int bytes_per_second);

    int bytes_per_second_;
    std::map<int, Mix_Chunk*> clips_;
    int next_clip_ = 0;
    std::array<Channel, channels> channels_;
    std::string error_;
};

}  // namespace wy
