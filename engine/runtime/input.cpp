/*
 * Turns queued events into per-frame state: what is down, and what was pressed or released just
 * now. begin_frame clears the last frame's edges, then replays the queue until a finger or key
 * would change twice, or a second right press comes. That event and those after it wait for the
 * next frame, so a quick tap still shows as a press and then a release.
 */
#include "engine/runtime/input.h"

namespace wy {

void Input::begin_frame() {
    for (auto& f : fingers_) f.pressed = f.released = false;
    pressed_.clear();
    released_.clear();
    right_pressed_ = false;

    std::array<bool, finger_count> finger_changed{};
    std::set<int> key_changed;
    std::deque<InputEvent> later;
    bool blocked = false;  // once one event waits, every later one waits too, to keep order
    for (const InputEvent& e : queue_) {
        bool is_finger = e.kind == InputEvent::Kind::finger_down ||
                         e.kind == InputEvent::Kind::finger_move ||
                         e.kind == InputEvent::Kind::finger_up;
        if (is_finger && (e.index < 0 || e.index >= finger_count)) continue;
        // Other events bind to finger 0 only to give the reference a target; their cases don't use
        // it.
        auto& f = fingers_[static_cast<std::size_t>(is_finger ? e.index : 0)];
        bool edge =
            e.kind == InputEvent::Kind::finger_down || e.kind == InputEvent::Kind::finger_up;
        bool key_edge = e.kind == InputEvent::Kind::key_down || e.kind == InputEvent::Kind::key_up;
        bool right = e.kind == InputEvent::Kind::right_press;
        // With finger down, finger up, key down queued, the first is taken now and the other two
        // wait, though the key alone would fit. The edge test must come before the lookup, as a
        // key code may lie outside finger_changed.
        if (blocked || (right && right_pressed_) ||
            (edge && finger_changed[static_cast<std::size_t>(e.index)]) ||
            (key_edge && key_changed.count(e.index))) {
            blocked = true;
            later.push_back(e);
            continue;
        }
        switch (e.kind) {
            case InputEvent::Kind::finger_down:
                // A repeated down moves the finger without a second press.
                if (!f.down) f.pressed = true;
                f.down = true;
                f.x = e.x;
                f.y = e.y;
                finger_changed[static_cast<std::size_t>(e.index)] = true;
                break;
            case InputEvent::Kind::finger_move:
                if (f.down) {
                    f.x = e.x;
                    f.y = e.y;
                }
                break;
            case InputEvent::Kind::finger_up:
                if (f.down) f.released = true;
                f.down = false;
                f.x = e.x;
                f.y = e.y;
                finger_changed[static_cast<std::size_t>(e.index)] = true;
                break;
            case InputEvent::Kind::key_down:
                // Repeated downs of a held key give no new press.
                if (!down_.count(e.index)) pressed_.insert(e.index);
                down_.insert(e.index);
                key_changed.insert(e.index);
                break;
            case InputEvent::Kind::key_up:
                if (down_.erase(e.index)) released_.insert(e.index);
                key_changed.insert(e.index);
                break;
            case InputEvent::Kind::right_press:
                right_pressed_ = true;
                right_x_ = e.x;
                right_y_ = e.y;
                break;
            case InputEvent::Kind::focus_lost:
                // Everything held is released here; an up that arrives later finds it already up
                // and gives no second release.
                for (auto& g : fingers_) {
                    if (g.down) g.released = true;
                    g.down = false;
                }
                for (int k : down_) released_.insert(k);
                down_.clear();
                break;
        }
    }
    queue_ = std::move(later);
}

void Input::clear_key(int key) {
    // Forgetting a held key also means its later key_up reports no release. Events still queued
    // are left alone.
    pressed_.erase(key);
    released_.erase(key);
    down_.erase(key);
}

}  // namespace wy
