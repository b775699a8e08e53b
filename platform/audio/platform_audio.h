#pragma once
// The game's audio on a real machine: SDL2_mixer when a sound device opens, else the simulated
// backend (silent, with the same timing), with a log line saying why.
#include <memory>

#include "engine/audio/voice_mixer.h"

namespace wy {

std::unique_ptr<VoiceMixer> open_platform_audio();

}  // namespace wy
