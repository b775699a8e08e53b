#pragma once
// The sound interface the game sees. A "sound" is a numbered asset (registered with a name and
// a file), a stream made from an OGG file, or a playing sound's handle. Calls that take a sound
// act on the handle's voice, or on every voice of an asset or stream; queries on an asset answer
// for its newest voice. Handle -1 means "nothing plays": every call on it does nothing and every
// query answers "silent".
// Time is game frames: gains fade over milliseconds of game time, and the end of every voice
// (finished or stopped) reaches the instances as an AsyncKind::audio event with the keys
// "handle", "asset" and "reason" ("finished" or "stopped").
#include <string>

namespace wy {

class Runtime;

constexpr int no_sound = -1;

class Audio {
public:
    virtual ~Audio() = default;

    // Ties the audio clock to a runtime's steps and sends its events there. Calling it again
    // with the same runtime does nothing; another runtime takes over.
    virtual void attach(Runtime& rt) = 0;

    // --- Assets and streams ---
    // Registers asset `number` (0 and up); the file is opened when the asset first plays.
    virtual bool add_asset(int number, const std::string& name, const std::string& path) = 0;
    virtual int asset_index(const std::string& name) const = 0;  // -1 for an unknown name
    virtual std::string asset_name(int sound) const = 0;         // "<undefined>" if unknown
    virtual bool exists(int sound) const = 0;  // a registered asset, a live stream or a voice
    // Opens an OGG file as a stream asset; -1 when it can't be opened.
    virtual int create_stream(const std::string& path) = 0;
    // Stops the stream's voices and frees it; false when it is no stream.
    virtual bool destroy_stream(int stream) = 0;

    // --- Playing ---
    // Starts a voice; -1 when the sound can't play. A higher priority takes the voice of a lower
    // or equal one when all voices are busy.
    virtual int play(int sound, int priority, bool loop) = 0;
    virtual void stop(int sound) = 0;
    virtual void stop_all() = 0;
    virtual bool is_playing(int sound) const = 0;  // paused voices still count
    virtual bool is_paused(int sound) const = 0;
    virtual void pause(int sound) = 0;
    virtual void resume(int sound) = 0;
    virtual void pause_all() = 0;
    virtual void resume_all() = 0;

    // --- Gain and position ---
    // Gain 0-1, reached after `ms` milliseconds of game time (at once when ms <= 0).
    virtual void set_gain(int sound, double gain, double ms) = 0;
    virtual double gain(int sound) const = 0;            // 0 for no voice
    virtual double track_position(int sound) const = 0;  // seconds; 0 for no voice
    virtual double length(int sound) = 0;                // seconds; 0 when it can't be opened
};

}  // namespace wy
