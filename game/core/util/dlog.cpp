/*
 * Passes single lines on to the runtime's log.
 */
#include "game/core/util/dlog.h"

#include "engine/runtime/runtime.h"

namespace wy::game {

void dlog_line(std::string_view line) { rt().log().write(line); }

void scr_lol() { dlog("lol"); }

}  // namespace wy::game
