#pragma once
// A service that answers through asynchronous events: they wait in the service until the
// runtime polls it between frames.
#include <vector>

#include "engine/runtime/async_event.h"

namespace wy {

class Runtime;

// The platform's report that the app came back (window focus or the foreground):
//   {"id": "afterResume"}   as an AsyncKind::system event
inline constexpr const char* resume_event_id = "afterResume";
AsyncEvent resume_event();

class EventSource {
public:
    virtual ~EventSource() = default;
    // The events that arrived since the last call, oldest first.
    virtual std::vector<AsyncEvent> take_events() = 0;
    // Posts them into the runtime's asynchronous queue.
    void poll(Runtime& rt);
};

}  // namespace wy
