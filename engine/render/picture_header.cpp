/*
 * Finds a picture's size from at most the first 64 KiB of the file, choosing the format by its
 * opening bytes and not by the file extension. An unreadable file, another format or a zero size
 * gives an empty result.
 */
#include "engine/render/picture_header.h"

#include <fstream>
#include <vector>

namespace wy {
namespace {

int be16(const unsigned char* p) { return (p[0] << 8) | p[1]; }
int be32(const unsigned char* p) { return (p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

}  // namespace

std::optional<std::pair<int, int>> read_picture_size(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> head(64 * 1024);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const unsigned char png_sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the 8-byte signature, the first chunk's length and type (8), then width and
    // height (4 each).
    if (head.size() >= 24 && std::equal(png_sig, png_sig + 8, head.begin())) {
        int w = be32(&head[16]), h = be32(&head[20]);
        if (w > 0 && h > 0) return std::pair{w, h};
        return std::nullopt;
    }
    if (head.size() >= 4 && head[0] == 0xFF && head[1] == 0xD8) {
        // Walk the JPEG segments to the first start-of-frame marker.
        std::size_t i = 2;
        while (i + 9 < head.size()) {
            if (head[i] != 0xFF) return std::nullopt;
            unsigned char marker = head[i + 1];
            bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                       marker != 0xCC;
            if (sof) {
                // After the marker (2 bytes) come the length (2) and the precision (1), then
                // height before width.
                int h = be16(&head[i + 5]), w = be16(&head[i + 7]);
                if (w > 0 && h > 0) return std::pair{w, h};
                return std::nullopt;
            }
            // The length counts its own two bytes but not the marker: a segment at 2 with length
            // 16 leads to 20.
            i += 2 + static_cast<std::size_t>(be16(&head[i + 2]));
        }
    }
    return std::nullopt;
}

}  // namespace wy
