/*
 * Moves a source's waiting events, oldest first, into the runtime's queue, which delivers them
 * later.
 */
#include "engine/services/service_events.h"

#include "engine/runtime/runtime.h"

namespace wy {

void EventSource::poll(Runtime& rt) {
    for (AsyncEvent& e : take_events()) rt.post_async(std::move(e));
}

AsyncEvent resume_event() { return {AsyncKind::system, {{"id", resume_event_id}}}; }

}  // namespace wy
