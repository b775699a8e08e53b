#pragma once
// Drives a runtime from tests and headless runs: steps, fingers, keys, and queries.
#include <functional>
#include <vector>

#include "engine/runtime/runtime.h"

namespace wy {

class Driver {
public:
    explicit Driver(Runtime& rt) : rt_(rt) {}

    void step(int frames = 1);
    // Steps until cond() holds, at most limit frames; returns whether it held.
    bool run_until(const std::function<bool()>& cond, int limit);

    // Fingers 0-4 in room coordinates; each edge reaches the game on the next step.
    void finger_down(int finger, double x, double y);
    void finger_move(int finger, double x, double y);
    void finger_up(int finger, double x, double y);
    // Down, one step, up, one step.
    void tap(double x, double y, int finger = 0);
    // Key down and up: the press shows on the next step, the release on the one after.
    void key_press(int key);

    template <class T>
    std::vector<T*> find() const {
        return rt_.all<T>();
    }
    const std::vector<std::string>& log() const { return rt_.log().lines(); }
    Runtime& runtime() { return rt_; }

private:
    Runtime& rt_;
};

}  // namespace wy
