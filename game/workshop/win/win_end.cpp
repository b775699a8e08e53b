/*
 * Plays the end animation of the win screen and sees that the stage finishes one time. Whichever
 * comes first of animation frame 27, 27 counted steps or the animation's end leads to
 * reach_point(). That either finishes the stage directly or holds the animation for an
 * interstitial. The ad's callback, the safety alarm and the case without an ad all meet in
 * resume().
 */
#include "game/workshop/win/win_end.h"

#include "engine/audio/audio_api.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/skeleton_sprite.h"
#include "game/core/game.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/util/dlog.h"
#include "game/core/util/instances_named.h"
#include "game/workshop/win/win.h"

namespace wy::game {
void obj_win_end::create() {
    track_back_key = true;
    sprite_ = load_sprite_u("spr_end_win", "menu/win_end/wash.json");
    sprite_index = sprite_;
    image_index = 0;
    image_speed = 1;
    ps = false;
    Game::current().hooks().report_progress("finish_fireworks", false);
    if (!rt().renderer().sprite_exists(sprite_)) dlog("sprite_fail");
    e_snd = snd(snd_end);
}

void obj_win_end::step() {
    if (ps) return;
    ++frames_;
    if (image_index >= point_frame || frames_ >= point_frame) reach_point();
}

void obj_win_end::reach_point() {
    // Set first, because step() and animation_end() both test it to keep the point from being
    // handled twice.
    ps = true;
    if (rt().device().platform() != "android") {
        finish_mini_game();
        return;
    }
    image_speed = 0;
    if (e_snd >= 0) audio_pause_sound(e_snd);
    // The ads object shows a ready interstitial and calls back at its close; with ads off, no
    // ads object, none loaded (it reloads) or one shown too lately the stage ends at once.
    if (!global.ad || !Game::current().hooks().show_interstitial(id, resume_event)) {
        resume();
        return;
    }
    waiting_ = true;
    // If the close callback does not come within 300 steps, the alarm ends the wait.
    alarm[safety_alarm] = safety_frames;
}

void obj_win_end::resume() {
    // The callback and the alarm can both arrive; the first one wins and the second does nothing.
    if (resumed_) return;
    resumed_ = true;
    waiting_ = false;
    alarm[safety_alarm] = -1;
    image_speed = 1;
    if (e_snd >= 0) audio_resume_sound(e_snd);
    finish_mini_game();
}

void obj_win_end::alarm_event(int n) {
    if (n == safety_alarm) resume();
}

void obj_win_end::user_event(int n) {
    if (n == resume_event) resume();
}

void obj_win_end::animation_end() {
    // An animation that ends before the point still has to finish the stage. This runs ahead of
    // the waiting_ test because it may itself start the wait, and then the object must live on to
    // receive the callback.
    if (!ps) reach_point();
    if (waiting_) {
        image_speed = 0;  // stays for the interstitial's close
        return;
    }
    rt().instance_destroy(this);
}

void obj_win_end::clean_up() {
    Renderer& r = rt().renderer();
    if (r.sprite_exists(sprite_)) skeleton_sprite_delete(r, sprite_);
    sprite_ = -1;
    // An obj_win_trans created after this finds no button and takes its own position as the
    // target.
    for (Instance* b : instances_named("obj_btnCollection_fake")) rt().instance_destroy(b);
}

}  // namespace wy::game
