/*
 * Keeps events in arrival order behind one mutex; only the tail entry can be overwritten, so
 * progress of two requests that alternate is not merged.
 */
#include "platform/net/async_event_queue.h"

namespace wy::net {

void AsyncEventQueue::push(AsyncEvent e) {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(e), -1});
}

void AsyncEventQueue::push_progress(int request, AsyncEvent e) {
    std::lock_guard lock(mutex_);
    if (!queue_.empty() && queue_.back().progress_of == request) {
        queue_.back().event = std::move(e);
    } else {
        queue_.push_back({std::move(e), request});
    }
}

std::vector<AsyncEvent> AsyncEventQueue::take() {
    std::vector<Queued> taken;
    {
        // Only the swap needs the lock; the events are moved out after it.
        std::lock_guard lock(mutex_);
        taken.swap(queue_);
    }
    std::vector<AsyncEvent> out;
    out.reserve(taken.size());
    for (Queued& q : taken) out.push_back(std::move(q.event));
    return out;
}

}  // namespace wy::net
