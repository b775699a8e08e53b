#pragma once
// The game's one logging call: every value becomes one line of the runtime's log, which
// echoes it to the debug output and appends it to the crash log.
#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "game/core/util/numbers.h"

namespace wy::game {

void dlog_line(std::string_view line);

inline std::string log_text(std::string_view text) { return std::string(text); }
inline std::string log_text(const std::string& text) { return text; }
inline std::string log_text(const char* text) { return text; }
inline std::string log_text(double number) { return number_text(number); }
inline std::string log_text(const Value& value) { return value_text(value); }

template <class... Values>
void dlog(const Values&... values) {
    (dlog_line(log_text(values)), ...);
}

// The do-nothing action of some dialog buttons: it only logs "lol".
void scr_lol();

}  // namespace wy::game
