/*
 * Tries the SDL2_mixer device first and falls back to the simulated backend, so the caller owns a
 * non-null mixer in either case.
 */
#include "platform/audio/platform_audio.h"

#include "engine/audio/simulated_audio.h"
#include "platform/audio/sdl_mixer_device.h"

namespace wy {

std::unique_ptr<VoiceMixer> open_platform_audio() {
    std::string error;
    if (auto device = SdlMixerDevice::open(error)) {
        return std::make_unique<VoiceMixer>(std::move(device));
    }
    auto silent = std::make_unique<SimulatedAudio>();
    silent->log("audio: no sound device (" + error + "), playing silently");
    return silent;
}

}  // namespace wy
