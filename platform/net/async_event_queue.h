#pragma once
// Events made on worker threads and taken by the game thread between frames. Progress events
// of one request that the game has not taken yet collapse into the newest, so a fast transfer
// sends at most one progress event per request and frame.
#include <mutex>
#include <vector>

#include "engine/runtime/async_event.h"

namespace wy::net {

class AsyncEventQueue {
public:
    void push(AsyncEvent e);
    // Replaces the last queued event when it is a progress event of the same request.
    void push_progress(int request, AsyncEvent e);
    std::vector<AsyncEvent> take();

private:
    struct Queued {
        AsyncEvent event;
        int progress_of;  // the request of a progress event; -1 for any other event
    };
    std::mutex mutex_;
    std::vector<Queued> queue_;
};

}  // namespace wy::net
