#pragma once
// The Audio implementation shared by every backend: assets, streams, handles, priorities,
// pause, gain fades and end events, over a device that only runs voices. Its clock is the
// attached runtime's steps: each step moves the device one frame, steps the fades and reports
// the voices that ended.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"

namespace wy {

class VoiceMixer : public Audio {
public:
    // Id ranges: assets below first_stream, streams below first_handle, handles above.
    static constexpr int first_stream = 1 << 20;
    static constexpr int first_handle = 1 << 24;

    explicit VoiceMixer(std::unique_ptr<AudioDevice> device);
    ~VoiceMixer() override;
    VoiceMixer(const VoiceMixer&) = delete;
    VoiceMixer& operator=(const VoiceMixer&) = delete;

    void attach(Runtime& rt) override;
    // One frame of game time; the attached runtime calls it before each step's replies.
    void update();
    // A line for the attached runtime's log, kept until one is attached.
    void log(std::string_view line);

    bool add_asset(int number, const std::string& name, const std::string& path) override;
    int asset_index(const std::string& name) const override;
    std::string asset_name(int sound) const override;
    bool exists(int sound) const override;
    int create_stream(const std::string& path) override;
    bool destroy_stream(int stream) override;

    int play(int sound, int priority, bool loop) override;
    void stop(int sound) override;
    void stop_all() override;
    bool is_playing(int sound) const override;
    bool is_paused(int sound) const override;
    void pause(int sound) override;
    void resume(int sound) override;
    void pause_all() override;
    void resume_all() override;

    void set_gain(int sound, double gain, double ms) override;
    double gain(int sound) const override;
    double track_position(int sound) const override;
    double length(int sound) override;

protected:
    // The device voice a handle plays on; -1 when it plays no more.
    int voice_of(int handle) const;

private:
    struct Sound {
        std::string name, path;
        int clip = -1;  // opened on first use
    };
    struct Voice {
        int handle = no_sound;  // no_sound: the voice is free
        int sound = -1;
        int priority = 0;
        bool paused = false;
        double gain = 1;
        // A fade from `from` to `to` over `fade_ms`, `fade_frames` frames in.
        double from = 1, to = 1, fade_ms = 0;
        int fade_frames = 0;
    };
    struct RuntimeLink;

    Sound* find_sound(int sound);
    // The asset or stream a sound names: itself, or what a handle plays.
    int asset_of(int sound) const;
    bool open_clip(Sound& s);
    // The free voice to use, else the voice of the lowest priority not above `priority`
    // (the oldest among equals), else -1.
    int pick_voice(int priority) const;
    // Busy device voices: all of them, or those a sound names (a handle's one, every one of an
    // asset or stream).
    std::vector<int> busy_voices() const;
    std::vector<int> voices_named(int sound) const;
    template <class Pred>
    std::vector<int> voices_where(Pred pred) const;
    int newest_voice(int sound) const;
    int voice_count() const { return static_cast<int>(voices_.size()); }
    void stop_voices(const std::vector<int>& voices);
    void set_paused(const std::vector<int>& voices, bool paused);
    void end_voice(int v, const char* reason);
    Runtime* runtime() const;

    std::unique_ptr<AudioDevice> device_;
    std::map<int, Sound> sounds_;
    std::unordered_map<std::string, int> by_name_;
    std::vector<Voice> voices_;
    int next_stream_ = first_stream;
    int next_handle_ = first_handle;
    std::weak_ptr<RuntimeLink> link_;  // owned by the runtime's poller, so it ends with it
    std::vector<std::string> pending_log_;
};

}  // namespace wy
