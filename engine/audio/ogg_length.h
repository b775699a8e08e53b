#pragma once
// The length of an Ogg Vorbis file, read from its headers and last granule position without
// decoding the sound.
#include <cstdint>
#include <optional>
#include <string>

namespace wy {

struct OggLength {
    std::int64_t samples = 0;  // per channel
    int rate = 0;              // samples a second
    double seconds() const { return rate > 0 ? static_cast<double>(samples) / rate : 0.0; }
};

// Nothing when the file is missing or not Ogg Vorbis.
std::optional<OggLength> read_ogg_length(const std::string& path);

}  // namespace wy
