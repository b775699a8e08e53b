#pragma once
// Placeholder sounds: short synthesised tones, chimes, noises and spoken-like syllables,
// encoded as mono Ogg Vorbis at a low bit rate with a fixed stream serial, so the same input
// gives the same bytes.
#include <string>
#include <vector>

namespace wy::assets {

constexpr int sample_rate = 22050;

// Samples -1..1 of one sound of `style` ("chime", "click", "engine", "build", "loop",
// "music", "effect") lasting `seconds`, seeded by `seed`.
std::vector<float> synth_sound(const std::string& style, double seconds, const std::string& seed);

// A voice line: syllables whose count and pitch follow the line's name, in a voice of the
// language's own pitch; 1 to 3 seconds long.
std::vector<float> synth_voice(const std::string& line, const std::string& language);

// The Ogg Vorbis file of the samples; empty on failure.
std::string encode_ogg(const std::vector<float>& samples, const std::string& seed);

}  // namespace wy::assets
