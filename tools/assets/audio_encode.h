#pragma once
// Placeholder sounds: short synthesised tones, chimes and noises, and the shaping of spoken
// voice lines, encoded as mono Ogg Vorbis at a low bit rate with a fixed stream serial, so the same
// input gives the same bytes.
#include <string>
#include <vector>

namespace wy::assets {

constexpr int sample_rate = 22050;

// Samples -1..1 of one sound of `style` ("chime", "click", "engine", "build", "loop",
// "music", "effect") lasting `seconds`, seeded by `seed`.
std::vector<float> synth_sound(const std::string& style, double seconds, const std::string& seed);

// A spoken line made ready to play: quiet ends trimmed to a short pause, faded, peak 0.7.
std::vector<float> shape_voice(std::vector<float> speech);

// The Ogg Vorbis file of the samples; empty on failure.
std::string encode_ogg(const std::vector<float>& samples, const std::string& seed);

}  // namespace wy::assets
