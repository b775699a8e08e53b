/*
 * Runs one building stage from its scene table to the next room. Creation turns the table's rows
 * into layers and plays the build voice; the end of that voice comes back as a user event that
 * starts the staged layers. Presses are passed on to the layers, which report back through
 * trigger_done() when their part is over. The last awaited report stores the progress and either
 * routes on directly or plays a finishing line whose end changes the room. The id in mvs follows
 * whichever voice is current, so that leaving the room can fade it.
 */
#include "game/workshop/g4_building/control.h"

#include <algorithm>
#include <optional>

#include "engine/audio/audio_api.h"
#include "engine/files/stored_number.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/content/build_scenes.h"
#include "game/content/build_voices.h"
#include "game/content/scene_row.h"
#include "game/content/stages.h"
#include "game/core/progress.h"
#include "game/core/room_change.h"
#include "game/core/sound/voice_line.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/state/settings_file.h"
#include "game/core/touch/hint_hand.h"
#include "game/core/util/dlog.h"
#include "game/workshop/g4_building/entity.h"
#include "game/workshop/mini_game_control.h"
#include "game/workshop/stage_route.h"

namespace wy::game {
namespace {

// Layers drawn a hair larger than the scene so that no seam shows; the backdrops are not.
constexpr double layer_scale = 1.0101010101010102;
constexpr double hand_x = 670, hand_y = 288;

// Stages count from 0: in a house of 5 stages, stage 4 is the last.
bool last_stage_of_house() { return global.cur_stage + 1 >= get_level_nums(global.cur_house); }

}  // namespace

obj_g4_control* g4_control() { return rt().first<obj_g4_control>(); }

int g4_build_sound(const std::string& animation) {
    int sound = get_build_sound(global.cur_house, global.cur_stage, animation);
    if (obj_g4_control* c = g4_control()) {
        c->d_disp = audio_get_name(sound);
        dlog("GET SOUND: " + c->d_disp);
    }
    return sound;
}

void obj_g4_control::create() {
    first_help = global.first_tutor != 0;
    x = 512;
    y = 288;
    image_xscale = image_yscale = 512;
    visible = false;
    build_movie();
    mtObj::create();
}

// Taking the outer of the room's edge and the view's edge keeps the whole room covered whatever
// the view shows. A view that starts at x = -100 moves the left limit to -100, while one that
// starts at 50 leaves it at 0.
bool obj_g4_control::contains(double px, double py) const {
    const View& v = rt().view();
    const double top = std::min(0.0, v.y), bottom = std::max<double>(rt().room_height(), v.y + v.h);
    const double left = std::min(0.0, v.x), right = std::max<double>(rt().room_width(), v.x + v.w);
    return px >= left && px <= right && py >= top && py <= bottom;
}

void obj_g4_control::build_movie() {
    mv = get_build_movie(global.cur_house, global.cur_stage);
    // A stage with no scene rows is skipped: the room changes before a voice is played or a layer
    // is created.
    if (mv.empty()) {
        room_goto_s(rm_g2_wash);
        return;
    }
    mvs = sndPlay(get_build_voice(global.cur_house, global.cur_stage).value_or(""), false, 0, id,
                  voice_done_event);
    // build_movie_event can run this again, so the count has to start from zero each time.
    trig_count = 0;
    for (std::size_t i = 0; i < mv.size(); ++i) {
        const SceneRow row = decode_scene_row(mv[i]);
        auto* layer = rt().instance_create<obj_g4_entity>(512, 288, -static_cast<double>(i));
        layer->sprite_index = global.spr(row.s);
        layer->x += row.x.value_or(0);
        layer->y += row.y.value_or(0);
        layer->loop = row.l.value_or(0) != 0;
        layer->trig = row.t.value_or(0) != 0;
        layer->control = row.ct.value_or(0) != 0;
        layer->staged = row.st.value_or(0) != 0;
        layer->prefix = row.pre.value_or("");
        if (layer->trig) ++trig_count;
        layer->animation = row.a.value_or("");
        if (!layer->animation.empty()) skeleton_animation_set(*layer, layer->animation);
        layer->complete = row.c.value_or(0) != 0;
        // The last frame is counted in the current animation, so the row's animation has to be set
        // before this.
        if (layer->complete) layer->hold_last_frame();
        layer->start_sprite = layer->sprite_index;
        layer->fix = row.f.value_or(0);
        if (row.s != "spr_g4_bg1" && row.s != "spr_g4_bg2")
            layer->image_xscale = layer->image_yscale = layer_scale;
        // This has to come after the fields above: it reads prefix and start_sprite, and the first
        // building action it finds replaces the row's own animation.
        if (layer->staged) layer->set_up_staged();
    }
}

void obj_g4_control::user_event(int n) {
    switch (n) {
        case build_movie_event:
            build_movie();
            break;
        case trigger_done_event:
            trigger_done();
            break;
        case route_next_event:
            route_next();
            break;
        case finish_voice_done_event:
            finish_voice_done();
            break;
        case voice_done_event:
            voice_done();
            break;
    }
}

void obj_g4_control::voice_done() {
    for (obj_g4_entity* layer : rt().all<obj_g4_entity>()) {
        rt().event_user(layer, obj_g4_entity::start_action_event);
    }
}

// The press goes to all layers; one without the control flag ignores it.
void obj_g4_control::on_press() {
    for (obj_g4_entity* layer : rt().all<obj_g4_entity>()) {
        rt().event_user(layer, obj_g4_entity::tap_event);
    }
}

void obj_g4_control::key_press(int key) {
    constexpr int vk_space = 32;
    if (key != vk_space || !rt().options().dev) return;
    dev_paused_ = !dev_paused_;
    if (dev_paused_) {
        paused_speeds_.clear();
        for (obj_g4_entity* layer : rt().all<obj_g4_entity>()) {
            // Ids are kept rather than pointers, so a layer destroyed during the pause is simply
            // passed over on resume.
            paused_speeds_.emplace_back(layer->id, layer->image_speed);
            layer->image_speed = 0;
        }
        audio_pause_all();
        return;
    }
    for (const auto& [layer, speed] : paused_speeds_) {
        if (Instance* i = rt().find(layer)) i->image_speed = speed;
    }
    audio_resume_all();
}

void obj_g4_control::arm_rest_hint() {
    alarm[hint_alarm] =
        global.cur_stage == 0 || global.first_tutor ? quick_hint_delay : rest_hint_delay;
}

void obj_g4_control::alarm_event(int n) {
    if (n == hint_alarm) show_hint();
}

void obj_g4_control::show_hint() {
    auto* hand = rt().instance_create<obj_g4_hand>(hand_x, hand_y);
    if (first_help) {
        first_help = false;
        hand->tutorial_help = true;
    }
    int help = files::stored_int(settings_open().read_real("game", "g4_help", default_help));
    // The stored number drops by one for each hint shown, from 6 to 5 at the first one, and stays
    // at 0 once it gets there.
    if (help > 0) settings_write_real("game", "g4_help", help - 1);
    // The hint keeps returning every 360 frames until a tap on the control layer or the end of the
    // scene clears the alarm.
    alarm[hint_alarm] = hint_repeat;
}

void obj_g4_control::trigger_done() {
    // The scene completes once; a looping row that reports at every pass changes nothing more.
    if (completed) return;
    // With three trig rows the third report completes the scene. With none, the first report does,
    // which is how a control layer alone can finish it.
    if (--trig_count > 0) return;
    completed = true;
    alarm[hint_alarm] = -1;
    const int house = global.cur_house, stage = global.cur_stage;
    settings_write_real("game", "last_house", house);
    // Progress is the number of stages done. With progress 3, finishing stage 3 stores 4 through
    // set_progress(); replaying stage 1 passes 2 to set_progress_ext() instead.
    if (get_progress(house) <= stage) {
        set_progress(house, stage + 1);
    } else {
        set_progress_ext(house, stage + 1);
    }
    // In the tutorial house one finished stage is enough to mark all its stages as done.
    if (house == tutorial_house && get_progress(house) != 0)
        set_progress(house, get_level_nums(house));
    global.racing_current_transport = get_stage_tran_name(house, stage).value_or("");
    // The value is one above the house's index, so house 2 is stored as 3.
    if (last_stage_of_house()) global.showNext = next_house_after_last_stage() + 1;
    // A stage in the middle of a house leads on at once. The last stage, and any stage of the
    // tutorial house, goes through the finishing line first.
    if (!last_stage_of_house() && house != tutorial_house) {
        route_next();
        return;
    }
    auto play = [](const std::string& line, int object, int event) {
        return static_cast<int>(sndPlay(line, false, 0, object, event));
    };
    std::optional<int> line = end_building_insp(house, id, finish_voice_done_event, play);
    // A house without a finishing line would never call back.
    if (!line) {
        finish_voice_done();
        return;
    }
    // The finishing line takes the build voice's place here, so room_end() fades the line that is
    // still playing.
    mvs = *line;
}

void obj_g4_control::route_next() {
    room_goto_s(stage_route(global.cur_house, global.cur_stage) == StageRoute::fuel_repair
                    ? rm_g5_repair
                    : rm_g2_wash);
}

void obj_g4_control::finish_voice_done() {
    if (global.first_tutor) {
        room_goto_s(rm_g2_wash);
    } else {
        room_goto_f(rm_parade);
    }
}

void obj_g4_control::room_end() {
    if (room_kept_for_pause()) return;
    if (auto* line = static_cast<obj_sound*>(rt().find(mvs))) line->fade_out();
}

}  // namespace wy::game
