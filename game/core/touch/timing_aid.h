#pragma once
// A developer aid of the touch pool: with the developer switch (--dev), the key F7 times 65536
// passes over every instance and logs the count of instances visited with "TIME: " and the
// elapsed seconds. Without the switch the key does nothing.
namespace wy::game {

constexpr int vk_f7 = 118;
constexpr int timing_passes = 65536;

// Runs the timing when F7 went down this frame and the developer switch is on.
void timing_aid();

}  // namespace wy::game
