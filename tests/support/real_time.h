#pragma once
// Steps a game at its own pace while another thread works for it (a pack copied, a page
// fetched): one frame per 1/30 s of real time, so the work takes as many frames as on a device
// and the game's frame timers, such as a stalled download's, measure real time.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/runtime/runtime.h"

namespace wy::test {

// Steps until `done` holds or `limit` of real time has passed; whether it held.
inline bool step_in_real_time(const std::function<void()>& step, const std::function<bool()>& done,
                              std::chrono::milliseconds limit) {
    using clock = std::chrono::steady_clock;
    const auto frame = std::chrono::microseconds(1'000'000 / Runtime::fps);
    const auto start = clock::now();
    auto next = start;
    while (!done()) {
        if (clock::now() - start > limit) return false;
        step();
        next += frame;
        std::this_thread::sleep_until(next);
    }
    return true;
}

}  // namespace wy::test
