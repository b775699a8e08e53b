#pragma once
// The touch pool: once a frame, before every other instance's begin step, it turns the five
// fingers into touch events on mtObj instances and hands the back key to one instance. One
// pool lives for the whole run; a second one removes itself.
#include <array>

#include "engine/runtime/input.h"
#include "engine/runtime/instance.h"
#include "game/core/touch/hit_masks.h"

namespace wy::game {

class obj_mtPool : public Instance {
    WY_OBJECT(obj_mtPool, Instance)
public:
    static constexpr int idle_frames = 120 * 30;  // screen may sleep after 2 min without touch
    static constexpr double back_key_depth_limit = 99999;

    // Finger n went down / up in this frame.
    std::array<bool, finger_count> mt_left_pressed{};
    std::array<bool, finger_count> mt_left_released{};
    // Only finger 0 touches; cleared at every room start.
    bool mt_singleMode = false;
    HitMasks masks;  // of the sprites touchables are tested against

    // The pool, created when none exists yet.
    static obj_mtPool& ensure();

    void create() override;
    void begin_step() override;
    void alarm_event(int n) override;
    void room_start() override;

private:
    int fingers() const { return mt_singleMode ? 1 : finger_count; }
    void read_fingers();
    void deliver_back_key();
    void deliver_touches();
};

}  // namespace wy::game
