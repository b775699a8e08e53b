#pragma once
// Holds the window's loop to a fixed rate: each wait sleeps until the next frame is due. A loop
// that falls more than a frame behind starts counting again rather than rushing to catch up.
#include <chrono>
#include <functional>

namespace wy::sdl {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    explicit FramePacer(int fps, std::function<void(Clock::duration)> sleep = default_sleep);
    void wait();

private:
    static void default_sleep(Clock::duration d);
    Clock::duration period_;
    Clock::time_point next_;
    std::function<void(Clock::duration)> sleep_;
};

}  // namespace wy::sdl
