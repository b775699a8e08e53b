/*
 * Keeps a due time and moves it by whole periods, so small delays don't add up.
 */
#include "platform/sdl/frame_pacer.h"

#include <thread>

namespace wy::sdl {

FramePacer::FramePacer(int fps, std::function<void(Clock::duration)> sleep)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / fps),
      next_(Clock::now() + period_),
      sleep_(std::move(sleep)) {}

void FramePacer::default_sleep(Clock::duration d) { std::this_thread::sleep_for(d); }

void FramePacer::wait() {
    auto now = Clock::now();
    if (now < next_) {
        sleep_(next_ - now);
        next_ += period_;
    } else if (now - next_ < period_) {
        // With a 20 ms period, a frame 5 ms late leaves 15 ms until the next.
        next_ += period_;  // a little late: keep to the schedule
    } else {
        next_ = now + period_;
    }
}

}  // namespace wy::sdl
