/*
 * Plays decoded clips on SDL2_mixer channels, with the voice number used directly as the channel
 * number. open() starts the library and measures the output's byte rate, load() hands out clip
 * ids, and start() ties a clip to a channel with a byte counter attached. position() and
 * clip_length() turn bytes into seconds with that one rate. The mixer's thread touches the atomic
 * counter, while the other channel fields are left to the calling side.
 */
#include "platform/audio/sdl_mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace wy {
namespace {

// A channel effect that leaves the sound as it is and counts the bytes going through.
void count_bytes(int, void*, int len, void* counter) {
    // Relaxed order is enough, since the number stands alone and guards no other data.
    static_cast<std::atomic<std::uint64_t>*>(counter)->fetch_add(static_cast<std::uint64_t>(len),
                                                                 std::memory_order_relaxed);
}

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64; values outside are clamped.
int mix_volume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerDevice> SdlMixerDevice::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0 ||
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The message is read before the shutdown calls can replace it. No device object exists
        // yet, so its destructor cannot do this cleanup.
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channels);
    // The opened output may differ from the request, so its real format is asked for. At 44100 Hz,
    // stereo and 16 bits it is 44100 * 2 * 2 = 176400 bytes a second.
    int rate = 0, outputs = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &outputs);
    int bytes_per_second = rate * outputs * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    return std::unique_ptr<SdlMixerDevice>(new SdlMixerDevice(std::max(1, bytes_per_second)));
}

SdlMixerDevice::SdlMixerDevice(int bytes_per_second) : bytes_per_second_(bytes_per_second) {}

SdlMixerDevice::~SdlMixerDevice() {
    // Channels stop before their chunks are freed, and the library closes in the reverse order of
    // open().
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : clips_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerDevice::load(const std::string& path) {
    // Mix_LoadWAV converts the clip to the output format, which is why its length can be compared
    // with the counted bytes. Ids only count up, so an unloaded id is not handed out again.
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        error_ = Mix_GetError();
        return -1;
    }
    clips_[next_clip_] = chunk;
    return next_clip_++;
}

void SdlMixerDevice::unload(int clip) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return;
    // A channel still holding the chunk would read freed memory, so each such voice is stopped
    // first.
    for (int v = 0; v < channels; ++v) {
        if (channels_[v].chunk == it->second) stop(v);
    }
    Mix_FreeChunk(it->second);
    clips_.erase(it);
}

double SdlMixerDevice::clip_length(int clip) const {
    auto it = clips_.find(clip);
    return it == clips_.end() ? 0.0 : static_cast<double>(it->second->alen) / bytes_per_second_;
}

bool SdlMixerDevice::start(int voice, int clip, bool loop, double volume) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) {
        error_ = "no such clip";
        return false;
    }
    Channel& ch = channels_[voice];
    // The old sound must halt before the counter is cleared, or its last bytes could count toward
    // the new clip.
    Mix_HaltChannel(voice);
    ch.bytes = 0;
    Mix_UnregisterAllEffects(voice);
    // Without the byte count the position would never move, and the voice would look stalled.
    if (Mix_RegisterEffect(voice, count_bytes, nullptr, &ch.bytes) == 0) {
        error_ = Mix_GetError();
        return false;
    }
    Mix_Volume(voice, mix_volume(volume));
    if (Mix_PlayChannel(voice, it->second, loop ? -1 : 0) < 0) {
        error_ = Mix_GetError();
        Mix_UnregisterAllEffects(voice);
        return false;
    }
    ch.chunk = it->second;
    ch.loop = loop;
    return true;
}

void SdlMixerDevice::stop(int voice) {
    Mix_HaltChannel(voice);
    channels_[voice].chunk = nullptr;
}

void SdlMixerDevice::pause(int voice) { Mix_Pause(voice); }
void SdlMixerDevice::resume(int voice) { Mix_Resume(voice); }
void SdlMixerDevice::set_volume(int voice, double volume) { Mix_Volume(voice, mix_volume(volume)); }

bool SdlMixerDevice::finished(int voice) const {
    const Channel& ch = channels_[voice];
    // A stopped voice has no chunk and so does not report as finished; a paused one still counts
    // as playing.
    return ch.chunk && !ch.loop && Mix_Playing(voice) == 0;
}

double SdlMixerDevice::position(int voice) const {
    const Channel& ch = channels_[voice];
    if (!ch.chunk || ch.chunk->alen == 0) return 0;
    std::uint64_t bytes = ch.bytes.load(std::memory_order_relaxed);
    // With a clip of 1000 bytes and 2300 counted, a looping voice is at byte 300 and a single play
    // stays at 1000. The zero-length test above also keeps the remainder from dividing by zero.
    bytes = ch.loop ? bytes % ch.chunk->alen : std::min<std::uint64_t>(bytes, ch.chunk->alen);
    return static_cast<double>(bytes) / bytes_per_second_;
}

}  // namespace wy
