/*
 * Builds the win screen as a stack of instances placed by depth relative to the modal blocker,
 * then waits for the win figure's animation to end or for the collection event. Whichever comes
 * first creates the end animation, and end_made_ keeps the other from making a second one.
 * finish_mini_game leads back to the mini-game controller by setting its finish alarm.
 */
#include "game/workshop/win/win.h"
#include "game/content/stages.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/runtime/object_registry.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/game.h"
#include "game/core/room_change.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sound/voice_line.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/modal_block.h"
#include "game/core/touch/press_counter.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/core/util/instances_named.h"
#include "game/workshop/win/win_end.h"
#include "game/workshop/win/win_trans.h"

namespace wy::game {
namespace {

constexpr int finish_stage_alarm = 2;  // the controllers' finish timer
constexpr std::array<std::string_view, 2> controllers = {"obj_g5_control", "obj_g2_control"};
constexpr std::array<std::string_view, 3> win_praise = {"gc_inspiration_1", "gc_inspiration_8",
                                                        "gc_inspiration_9"};

// Gives null for a name that is not registered; callers then go on without that instance.
Instance* create_named(std::string_view object, double x, double y, double depth) {
    ObjectIndex obj = ObjectRegistry::find(object);
    return obj < 0 ? nullptr : rt().instance_create_object(obj, x, y, depth);
}

}  // namespace

void create_win_screen(double depth) {
    // Ratios up to 1.9 leave the screen centred; 2.28 gives 0.2 and raises it by 40, and from 3.8
    // on the rise stays at 200.
    double r = std::clamp(global.surface_ratio / 1.9 - 1, 0.0, 1.0);
    rt().instance_create<obj_win>(512, rt().room_height() / 2.0 - 200 * r, depth);
}

void finish_mini_game() {
    for (std::string_view name : controllers) {
        for (Instance* c : instances_named(name)) c->alarm[finish_stage_alarm] = 1;
    }
}

void obj_win::create() {
    if (global.cur_house == tutorial_house) {
        room_goto_s(rm_parade);
        return;
    }
    if (!global.first_tutor) Game::current().hooks().report_progress("start_fireworks", false);
    track_back_key = true;
    block = modal_block(c_black, 0)->id;
    // A lower depth draws on top. With the blocker at -100 the figure is at -106, the card at
    // -105, the background at -101 and the collection button at -108.
    if (Instance* b = rt().find(block)) depth = b->depth - 6;
    sprite_index = global.spr("spr_win");
    image_index = 0;
    image_speed = 1;

    if (Instance* card = create_named("obj_menu_preview", x, y, depth + 1)) {
        card->image_xscale = card->image_yscale = card_scale;
    }
    snd(snd_win);
    rt().instance_create<obj_win_bg>(x, y, depth + obj_win_bg::bg_below_win);
    if (global.collection_on) rt().instance_create<obj_win_trans>(x, y, depth);
    auto pick = static_cast<std::size_t>(rt().random().irandom_range(0, 2));
    sndPlay(std::string(win_praise[pick]));
}

// The step decides the order against the collection button, 2 above the figure: a step of 1 puts
// the end beneath it, 5 above it.
void obj_win::create_end(double depth_step) {
    end_made_ = true;
    rt().instance_create<obj_win_end>(x, y, depth - depth_step);
}

void obj_win::animation_end() {
    image_speed = 0;
    if (end_made_) return;
    create_end(1);
    skeleton_animation_set(*this, "action_1");
    dlog("Animation End!");
}

void obj_win::collection_arrived() {
    if (!end_made_) create_end(5);
    skeleton_animation_set(*this, "action_1");
    // Stays 0 when there is no button; with several, the last one's count is sent.
    int presses = 0;
    for (PressCounter* b : instances_with<PressCounter>("obj_btnCollection_fake"))
        presses = b->counter;
    send_event("collection", "disabled_button", std::to_string(presses));
    dlog("Animation End!");
}

void obj_win::user_event(int n) {
    if (n == collection_arrived_event) collection_arrived();
    if (n == remove_event) rt().instance_destroy(this);
}

void obj_win_bg::create() {
    sprite_index = global.spr("spr_win_bg");
    image_index = 0;
    image_speed = 1;
    if (!global.collection_on) return;
    // Undoes the offset obj_win added when it placed this background, giving the figure's depth
    // again.
    double win_depth = depth - bg_below_win;
    if (auto* b = dynamic_cast<mtObj*>(create_named(
            "obj_btnCollection_fake", rt().room_width() / 2.0, 90, win_depth - button_above_win)))
        b->mt_enable = true;
}

void obj_win_bg::animation_end() {
    image_speed = 0;
    // Holds the last frame, 29 of 30 for example; an animation without frames stays at 0.
    image_index = std::max(0, skeleton_animation_get_frames(*this) - 1);
}

}  // namespace wy::game
