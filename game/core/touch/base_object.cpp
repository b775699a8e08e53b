/*
 * Passes alarms and asynchronous replies to the scripts named by index in the object's fields,
 * skipping negative indices.
 */
#include "game/core/touch/base_object.h"

#include "game/core/util/scripts.h"

namespace wy::game {

void base_object::alarm_event(int n) {
    // The bound is script_alarms, so alarm 4 runs nothing here.
    if (n >= 0 && n < script_alarms) run(onAlarm[static_cast<std::size_t>(n)]);
}

void base_object::async_event(const AsyncEvent& e) {
    if (e.kind == AsyncKind::http) run(onHTTP);
    if (e.kind == AsyncKind::social) run(onSocial);
}

void base_object::run(int script) {
    if (script >= 0) script_execute(script, *this);
}

}  // namespace wy::game
