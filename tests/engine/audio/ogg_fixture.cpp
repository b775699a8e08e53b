/*
 * Encodes a sine tone to Ogg Vorbis with libvorbisenc, so that tests get real files of a chosen
 * length. write_ogg opens the file, builds an Encoder on it and feeds it the tone in chunks.
 * Encoder writes the stream headers when it is constructed, and each feed turns samples into
 * packets, packets into pages and pages into bytes. A last feed of zero samples has to follow the
 * tone, because it closes the stream.
 */
#include "tests/engine/audio/ogg_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace wy::test {
namespace {

struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Borrowed: the caller opens and closes the file, which must stay open as long as the encoder
    // writes.
    std::FILE* out;

    Encoder(std::FILE* file, int rate) : out(file) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 1, rate, 0.1f) != 0) {
            // A constructor that throws gets no destructor call, so what was set up so far is
            // released by hand.
            vorbis_info_clear(&info);
            throw std::runtime_error("vorbis encoder refused the rate");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, 1);
        ogg_packet id, comments, codebooks;
        // Vorbis needs these three header packets, in this order, before any audio.
        vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream, &id);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        // Flushing forces the headers out even though they don't fill a page, so the audio begins
        // on a page of its own, as the format requires.
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0) write(page);
    }
    ~Encoder() {
        // Released in the reverse order of set-up, since the block and the dsp state depend on
        // what was initialised before them.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    void write(const ogg_page& page) {
        std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out);
        std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out);
    }
    // Hands `n` samples (0: the end of the stream) to the encoder and writes what comes out.
    void feed(const float* samples, int n) {
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, n);
            for (int i = 0; i < n; ++i) buffer[0][i] = samples[i];
        }
        // A count of 0 tells the library that the input has ended. It then marks the last packet
        // and sets the final position to the true sample count, which makes the length exact.
        vorbis_analysis_wrote(&dsp, n);
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) write(page);
            }
        }
        // Full pages went out above; whatever is still waiting in a partly filled page must be
        // forced out.
        if (n == 0) {
            while (ogg_stream_flush(&stream, &page) != 0) write(page);
        }
    }
};

}  // namespace

void write_ogg(const std::string& path, std::int64_t samples, int rate) {
    // Declared before the encoder, so it is closed after it, and also when the encoder's
    // constructor throws.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         &std::fclose);
    if (!file) throw std::runtime_error("can't write " + path);
    Encoder encoder(file.get(), rate);
    constexpr int chunk = 1024;
    float tone[chunk];
    for (std::int64_t done = 0; done < samples;) {
        // The last chunk may be short: 12345 samples are 12 chunks of 1024 and one of 57.
        int n = static_cast<int>(std::min<std::int64_t>(chunk, samples - done));
        // The phase counts from the start of the file, not of the chunk, so the tone runs on
        // without a jump.
        for (int i = 0; i < n; ++i) tone[i] = 0.1f * std::sin(0.05f * static_cast<float>(done + i));
        encoder.feed(tone, n);
        done += n;
    }
    encoder.feed(nullptr, 0);
}

}  // namespace wy::test
