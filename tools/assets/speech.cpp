#include "tools/assets/speech.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <stdexcept>

#include "tools/assets/audio_encode.h"

namespace wy::assets {
namespace {

constexpr int words_per_minute = 135;  // slow enough for small children
constexpr int base_pitch = 60;         // 0-100; a little above the voice's default

std::mutex& library_mutex() {
    static std::mutex m;
    return m;
}

int collect(short* wav, int count, espeak_EVENT* events) {
    if (wav && events && events->user_data) {
        auto* out = static_cast<std::vector<float>*>(events->user_data);
        for (int i = 0; i < count; ++i) out->push_back(static_cast<float>(wav[i]) / 32768.0f);
    }
    return 0;
}

// Starts the library once; its output rate must be ours, since nothing resamples.
void initialise() {
    static const bool ready = [] {
        const int rate =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate != sample_rate) return false;
        espeak_SetSynthCallback(collect);
        // The first reading after start differs slightly from later ones; read once so every
        // line comes out the same whenever it is made.
        const char warm[] = "a";
        espeak_Synth(warm, sizeof warm, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
        espeak_Synchronize();
        return true;
    }();
    if (!ready) throw std::runtime_error("espeak-ng does not start at the asset sample rate");
}

}  // namespace

std::vector<float> speak(const std::string& text, const std::string& voice) {
    std::lock_guard lock(library_mutex());
    initialise();
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
        throw std::runtime_error("espeak-ng has no voice '" + voice + "'");
    }
    espeak_SetParameter(espeakRATE, words_per_minute, 0);
    espeak_SetParameter(espeakPITCH, base_pitch, 0);
    std::vector<float> samples;
    if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &samples) != EE_OK ||
        espeak_Synchronize() != EE_OK) {
        throw std::runtime_error("espeak-ng cannot read '" + text + "'");
    }
    return samples;
}

std::string speech_version() {
    std::lock_guard lock(library_mutex());
    const char* path = nullptr;
    const char* version = espeak_Info(&path);
    return version ? version : "";
}

}  // namespace wy::assets
