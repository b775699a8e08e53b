/*
 * Builds mono sound as float samples by adding decaying tones and filtered noise into one buffer,
 * then packs such samples into an Ogg Vorbis stream held in a string. Synthesised and spoken
 * sounds both finish with a fade and then a scaling to the same peak. The seed drives the random
 * choices of the synthesis and the stream's serial number, so nothing here depends on the clock or
 * on shared state.
 */
#include "tools/assets/audio_encode.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

#include "tools/assets/random.h"

namespace wy::assets {
namespace {

constexpr double pi = 3.14159265358979323846;
constexpr float quality = -0.1f;  // the lowest Vorbis quality: about 30 kbit/s mono

std::size_t samples_of(double seconds) { return static_cast<std::size_t>(seconds * sample_rate); }

// Short fades at both ends so no sound clicks.
void fade_ends(std::vector<float>& s) {
    // The quarter limit keeps the two fades apart in a very short sound. At 22050 samples a second
    // 0.01 s gives 220 samples; a sound of 400 samples fades over 100 at either end.
    const std::size_t n = std::min<std::size_t>(s.size() / 4, samples_of(0.01));
    for (std::size_t i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / n;
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

void add_tone(std::vector<float>& s, double start, double length, double freq, double gain,
              double decay, double harmonics = 2) {
    const std::size_t from = samples_of(start), n = samples_of(length);
    // A tone that runs past the buffer is cut off here, so callers may pass the full length even
    // for a late start.
    for (std::size_t i = 0; i < n && from + i < s.size(); ++i) {
        double t = double(i) / sample_rate;
        // The second factor is a 5 ms attack: it climbs from 0 to 1 at t = 0.005, which avoids a
        // click where a tone starts in the middle of a sound.
        double env = std::exp(-decay * t) * std::min(1.0, t * 200);
        double v = 0;
        for (int h = 1; h <= harmonics; ++h) v += std::sin(2 * pi * freq * h * t) / (h * h);
        s[from + i] += static_cast<float>(gain * env * v);
    }
}

void add_noise(std::vector<float>& s, double start, double length, double gain, double decay,
               Random& rng, double smooth) {
    const std::size_t from = samples_of(start), n = samples_of(length);
    double low = 0;
    for (std::size_t i = 0; i < n && from + i < s.size(); ++i) {
        double t = double(i) / sample_rate;
        // A one-pole low-pass filter: the value moves a share `smooth` of the way to a new random
        // sample. At 0.05 the noise is a dull rumble, at 0.3 much brighter.
        low += (rng.uniform(-1, 1) - low) * smooth;
        s[from + i] += static_cast<float>(gain * std::exp(-decay * t) * low);
    }
}

void normalise(std::vector<float>& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    // Silence has no peak to scale by, so it is left alone instead of being divided by zero.
    if (m > 0) {
        for (float& v : s) v *= peak / m;
    }
}

}  // namespace

std::vector<float> synth_sound(const std::string& style, double seconds, const std::string& seed) {
    Random rng(seed);
    std::vector<float> s(samples_of(seconds), 0.0f);
    // Drawn before the style is looked at, even for styles that don't use it. The order of draws
    // is part of the result: another draw ahead of this one would change the sounds made from
    // existing seeds.
    const double base = rng.uniform(330, 880);
    if (style == "click") {
        add_tone(s, 0, seconds, 1800, 0.8, 60, 1);
    } else if (style == "chime") {
        for (int i = 0; i < 3; ++i)
            add_tone(s, i * seconds / 4, seconds, base * (1 + 0.25 * i), 0.5, 5);
    } else if (style == "engine") {
        // A low rumble that rises as the engine starts.
        const double f0 = rng.uniform(45, 80);
        for (std::size_t i = 0; i < s.size(); ++i) {
            double t = double(i) / sample_rate;
            // The phase is f * t with f itself rising, so the pitch heard climbs faster than f:
            // its slope is f0 * (1 + 1.2 * t / seconds), which ends at 2.2 times f0.
            double f = f0 * (1 + 0.6 * t / seconds);
            double saw = std::fmod(f * t, 1.0) * 2 - 1;
            s[i] = static_cast<float>(0.5 * saw * (0.6 + 0.4 * std::sin(2 * pi * 9 * t)));
        }
        add_noise(s, 0, seconds, 0.2, 1, rng, 0.05);
    } else if (style == "build") {
        add_noise(s, 0, seconds, 0.7, 8, rng, 0.3);
        add_tone(s, 0, seconds, base / 2, 0.5, 6);
    } else if (style == "loop") {
        add_noise(s, 0, seconds, 0.6, 0, rng, 0.15);
    } else if (style == "music") {
        static const double steps[] = {1, 1.25, 1.5, 2, 1.5, 1.25};
        const double beat = 0.25;
        for (int i = 0; i * beat < seconds; ++i) {
            // A note lasts two beats, so it still rings under the one that follows it.
            add_tone(s, i * beat, beat * 2, base / 2 * steps[i % 6], 0.35, 4);
        }
    } else {
        add_tone(s, 0, seconds, base, 0.6, 8);
        add_tone(s, seconds / 3, seconds, base * 1.5, 0.4, 8);
    }
    // Fading comes first, so the peak is measured on the samples that are kept and ends at exactly
    // 0.7 of full scale.
    fade_ends(s);
    normalise(s, 0.7f);
    return s;
}

std::vector<float> shape_voice(std::vector<float> s) {
    constexpr float quiet = 0.01f;
    auto loud = [](float v) { return std::fabs(v) > quiet; };
    const auto first = std::find_if(s.begin(), s.end(), loud);
    // base() of the reverse iterator points one past the last loud sample, which makes [first,
    // last) the spoken part. With nothing loud, first is the end and last the beginning, and the
    // result is empty.
    const auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    if (first >= last) return {};
    // A little room before and after the words.
    const std::size_t pad = samples_of(0.08);
    std::vector<float> out(pad, 0.0f);
    out.insert(out.end(), first, last);
    out.insert(out.end(), pad, 0.0f);
    fade_ends(out);
    normalise(out, 0.7f);
    return out;
}

std::string encode_ogg(const std::vector<float>& samples, const std::string& seed) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, sample_rate, quality) != 0) {
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The mask keeps the serial within 31 bits, so the conversion to int cannot turn it negative.
    ogg_stream_init(&stream, static_cast<int>(Random(seed).next() & 0x7fffffff));

    std::string out;
    ogg_page page;
    ogg_packet packet;
    auto write_page = [&] {
        out.append(reinterpret_cast<const char*>(page.header),
                   static_cast<std::size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body),
                   static_cast<std::size_t>(page.body_len));
    };
    {
        ogg_packet head, head_comment, head_code;
        vorbis_analysis_headerout(&dsp, &comment, &head, &head_comment, &head_code);
        ogg_stream_packetin(&stream, &head);
        ogg_stream_packetin(&stream, &head_comment);
        // The three headers are flushed to pages of their own, because Ogg Vorbis requires the
        // audio to begin on a fresh page.
        ogg_stream_packetin(&stream, &head_code);
        while (ogg_stream_flush(&stream, &page)) write_page();
    }
    constexpr std::size_t chunk = 1024;
    for (std::size_t at = 0;;) {
        const std::size_t n = std::min(chunk, samples.size() - at);
        if (n == 0) {
            // Writing zero samples tells the encoder that the input has ended. The drain loop
            // below must still run once after it, to collect the last blocks, which is why the
            // exit test stands at the bottom.
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), n, buffer[0]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            at += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) write_page();
            }
        }
        if (n == 0) break;
    }
    while (ogg_stream_flush(&stream, &page)) write_page();
    // Cleared in reverse order of set-up, since the block refers to the dsp state and that in turn
    // to the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace wy::assets
