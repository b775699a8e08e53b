/*
 * Forwards the game's free sound functions to the Audio object of the current runtime. Each
 * function fetches that object anew through one helper, which also ties it to the runtime before
 * the call goes on, so callers need no setup call first. No pointer is kept between calls, so a
 * change of current runtime takes effect at the next one.
 */
#include "engine/audio/audio_api.h"

#include "engine/runtime/runtime.h"

namespace wy {
namespace {

// The current runtime's audio, tied to that runtime's clock on first use.
Audio* audio() {
    Runtime& r = rt();
    Audio* a = r.audio();
    // Repeating this on every call is harmless, because attaching the same runtime again does
    // nothing. After a switch of runtime, this is where the clock and the events move over.
    if (a) a->attach(r);
    return a;
}

}  // namespace

bool audio_add_sound(int number, const std::string& name, const std::string& path) {
    Audio* a = audio();
    return a && a->add_asset(number, name, path);
}

int audio_get_index(const std::string& name) {
    Audio* a = audio();
    return a ? a->asset_index(name) : -1;
}

std::string audio_get_name(int sound) {
    Audio* a = audio();
    // The fallback is the same text a backend gives for an unknown sound, so the caller can't tell
    // the two cases apart.
    return a ? a->asset_name(sound) : "<undefined>";
}

bool audio_exists(int sound) {
    Audio* a = audio();
    return a && a->exists(sound);
}

int audio_create_stream(const std::string& path) {
    Audio* a = audio();
    return a ? a->create_stream(path) : -1;
}

bool audio_destroy_stream(int stream) {
    Audio* a = audio();
    return a && a->destroy_stream(stream);
}

int audio_play_sound(int sound, int priority, bool loop) {
    Audio* a = audio();
    return a ? a->play(sound, priority, loop) : no_sound;
}

void audio_stop_sound(int sound) {
    if (Audio* a = audio()) a->stop(sound);
}

void audio_stop_all() {
    if (Audio* a = audio()) a->stop_all();
}

bool audio_is_playing(int sound) {
    Audio* a = audio();
    return a && a->is_playing(sound);
}

bool audio_is_paused(int sound) {
    Audio* a = audio();
    return a && a->is_paused(sound);
}

void audio_pause_sound(int sound) {
    if (Audio* a = audio()) a->pause(sound);
}

void audio_resume_sound(int sound) {
    if (Audio* a = audio()) a->resume(sound);
}

void audio_pause_all() {
    if (Audio* a = audio()) a->pause_all();
}

void audio_resume_all() {
    if (Audio* a = audio()) a->resume_all();
}

void audio_sound_gain(int sound, double gain, double ms) {
    if (Audio* a = audio()) a->set_gain(sound, gain, ms);
}

double audio_sound_get_gain(int sound) {
    Audio* a = audio();
    return a ? a->gain(sound) : 0.0;
}

double audio_sound_get_track_position(int sound) {
    Audio* a = audio();
    return a ? a->track_position(sound) : 0.0;
}

double audio_sound_length(int sound) {
    Audio* a = audio();
    return a ? a->length(sound) : 0.0;
}

}  // namespace wy
