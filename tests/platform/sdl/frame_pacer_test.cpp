#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace wy::sdl {
namespace {

using namespace std::chrono;

TEST(FramePacer, HoldsTheLoopToThirtyFramesASecond) {
    FramePacer pacer(30);
    auto start = steady_clock::now();
    for (int i = 0; i < 15; ++i) pacer.wait();
    auto took = duration_cast<milliseconds>(steady_clock::now() - start).count();
    EXPECT_GE(took, 480);   // 15 frames of 33.3 ms
    EXPECT_LT(took, 1000);  // and no more than a machine under load adds
}

TEST(FramePacer, AFrameFarBehindStartsTheCountAgain) {
    std::vector<FramePacer::Clock::duration> slept;
    FramePacer pacer(30, [&](FramePacer::Clock::duration d) {
        slept.push_back(d);
        std::this_thread::sleep_for(d);
    });
    std::this_thread::sleep_for(milliseconds(200));  // six frames late
    pacer.wait();                                    // no sleep, and no rushing after it
    pacer.wait();
    ASSERT_EQ(slept.size(), 1u);
    EXPECT_GT(slept[0], milliseconds(20));
}

}  // namespace
}  // namespace wy::sdl
