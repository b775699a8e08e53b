/*
 * Leads the player through the album in four steps, counted 0 to 3 in
 * global.collection_tutorial_progress: two about dragging a bar machine, one about the right arrow
 * and one about tapping a silhouette. tutorial_voice() speaks and sets the alarm for the hint, and
 * tutorial_hint() shows a hand and sets the alarm for the voice, so the two alternate until
 * tutorial_step_done() moves the count on. The hand object flies from the bar to the silhouette,
 * while the pointer object picks a machine, turns to its page and marks it. Progress is saved
 * after each finished step, and at 4 the tutorial switches off.
 */
#include "game/menus/album/album_tutorial.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/audio/audio_api.h"
#include "engine/runtime/runtime.h"
#include "game/content/stages.h"
#include "game/core/sound/voice_line.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/touch/hint_hand.h"
#include "game/core/util/analytics.h"
#include "game/menus/album/album_controller.h"
#include "game/menus/album/album_machine.h"
#include "game/menus/album/album_page.h"
#include "game/menus/home/obj_btn_home.h"

namespace wy::game {
namespace {

// Alarm times are built on 30 ticks to a second: the hint follows the voice after 15 and the voice
// returns 195 after the hint.
constexpr int second = 30;
constexpr int hint_after_voice = second / 2, voice_after_hint = 6 * second + second / 2;
constexpr double hand_depth_step = 10000, arrow_hand_depth_step = 100, pointer_depth_step = 100;
constexpr int last_stage_searched = 17;
// These names are skipped in the search by stage, but not in the fallback to a placed machine.
constexpr std::array<std::string_view, 3> never_pointed = {"g139_separate_garbage",
                                                           "g137_snowblower", "g138_excavator"};

std::string step_name(int progress) { return "tutorial_" + std::to_string(progress + 1); }

obj_collection_machine* first_bar_machine(const obj_collection_controller& album) {
    const auto& list = album.opened_machine_in_bar_list;
    return list.empty() ? nullptr : dynamic_cast<obj_collection_machine*>(rt().find(list[0]));
}

void set_home_button(bool on) {
    for (auto* b : rt().all<obj_btnHome>()) {
        b->mt_enable = on;
        b->track_back_key = on;
    }
}

obj_collection_page_arrow* right_arrow(const obj_collection_controller& album) {
    return dynamic_cast<obj_collection_page_arrow*>(rt().find(album.right_arrow));
}

int page_of(const std::string& name) {
    const auto& order = global.transport_list;
    auto it = std::find(order.begin(), order.end(), name);
    return it == order.end()
               ? 0
               : static_cast<int>(it - order.begin()) / obj_collection_page::machine_limit;
}

std::string voice_for(int progress) {
    Random& rnd = rt().random();
    switch (progress) {
        case 0:
            return "ph_light_tutor_auto_collection";
        case 1:
            return "ph_continue_" + std::to_string(rnd.irandom_range(1, 4));
        case 2:
            return "ph_light_tutor_all_collection_" + std::to_string(rnd.irandom_range(1, 2));
        default:
            return "ph_tutor_wubbet_collection_play_" + std::to_string(rnd.irandom_range(0, 1));
    }
}

// The silhouette of the name on the page shown, or null.
obj_collection_machine* shown_silhouette(const std::string& name) {
    auto* album = obj_collection_controller::find();
    if (!album || name.empty()) return nullptr;
    auto* page = dynamic_cast<obj_collection_page*>(rt().find(album->cur_page_id));
    if (!page) return nullptr;
    for (InstanceId id : page->page_machine_id_list) {
        auto* m = dynamic_cast<obj_collection_machine*>(rt().find(id));
        if (m && m->name_ == name) return m;
    }
    return nullptr;
}

}  // namespace

// Switching off also takes the back key from each object; switching on gives it back to the home
// button alone.
void set_every_touchable(bool on) {
    for (auto* t : rt().all<mtObj>()) {
        t->mt_enable = on;
        if (!on) t->track_back_key = false;
    }
    if (on) set_home_button(true);
}

void tutorial_voice(obj_collection_controller& album) {
    if (!global.collection_tutorial_on) return;
    if (global.collection_tutorial_progress < 4) set_home_button(false);
    if (global.collection_tutorial_progress <= 1) {
        obj_collection_machine* first = first_bar_machine(album);
        album.tutorial_machine = first ? first->id : noone;
        // With an empty bar there is nothing to drag, so the step is counted as done. The progress
        // is read again below, so at progress 0 the count becomes 1 and the voice played is the
        // one for 1.
        if (!first) tutorial_step_done(album);
    }
    if (!global.collection_tutorial_on) return;
    int progress = global.collection_tutorial_progress;
    audio_stop_all();
    sndPlay(voice_for(progress));
    album.alarm[obj_collection_controller::tutorial_hint_alarm] = hint_after_voice;
    if (album.tutorial_send_event_trigger) {
        send_event("collection", step_name(progress), "start");
        album.tutorial_send_event_trigger = false;
    }
}

void tutorial_hint(obj_collection_controller& album) {
    int progress = global.collection_tutorial_progress;
    if (progress >= 4) return;
    set_home_button(false);
    // Machines are locked first, and then just what the step needs is opened. At progress 0 the
    // bar machine stays locked because the hand carries it; at progress 1 the player may drag it.
    for (auto* m : rt().all<obj_collection_machine>()) m->mt_enable = false;
    if (progress <= 1) {
        obj_collection_machine* first = first_bar_machine(album);
        album.tutorial_machine = first ? first->id : noone;
        if (!first) {
            tutorial_step_done(album);
            // The step was skipped, so the next one's voice starts after one tick instead of the
            // usual 195.
            album.alarm[obj_collection_controller::tutorial_voice_alarm] = 1;
            return;
        }
        if (progress == 1) first->mt_enable = true;
        auto* hand = rt().instance_create<obj_collection_hand>(first->xstart, first->ystart,
                                                               first->depth - hand_depth_step);
        hand->picked_machine = first->id;
        hand->drag = true;
    } else if (progress == 2) {
        if (auto* arrow = right_arrow(album)) {
            arrow->mt_enable = true;
            rt().instance_create<obj_g4_hand>(arrow->xstart, arrow->ystart,
                                              arrow->depth - arrow_hand_depth_step);
        }
    } else {
        if (auto* arrow = right_arrow(album)) arrow->mt_enable = false;
        if (album.tutorial_send_event_hand) {
            send_event("collection", "tutorial_4", "start_hint");
            album.tutorial_send_event_hand = false;
        }
        rt().instance_create<obj_collection_tutorial>(album.x, album.y,
                                                      album.depth - pointer_depth_step);
    }
    album.alarm[obj_collection_controller::tutorial_voice_alarm] = voice_after_hint;
}

void tutorial_step_done(obj_collection_controller& album) {
    // This is a reference, so the name sent below must be built before the increment: finishing
    // progress 0 reports "tutorial_1" and then stores "1". Finishing progress 3 gives 4, which
    // ends the tutorial and unlocks the touch objects.
    int& progress = global.collection_tutorial_progress;
    if (progress >= 4) return;
    if (progress == 2) {
        if (auto* arrow = right_arrow(album)) arrow->mt_enable = false;
    }
    send_event("collection", step_name(progress), "success");
    ++progress;
    if (progress > 3) {
        global.collection_tutorial_on = 0;
        set_every_touchable(true);
        for (auto* a : rt().all<obj_collection_page_arrow>()) a->mt_enable = true;
    }
    global.progress["collection_tutorial_progress"] = std::to_string(progress);
    save_progress();
    rt().instance_destroy(object_of<obj_collection_hand>());
    album.tutorial_send_event_trigger = true;
    album.tutorial_machine = noone;
}

void obj_collection_hand::create() {
    sprite_index = rt().renderer().sprite_find("spr_g4_hand");
    image_speed = 0;
    image_index = 0;
    // tutorial_hint() sets picked_machine after instance_create returns, so the machine is first
    // looked up when this alarm fires.
    alarm[turn_alarm] = 5;
}

void obj_collection_hand::alarm_event(int n) {
    auto* machine = dynamic_cast<obj_collection_machine*>(rt().find(picked_machine));
    if (n == turn_alarm) {
        if (machine && !machine->twin()) {
            if (auto* album = obj_collection_controller::find())
                album->turn_to(page_of(machine->name_));
        }
        // A page slide of 1024 at 50 a step lasts 21 steps, so a wait of 30 lets the silhouette
        // come to rest before set_off() takes its position as the target.
        alarm[go_alarm] = second;
    } else if (n == go_alarm) {
        set_off();
    } else if (n == vanish_alarm) {
        rt().instance_destroy(this);
    }
}

void obj_collection_hand::set_off() {
    auto* machine = dynamic_cast<obj_collection_machine*>(rt().find(picked_machine));
    obj_collection_machine* silhouette = machine ? machine->twin() : nullptr;
    // No silhouette to aim at (a turn ignored during a slide): the next cycle tries again.
    if (!silhouette) {
        rt().instance_destroy(this);
        return;
    }
    leads_machine_ = global.collection_tutorial_progress == 0;
    // The offset between hand and machine is kept along the way. With the hand at 110, the machine
    // at 100 and the silhouette at 400, the hand heads for 410 and step() puts the machine at 410
    // - 10 = 400.
    path_dx_ = x - machine->x;
    path_dy_ = y - machine->y;
    glide_.start(silhouette->x + path_dx_, silhouette->y + path_dy_, speed);
    if (!leads_machine_) {
        if (auto* album = obj_collection_controller::find())
            album->tutorial_machine = silhouette->id;
    }
}

void obj_collection_hand::step() {
    if (!glide_.on) return;
    bool at_end = glide_.advance(*this);
    auto* machine = dynamic_cast<obj_collection_machine*>(rt().find(picked_machine));
    if (leads_machine_ && machine) {
        machine->x = x - path_dx_;
        machine->y = y - path_dy_;
    }
    if (at_end) arrive();
}

void obj_collection_hand::arrive() {
    auto* machine = dynamic_cast<obj_collection_machine*>(rt().find(picked_machine));
    if (!leads_machine_) {
        alarm[vanish_alarm] = second;
        return;
    }
    // Read before the drop, because placing the machine may itself finish the step. If the count
    // has gone from 0 to 1 by then, the comparison below fails and a second step is not ended by
    // mistake.
    int progress = global.collection_tutorial_progress;
    if (machine) {
        machine->md = true;
        machine->drop();
    }
    auto* album = obj_collection_controller::find();
    // Only the step this hand was for ends; a drop that placed nothing still ends it, as the
    // hand has shown the way.
    if (album && global.collection_tutorial_progress == progress && progress == 0)
        tutorial_step_done(*album);
    rt().instance_destroy(this);
}

void obj_collection_hand::draw() {
    Renderer& r = rt().renderer();
    if (!leads_machine_ && glide_.on) {
        auto* machine = dynamic_cast<obj_collection_machine*>(rt().find(picked_machine));
        Instance* look = machine ? rt().find(machine->animation_id) : nullptr;
        if (look && r.sprite_exists(look->sprite_index))
            r.draw_sprite_ext(look->sprite_index, 0, x, y, look->image_xscale, look->image_yscale,
                              0, c_white, 0.5);
    }
    if (r.sprite_exists(sprite_index))
        r.draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, c_white, 1);
}

std::string tutorial_pointer_machine() {
    auto* album = obj_collection_controller::find();
    if (!album) return "";
    const nlohmann::json& store = album->trans;
    // A missing or non-numeric entry gives -1, which keeps it apart from a stored 0, a machine not
    // opened yet.
    auto state_of = [&](const std::string& name) {
        auto it = store.find(name);
        return it != store.end() && it->is_number() ? it->get<double>() : -1.0;
    };
    int positions =
        std::min<int>(global.buildings_cnt, static_cast<int>(global.buildings_order_list.size()));
    // The stage is the outer loop, so the lowest open stage wins over the house order. If the
    // first house has progress 2 and the second 0, stage 0 of the second is looked at first. A
    // house with progress 3 and 10 stages offers stages 3 to 9.
    for (int s = 0; s <= last_stage_searched; ++s) {
        for (int at = 0; at < positions; ++at) {
            int h = global.buildings_order_list[static_cast<std::size_t>(at)];
            if (get_progress(h) > s || s >= get_level_nums(h)) continue;
            std::string name = get_stage_tran_name(h, s).value_or("");
            if (name.empty() ||
                std::find(never_pointed.begin(), never_pointed.end(), name) != never_pointed.end())
                continue;
            if (state_of(name) == 0) return name;
        }
    }
    for (const std::string& name : global.transport_list)
        if (state_of(name) == 2) return name;
    return "";
}

void obj_collection_tutorial::create() {
    machine_name = tutorial_pointer_machine();
    if (point_at_shown()) return;
    auto* album = obj_collection_controller::find();
    // An empty name leads to page 0 here, and the second look then fails, since shown_silhouette()
    // rejects it.
    if (album) album->turn_to(page_of(machine_name));
    alarm[look_again_alarm] = second;
}

bool obj_collection_tutorial::point_at_shown() {
    obj_collection_machine* m = shown_silhouette(machine_name);
    if (!m) return false;
    right_machine = m->id;
    m->mt_enable = true;
    rt().instance_create<obj_g4_hand>(m->x, m->y, m->depth - 5);
    rt().instance_destroy(this);
    return true;
}

void obj_collection_tutorial::alarm_event(int n) {
    // A second miss finishes the step and unlocks touch, so the player is not left with a locked
    // album and nothing to tap.
    if (n != look_again_alarm || point_at_shown()) return;
    if (auto* album = obj_collection_controller::find()) tutorial_step_done(*album);
    set_every_touchable(true);
    rt().instance_destroy(this);
}

}  // namespace wy::game
