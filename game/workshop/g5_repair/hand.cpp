/*
 * Plays one hint gesture as a chain of alarms: press, travel, let go, vanish. The caller sets tx
 * and ty before the press alarm fires, because that stage builds the path from them. Travel has no
 * alarm of its own; the end of the path resumes the chain by arming the release.
 */
#include "game/workshop/g5_repair/hand.h"

#include "engine/runtime/runtime.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sprites/sprite_loading.h"

namespace wy::game {

void obj_g5_hand1::create() {
    depth = hand_depth;
    sprite_index = load_sprite("spr_g5_hand1", "g5_repair/spr_g5_hand1.png");
    image_speed = 0;
    image_index = 0;
}

void obj_g5_hand1::play_hint() {
    snd(snd_hint);
    alarm[press_alarm] = wait_frames;
}

void obj_g5_hand1::alarm_event(int n) {
    switch (n) {
        case press_alarm: {
            image_index = 1;
            // Already at the target there is nothing to travel, so the release is armed here
            // instead of in path_end.
            if (x == tx && y == ty) {
                alarm[release_alarm] = wait_frames;
                break;
            }
            Path p;
            p.add_point(x, y);
            p.add_point(tx, ty);
            path_ = rt().path_add(std::move(p));
            rt().path_start(this, path_, move_speed, 0, true);
            break;
        }
        case release_alarm:
            image_index = 0;
            alarm[leave_alarm] = wait_frames;
            break;
        case leave_alarm:
            rt().instance_destroy(this);
            break;
        default:
            break;
    }
}

void obj_g5_hand1::path_end() { alarm[release_alarm] = wait_frames; }

void obj_g5_hand1::clean_up() {
    if (path_ >= 0) rt().path_delete(path_);
    path_ = -1;
}

void obj_g5_hand1::draw() {
    Renderer& r = rt().renderer();
    if (r.sprite_exists(sprite_index))
        r.draw_sprite_ext(sprite_index, static_cast<int>(image_index), x, y, 1, 1, 0, c_white, 1);
}

}  // namespace wy::game
