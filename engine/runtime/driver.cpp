/*
 * Plays the part of the player for a runtime: input calls only queue events, and stepping the
 * runtime lets the game see them.
 */
#include "engine/runtime/driver.h"

namespace wy {

void Driver::step(int frames) {
    for (int i = 0; i < frames && !rt_.ended(); ++i) rt_.step();
}

bool Driver::run_until(const std::function<bool()>& cond, int limit) {
    // The condition is tested before each step and once after the last, so a limit of 3 allows 3
    // steps and 4 tests, and 0 just tests.
    for (int i = 0; i < limit; ++i) {
        if (cond()) return true;
        if (rt_.ended()) return false;
        rt_.step();
    }
    return cond();
}

void Driver::finger_down(int finger, double x, double y) {
    rt_.input().push({InputEvent::Kind::finger_down, finger, x, y});
}

void Driver::finger_move(int finger, double x, double y) {
    rt_.input().push({InputEvent::Kind::finger_move, finger, x, y});
}

void Driver::finger_up(int finger, double x, double y) {
    rt_.input().push({InputEvent::Kind::finger_up, finger, x, y});
}

void Driver::tap(double x, double y, int finger) {
    finger_down(finger, x, y);
    step();
    finger_up(finger, x, y);
    step();
}

void Driver::key_press(int key) {
    // Both can be queued at once because Input takes one change per key each frame.
    rt_.input().push({InputEvent::Kind::key_down, key});
    rt_.input().push({InputEvent::Kind::key_up, key});
}

}  // namespace wy
