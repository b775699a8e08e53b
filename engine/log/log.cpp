/*
 * Sends a log line to stderr, to a size-capped file and to a vector in memory. write() can reach
 * all three, while debug() leaves out the file. The file step runs before the line is stored, and
 * contains() searches just the stored copies.
 */
#include "engine/log/log.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "engine/files/fs.h"

namespace wy {

void Log::write(std::string_view line) {
    if (echo_) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (!crash_log_path_.empty()) append_to_crash_log(line);
    lines_.emplace_back(line);
}

void Log::debug(std::string_view line) {
    if (echo_) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    lines_.emplace_back(line);
}

void Log::set_crash_log(std::string path, std::size_t cap_bytes) {
    crash_log_path_ = std::move(path);
    crash_log_cap_ = cap_bytes;
}

bool Log::contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [fragment](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    });
}

// Failures are ignored: logging must never stop the game.
void Log::append_to_crash_log(std::string_view line) const {
    const std::size_t cap = crash_log_cap_;
    // One byte is held back for the newline, so with a cap the entry is at most cap bytes and cap
    // - entry.size() below can't wrap.
    std::string entry(cap ? line.substr(0, cap - 1) : line);
    entry += '\n';

    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(crash_log_path_, ec);
    // file_size() reports an error for a file that doesn't exist yet, which counts as size 0.
    if (cap == 0 || (ec ? 0 : size) + entry.size() <= cap) {
        if (std::FILE* f = std::fopen(crash_log_path_.c_str(), "ab")) {
            std::fwrite(entry.data(), 1, entry.size(), f);
            std::fclose(f);
        }
        return;
    }

    // Keep the newest whole lines that fit in half the cap (less when the new line is long).
    std::string kept = files::read_file(crash_log_path_).value_or("");
    // With a cap of 100, a 30-byte entry leaves min(50, 70) = 50 bytes for old lines, and an
    // 80-byte entry leaves 20.
    const std::size_t budget = std::min(cap / 2, cap - entry.size());
    if (kept.size() > budget) {
        std::size_t start = kept.size() - budget;
        // start is at least 1 here because kept is longer than budget. If the cut falls inside a
        // line, the rest of that line is dropped too.
        if (kept[start - 1] != '\n') {
            const std::size_t line_end = kept.find('\n', start);
            start = line_end == std::string::npos ? kept.size() : line_end + 1;
        }
        kept.erase(0, start);
    }
    files::write_file_atomic(crash_log_path_, kept + entry);
}

}  // namespace wy
