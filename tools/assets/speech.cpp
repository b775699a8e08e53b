/*
 * Turns text into float samples by running espeak-ng in a forked child and reading its raw 16-bit
 * output back over a pipe. The parent starts the library once, forks, drains the pipe until the
 * child closes it, then collects the exit status. That status decides between an exception and the
 * conversion of the bytes to floats. The child sets voice, rate and pitch, synthesises into a
 * vector and ends with a ChildExit code.
 */
#include "tools/assets/speech.h"

#include <espeak-ng/speak_lib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include "engine/files/fs.h"
#include "tools/assets/audio_encode.h"

namespace wy::assets {
namespace {

constexpr int words_per_minute = 135;  // slow enough for small children
constexpr int base_pitch = 60;         // 0-100; a little above the voice's default

// How a reading child ends.
enum ChildExit { read_ok = 0, no_voice = 2, cannot_read = 3, cannot_send = 4 };

// The library calls this with each block of samples during espeak_Synth; the vector to fill
// arrives as user_data. A null wav marks the end of the reading, and returning 0 asks for more.
int collect(short* wav, int count, espeak_EVENT* events) {
    if (wav && events && events->user_data) {
        auto* out = static_cast<std::vector<short>*>(events->user_data);
        out->insert(out->end(), wav, wav + count);
    }
    return 0;
}

// Starts the library once in this process and never reads with it here, so every child
// forked afterwards begins from the same state. Its output rate must be ours, since nothing
// resamples.
void initialise() {
    // The lambda returns normally even when the start fails, so the failure is remembered: later
    // calls don't try again but throw below.
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        const int rate =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        // espeak_Initialize returns the output rate, or a negative value on failure, so this one
        // comparison catches both a failed start and a foreign rate.
        ready = rate == sample_rate;
        if (ready) espeak_SetSynthCallback(collect);
    });
    if (!ready) throw std::runtime_error("espeak-ng does not start at the asset sample rate");
}

// The child's whole life: read the text, send the samples, end without running any of the
// parent's exit handlers.
[[noreturn]] void read_in_child(int fd, const std::string& text, const std::string& voice) {
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) ::_exit(no_voice);
    espeak_SetParameter(espeakRATE, words_per_minute, 0);
    espeak_SetParameter(espeakPITCH, base_pitch, 0);
    std::vector<short> samples;
    // The size counts the closing zero byte, and the vector's address is the user_data that
    // collect() gets back.
    if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &samples) != EE_OK ||
        espeak_Synchronize() != EE_OK) {
        ::_exit(cannot_read);
    }
    const bool sent = files::write_all(fd, reinterpret_cast<const char*>(samples.data()),
                                       samples.size() * sizeof(short));
    ::_exit(sent ? read_ok : cannot_send);
}

}  // namespace

std::vector<float> speak(const std::string& text, const std::string& voice) {
    // Must come before the fork, since the child inherits the started library and its callback.
    initialise();
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) throw std::runtime_error("espeak-ng: no pipe for a reading");
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        throw std::runtime_error("espeak-ng: cannot start a reading");
    }
    if (child == 0) {
        ::close(pipe_fds[0]);
        read_in_child(pipe_fds[1], text, voice);
    }
    ::close(pipe_fds[1]);
    std::string bytes;
    char chunk[1 << 15];
    // Drain the pipe before waiting: a pipe holds a limited amount, so a child with a long reading
    // would block in its write while the parent blocked in waitpid. The end of the data shows up
    // because the parent has closed its own copy of the write end.
    for (;;) {
        const ssize_t n = ::read(pipe_fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(pipe_fds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal has no exit status; -1 matches no ChildExit value and so ends in
    // the general error below.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == no_voice) throw std::runtime_error("espeak-ng has no voice '" + voice + "'");
    if (code != read_ok || bytes.size() % sizeof(short) != 0) {
        throw std::runtime_error("espeak-ng cannot read '" + text + "'");
    }
    std::vector<float> samples(bytes.size() / sizeof(short));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        short s;
        std::memcpy(&s, bytes.data() + i * sizeof(short), sizeof s);
        // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
        samples[i] = static_cast<float>(s) / 32768.0f;
    }
    return samples;
}

std::string speech_version() {
    const char* path = nullptr;
    const char* version = espeak_Info(&path);
    return version ? version : "";
}

}  // namespace wy::assets
