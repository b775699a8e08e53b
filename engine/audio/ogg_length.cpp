/*
 * Opens the file with vorbisfile, takes its total sample count and rate, and closes it.
 */
#include "engine/audio/ogg_length.h"

#include <vorbis/vorbisfile.h>

namespace wy {

std::optional<OggLength> read_ogg_length(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
    std::optional<OggLength> out;
    ogg_int64_t samples = ov_pcm_total(&file, -1);
    const vorbis_info* info = ov_info(&file, -1);
    // ov_pcm_total answers a negative error code when the total can't be known.
    if (samples >= 0 && info && info->rate > 0) {
        out = OggLength{samples, static_cast<int>(info->rate)};
    }
    ov_clear(&file);
    return out;
}

}  // namespace wy
