#pragma once
// What a sound backend does: open clips from files and run a fixed set of voices on them.
// VoiceMixer keeps all the game-facing bookkeeping (handles, priorities, fades, events) and
// drives one of these: the simulated device in headless runs and tests, SDL2_mixer on a
// machine with sound.
#include <string>

namespace wy {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // A clip id, or -1 when the file can't be opened (error() says why).
    virtual int load(const std::string& path) = 0;
    virtual void unload(int clip) = 0;
    virtual double clip_length(int clip) const = 0;  // seconds
    virtual std::string error() const = 0;

    // Voices are numbered 0 to voice_count() - 1.
    virtual int voice_count() const = 0;
    // Starts the clip on a free voice; false when the device refuses.
    virtual bool start(int voice, int clip, bool loop, double volume) = 0;
    virtual void stop(int voice) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    virtual void set_volume(int voice, double volume) = 0;
    // True once a started voice has played to its end by itself.
    virtual bool finished(int voice) const = 0;
    virtual double position(int voice) const = 0;  // seconds into the clip

    // One game frame has passed.
    virtual void advance_frame() = 0;
};

}  // namespace wy
