#pragma once
// The sink of the game's log lines. Each line goes to stderr (when echo is on), to the crash log
// in the save folder (when one is set) and into memory, where tests read it back.
//
// The crash log is appended to across runs and never grows past its cap: when a line would pass
// it, the file is cut to its newest whole lines filling at most half the cap, then the line is
// added. A line longer than the cap is cut to the cap. Writing a line that opens no file costs
// only the copy kept in memory.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wy {

class Log {
public:
    void write(std::string_view line);
    // A debug line: echoed and kept in memory, but not written to the crash log.
    void debug(std::string_view line);

    void set_echo(bool on) { echo_ = on; }
    // An empty path turns the crash log off; a cap of 0 means no cap.
    void set_crash_log(std::string path, std::size_t cap_bytes);

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    void append_to_crash_log(std::string_view line) const;

    bool echo_ = false;
    std::string crash_log_path_;
    std::size_t crash_log_cap_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace wy
