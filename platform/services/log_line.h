#pragma once
// Where a platform service writes its log lines; the app points it at the game's log.
#include <functional>
#include <string>

namespace wy::services {

using LogLine = std::function<void(const std::string&)>;

inline void write_log(const LogLine& log, const std::string& line) {
    if (log) log(line);
}

}  // namespace wy::services
