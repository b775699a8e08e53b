/*
 * Plays clips by counting frames instead of making sound. Loading a clip reads just its sample
 * count and rate; a started voice points at that clip, and each advance_frame adds one to its
 * count, from which its end and position are worked out. SimulatedAudio puts the mixer on top and
 * translates handles into device voices for the test controls.
 */
#include "engine/audio/simulated_audio.h"

#include "engine/audio/ogg_length.h"
#include "engine/runtime/runtime.h"

namespace wy {

SimulatedDevice::SimulatedDevice() : voices_(voices) {}

int SimulatedDevice::load(const std::string& path) {
    if (failing_.count(path)) {
        error_ = "the file is damaged";
        return -1;
    }
    auto length = read_ogg_length(path);
    if (!length) {
        error_ = "no Ogg Vorbis file there";
        return -1;
    }
    clips_[next_clip_] = Clip{length->samples, length->rate};
    return next_clip_++;
}

void SimulatedDevice::unload(int clip) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return;
    for (Voice& v : voices_) {
        // Voices point into the map, so those on this clip go idle before the erase leaves them
        // dangling.
        if (v.clip == &it->second) v = Voice{};
    }
    clips_.erase(it);
}

double SimulatedDevice::clip_length(int clip) const {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return 0;
    return static_cast<double>(it->second.samples) / it->second.rate;
}

bool SimulatedDevice::start(int voice, int clip, bool loop, double volume) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) {
        error_ = "no such clip";
        return false;
    }
    voices_[voice] = Voice{&it->second, loop, false, false, 0, volume};
    return true;
}

void SimulatedDevice::stop(int voice) { voices_[voice] = Voice{}; }
void SimulatedDevice::pause(int voice) { voices_[voice].paused = true; }
void SimulatedDevice::resume(int voice) { voices_[voice].paused = false; }
void SimulatedDevice::set_volume(int voice, double volume) { voices_[voice].volume = volume; }
void SimulatedDevice::set_stalled(int voice, bool stalled) { voices_[voice].stalled = stalled; }

double SimulatedDevice::volume(int voice) const {
    // An idle voice's record still holds the default volume of 1, so the clip decides whether it
    // counts.
    return voices_[voice].clip ? voices_[voice].volume : 0.0;
}

// Exact in whole numbers: frames / fps >= samples / rate.
bool SimulatedDevice::at_end(const Voice& v) const {
    // At 30 frames a second, 44100 samples at rate 44100 end on frame 30: 30 x 44100 equals 44100
    // x 30, while frame 29 falls short.
    return v.frames * v.clip->rate >= v.clip->samples * Runtime::fps;
}

bool SimulatedDevice::finished(int voice) const {
    const Voice& v = voices_[voice];
    return v.clip && !v.loop && at_end(v);
}

double SimulatedDevice::position(int voice) const {
    const Voice& v = voices_[voice];
    if (!v.clip) return 0;
    std::int64_t played = v.frames * v.clip->rate;  // in samples x fps
    std::int64_t whole = v.clip->samples * Runtime::fps;
    // An empty clip would make the remainder below divide by zero.
    if (whole == 0) return 0;
    // A loop wraps and a single play stays at its end: 50 frames into a looped clip of 45 frames
    // is frame 5 again.
    played = v.loop ? played % whole : std::min(played, whole);
    return static_cast<double>(played) / (static_cast<double>(v.clip->rate) * Runtime::fps);
}

void SimulatedDevice::advance_frame() {
    for (Voice& v : voices_) {
        if (v.clip && !v.paused && !v.stalled && (v.loop || !at_end(v))) ++v.frames;
    }
}

SimulatedAudio::SimulatedAudio() : SimulatedAudio(new SimulatedDevice) {}

// The base owns the device and is destroyed after this class's members, so the reference stays
// valid throughout.
SimulatedAudio::SimulatedAudio(SimulatedDevice* device)
    : VoiceMixer(std::unique_ptr<AudioDevice>(device)), device_(*device) {}

void SimulatedAudio::set_stalled(int handle, bool stalled) {
    int v = voice_of(handle);
    if (v >= 0) device_.set_stalled(v, stalled);
}

double SimulatedAudio::device_volume(int handle) const {
    int v = voice_of(handle);
    return v < 0 ? 0.0 : device_.volume(v);
}

}  // namespace wy
