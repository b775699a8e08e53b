#pragma once
// Fingers and keys as the game sees them in one frame. Raw events queue up between frames;
// each frame applies at most one press or release per finger (and per key), so a press and
// release inside one frame reach the game on two frames. Positions are room coordinates.
#include <array>
#include <deque>
#include <set>

namespace wy {

constexpr int finger_count = 5;
constexpr int vk_backspace = 8;  // the back key; Escape is mapped to it too
constexpr int vk_escape = 27;
constexpr int vk_enter = 13;
constexpr int vk_shift = 16;
constexpr int vk_control = 17;
constexpr int vk_alt = 18;
constexpr int vk_tab = 9, vk_space = 32, vk_pageup = 33, vk_pagedown = 34, vk_end = 35,
              vk_home = 36;
constexpr int vk_left = 37, vk_up = 38, vk_right = 39, vk_down = 40, vk_insert = 45, vk_delete = 46;
constexpr int vk_0 = 48, vk_a = 65, vk_numpad0 = 96, vk_f1 = 112;  // first of their runs

struct Finger {
    bool down = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    double x = 0, y = 0;
};

struct InputEvent {
    enum class Kind {
        finger_down,
        finger_move,
        finger_up,
        key_down,
        key_up,
        focus_lost,
        right_press
    };
    Kind kind;
    int index = 0;  // finger 0-4, or key code
    double x = 0, y = 0;
};

class Input {
public:
    void push(const InputEvent& e) { queue_.push_back(e); }
    // Applies the queued events that belong to this frame.
    void begin_frame();

    const Finger& finger(int i) const { return fingers_[static_cast<std::size_t>(i)]; }
    bool key_down(int key) const { return down_.count(key) > 0; }
    bool key_pressed(int key) const { return pressed_.count(key) > 0; }
    bool key_released(int key) const { return released_.count(key) > 0; }
    const std::set<int>& keys_pressed() const { return pressed_; }
    // The mouse's right button went down this frame, at this room point (desktop only).
    bool right_pressed() const { return right_pressed_; }
    double right_x() const { return right_x_; }
    double right_y() const { return right_y_; }
    // Forgets the key's state for this frame, so no later event sees it go down.
    void clear_key(int key);
    // True when no event is waiting for a later frame.
    bool idle() const { return queue_.empty(); }

private:
    std::array<Finger, finger_count> fingers_{};
    std::set<int> down_, pressed_, released_;
    bool right_pressed_ = false;
    double right_x_ = 0, right_y_ = 0;
    std::deque<InputEvent> queue_;
};

}  // namespace wy
