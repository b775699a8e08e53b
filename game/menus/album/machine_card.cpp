/*
 * Builds and runs the card for one machine of the album. Creation lays out the blocker, frame and
 * close button; the fill event then loads whatever depends on house, stage and type, so those
 * fields must be set before it is sent. Drawing, alarms and presses work from what the fill left
 * behind. A press leads to a pack download or to the assemble room, while the close event and the
 * back key destroy the card. In step 3 of the album tutorial the card can also press itself, and
 * its end is reported to the album as the step's end.
 */
#include "game/menus/album/machine_card.h"

#include <cmath>
#include <numbers>

#include "engine/audio/audio_api.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/content/build_voices.h"
#include "game/content/packs.h"
#include "game/content/transport_animations.h"
#include "game/content/transport_sounds.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/packs/download/obj_pack_man.h"
#include "game/core/room_change.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sound/voice_line.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/hint_hand.h"
#include "game/core/touch/modal_block.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/core/util/names.h"
#include "game/menus/album/album_controller.h"
#include "game/menus/album/album_machine.h"

namespace wy::game {
namespace {

// Steps in a second: alarms and the analytics timer count steps, so 6 * second is 180 of them.
constexpr int second = 30;
constexpr int new_year_house = 12, hospital_house = 7;
constexpr double play_dx = 250, play_dy = 80, house_dx = 240, house_dy = -60;
// These are used as they stand, unlike the play and house offsets above, which are added to the
// card's position.
constexpr double silhouette_x = 313, silhouette_bottom = 415, badge_x = 313, badge_y = 419;

// needs_download() and press() both take the name from here, so the pack that is tested is the
// pack that is fetched.
std::string pack_service_name(int house) {
    return house == hospital_house ? "hospital" : "house/" + get_pack_name(house);
}

// Called by the card for a silhouette and by the machine for itself: the machine lies one depth in
// front of the card, so a badge drawn by the card would end up beneath it.
void draw_badge(SpriteId badge) {
    Renderer& r = rt().renderer();
    if (r.sprite_exists(badge))
        r.draw_sprite_ext(badge, 0, badge_x, badge_y, 1.5, 1.5, 0, c_white, 1);
}

// Null when no card is open; the machine's events test for that.
obj_collection_dlg* the_card() { return rt().first<obj_collection_dlg>(); }

struct CardPose {
    const char* names;  // space separated
    double dx, dy, scale;
};
// The offsets are added to the machine's position and the scale replaces its own. A machine that
// needs no row, such as flatbed_truck, takes the default at the end of pose_of().
constexpr CardPose card_poses[] = {
    {"g99_ambulance excavator auger", 0, -40, 0.55},
    {"g85_water_carrier g74_fire_truck truck1", 0, 0, 0.6},
    {"truck2 aerial_platform", 0, 5, 0.55},
    {"truck3 truck4", 0, 10, 0.55},
    {"truck_crane2 concrete_mixer", 0, -20, 0.55},
    {"logger", 0, -60, 0.55},
    {"hydro_hammer", 0, -50, 0.55},
    {"trimming_machine", 0, -65, 0.55},
    {"soger", 0, -70, 0.55},
    {"dumper", 0, -25, 0.55},
    {"truck_crane1", 0, -5, 0.55},
    {"g47_moving_truck", 20, 0, 0.55},
    {"g88_front_loader", 20, -50, 0.6},
    {"g87_move_tree", 20, -48, 0.65},
    {"g55_paver", 15, -10, 0.65},
    {"destroyer", 0, -40, 0.65},
    {"g59_sideways_platform", 0, -10, 0.65},
    {"g63_tilt_truck", 0, -20, 0.65},
    {"pipelayer", 0, -70, 0.75},
    {"concrete_pump", 0, -40, 0.75},
    {"truck-crane g56_asphalt_roller", 0, -30, 0.75},
    {"g66_crushing_roller g82_minivan", 0, 10, 0.75},
    {"pogruzchik g58_pickup", 0, 0, 0.75},
    {"bulldozer", 10, 0, 0.45},
};

// Compares whole words, so "truck1" does not match "truck_crane1". For "truck4" the row "truck3
// truck4" first yields "truck3", is cut down to "truck4" and then matches, giving dy 10 and scale
// 0.55.
CardPose pose_of(const std::string& name) {
    for (const CardPose& p : card_poses) {
        std::string_view names = p.names;
        while (!names.empty()) {
            auto space = names.find(' ');
            if (names.substr(0, space) == name) return p;
            // The npos test ends the loop after the last word: npos + 1 wraps to 0, and substr(0)
            // would give the same word again without end.
            names = space == std::string_view::npos ? "" : names.substr(space + 1);
        }
    }
    return {"", 0, 0, 0.45};
}

}  // namespace

// A set apk_os_version or the "default" pack means there is nothing to fetch. Otherwise
// "not_ready" anywhere in the state text asks for a download, and any other text counts as ready.
bool obj_collection_dlg::needs_download(int house) {
    if (global.apk_os_version != 0) return false;
    if (get_pack_name(house) == "default") return false;
    return assets_packs_state(pack_service_name(house)).find("not_ready") != std::string::npos;
}

void obj_collection_dlg::create() {
    mtObj::create();
    track_back_key = true;
    auto* blocker = modal_block(c_black, 0.6, id, close_event);
    block = blocker ? blocker->id : noone;
    // One less than the blocker's depth puts the card in front of it. Without a blocker the card
    // keeps its own depth and block stays noone, which remove_parts() skips.
    if (blocker) depth = blocker->depth - 1;
    spr_play = load_sprite("spr_big_play", "menu/spr_big_play.png");
    sprite_index = load_sprite("spr_collection_dlg", "collection/spr_frame_big_car.png");
    Renderer& r = rt().renderer();
    SpriteId close_look = r.sprite_find("spr_btnClose");
    double bw = r.sprite_exists(close_look) ? r.sprite_get_width(close_look) : 0;
    double bh = r.sprite_exists(close_look) ? r.sprite_get_height(close_look) : 0;
    double w = r.sprite_exists(sprite_index) ? r.sprite_get_width(sprite_index) : 0;
    double h = r.sprite_exists(sprite_index) ? r.sprite_get_height(sprite_index) : 0;
    // Sets the button in from the top right corner by its own size. With a 600 by 400 frame at
    // (300, 200) and a 50 by 50 button that gives (550, 50). A missing sprite counts as size 0.
    auto* button = rt().instance_create<obj_btn_close>(x + w / 2 - bw, y - h / 2 + bh, depth - 5);
    button->cb_obj = id;
    button->cb_ind = close_event;
    close_button = button->id;
}

void obj_collection_dlg::user_event(int n) {
    if (n == fill_event) fill();
    if (n == close_event) close();
}

void obj_collection_dlg::fill() {
    std::string sketch = "collection/spr_draft_h_" + std::to_string(house) + ".png";
    spr_house = load_sprite("spr_collection_house_" + std::to_string(house), sketch);
    dlog("collection card house ", sketch);
    if (global.collection_tutorial_on && global.collection_tutorial_progress == 3) {
        // The hand comes after one second and the card presses itself after six, so the tutorial
        // moves on even if the player does nothing.
        alarm[hand_alarm] = second;
        alarm[self_press_alarm] = 6 * second;
        if (auto* album = obj_collection_controller::find()) album->md = false;
    }
    if (auto voice = get_prev_voice(house)) sndPlay(*voice);
    if (needs_download(house)) {
        // Must be settled before the machine is created below, which takes a copy of it; draw()
        // and close() read it too.
        loaded = false;
        spr_download = load_sprite("spr_download_collection_dlg", "menu/lang/spr_dl_0.png");
        send_event("collection", "tap_shadow", "enter_dwnld_vehicle");
    }
    dlog("collection card ", tran_name, " house ", house, " stage ", stage, " type ", type, " ",
         machine_in_opened_stage);
    // Type 0 shows the silhouette and type 2 the animated machine; any other type leaves both out.
    if (type == 0) spr_shadow_dlg = global.spr("spr_" + tran_name + "_shadow");
    if (type == 2) {
        auto* m = rt().instance_create<obj_collection_dlg_machine>(x - 200, y + 40, depth - 1);
        // The name has to be in place before the start event, which picks the animation, sound and
        // pose by it.
        m->name = tran_name;
        m->loaded = loaded;
        machine = m->id;
        rt().event_user(m, obj_collection_dlg_machine::start_event);
    }
}

// press() divides this by second, so 95 steps are reported as 3 seconds.
void obj_collection_dlg::step() { ++analytics_timer; }

void obj_collection_dlg::draw() {
    Renderer& r = rt().renderer();
    if (r.sprite_exists(sprite_index)) draw_self();
    // The sine runs over half a wave, so f swells from 0.92 to 1.10 at ph 25 and falls back by ph
    // 50. As ph advances by 0.76 * f, the icon moves faster while it is large, and one pulse takes
    // between 60 and 72 draws.
    double f = 0.92 + 0.18 * std::sin(std::numbers::pi * std::fmod(ph, 50) / 50);
    ph += 0.76 * f;
    if (r.sprite_exists(spr_house))
        r.draw_sprite_ext(spr_house, 0, x + house_dx, y + house_dy, image_xscale, image_yscale, 0,
                          c_white, 1);
    if (r.sprite_exists(spr_play))
        r.draw_sprite_ext(spr_play, 0, x + play_dx, y + play_dy, image_xscale / 2 * f,
                          image_yscale / 2 * f, image_angle, image_blend, image_alpha);
    if (type == 0 && r.sprite_exists(spr_shadow_dlg)) {
        double hh = r.sprite_get_height(spr_shadow_dlg);
        r.draw_sprite_ext(spr_shadow_dlg, 0, silhouette_x, silhouette_bottom - hh / 2, 1.3, 1.3, 0,
                          c_white, 1);
        if (!loaded) draw_badge(spr_download);
    }
}

void obj_collection_dlg::alarm_event(int n) {
    if (n == hand_alarm) {
        rt().instance_create<obj_g4_hand>(x + play_dx, y + play_dy, depth - 100);
    } else if (n == self_press_alarm) {
        // Set before the press so that the tutorial report says "auto" and not "btn".
        analytics_auto_goto = true;
        press();
    }
}

void obj_collection_dlg::on_press() { press(); }

void obj_collection_dlg::press() {
    // A card that is already destroyed ignores the press, so it can't start a second download or
    // room change.
    if (!alive()) return;
    if (!global.collection_tutorial_on) {
        send_event("collection", "exit_play",
                   get_name_house(house).value_or("") + "_" + std::to_string(stage) + "_" +
                       machine_in_opened_stage);
        send_event("collection", "tap_shadow", "exit_available_vehicle_button");
    } else if (analytics_auto_goto) {
        send_event("collection", "tutorial_4", "exit_type", "auto");
    } else {
        send_event("collection", "tutorial_4", "exit_type", "btn",
                   std::to_string(analytics_timer / second));
    }
    if (needs_download(house)) {
        // Copied first because the card is destroyed before the downloader is set up; from there
        // on just these locals may be used, not the card's fields.
        double at_x = x, at_y = y;
        int h = house, s = stage;
        rt().instance_destroy(this);
        auto* pm = rt().instance_create<obj_pack_man>(at_x, at_y, depth);
        pm->target = h;
        pm->pack_fetch = pm->pending_pack = pack_service_name(h);
        global.next_house = h;
        global.next_stage = s;
        rt().with(pm->id, [&](Instance&) { pm->start_download(); });
        dlog("collection card download ", pm->pack_fetch);
        return;
    }
    // The card goes with its room, so the choice is handed on through the globals before the room
    // changes.
    global.cur_house = house;
    global.cur_stage = stage;
    dlog("collection card play ", house, " ", stage);
    if (house == new_year_house) {
        if (global.first_new_year_enter == 1) {
            // Cleared both in the global and, as text, in the progress map, so later entries are
            // reported as "enter_source".
            global.first_new_year_enter = 0;
            global.progress["first_new_year_enter"] = "0";
            send_event("new_year", "first_entrance_source", "collection");
        } else {
            send_event("new_year", "enter_source", "collection");
        }
    }
    room_goto_f(rm_g1_assemble);
}

// Removes the parts and sends the bar machines home before the card itself goes. The destroy at
// the end runs destroy(), where the tutorial step is reported, so it isn't reported here.
void obj_collection_dlg::close() {
    if (!loaded) send_event("collection", "tap_shadow", "exit_dwnld_vehicle_x");
    remove_parts();
    rt().instance_destroy(object_of<obj_g4_hand>());
    if (global.collection_tutorial_on && global.collection_tutorial_progress == 3) {
        if (auto* album = obj_collection_controller::find()) {
            const auto& slots = album->opened_machine_in_bar_y_pos_list;
            const auto& list = album->opened_machine_in_bar_list;
            // The two lists run in parallel, and the shorter one sets the limit. An id whose
            // instance is gone, or is no album machine, gives null and is passed over.
            for (std::size_t i = 0; i < list.size() && i < slots.size(); ++i) {
                if (auto* m = dynamic_cast<obj_collection_machine*>(rt().find(list[i])))
                    m->glide_to_slot(slots[i], 20, obj_collection_machine::Move::back_to_slot);
            }
        }
    }
    rt().instance_destroy(this);
}

// Goes straight to destroy(), which removes the parts and ends the tutorial step; the exit report
// and the glide back belong to close().
void obj_collection_dlg::on_back_key() {
    audio_stop_all();
    rt().instance_destroy(this);
}

void obj_collection_dlg::remove_parts() {
    if (machine != noone) rt().instance_destroy(machine);
    if (close_button != noone) rt().instance_destroy(close_button);
    if (block != noone) rt().instance_destroy(block);
    // Clearing the ids makes a second call harmless, as when close() is followed by destroy().
    machine = close_button = block = noone;
}

void obj_collection_dlg::destroy() {
    // room_end() has by then removed the parts and told the album, so going on would report the
    // tutorial step twice.
    if (leaving_room_) return;
    audio_stop_all();
    remove_parts();
    // Tested at the call: the step ends once, whichever of the ways out comes first.
    if (global.collection_tutorial_progress == 3) {
        if (auto* album = obj_collection_controller::find())
            rt().event_user(album, obj_collection_controller::tutorial_step_done_event);
    }
}

void obj_collection_dlg::room_end() {
    leaving_room_ = true;
    remove_parts();
    rt().instance_destroy(object_of<obj_g4_hand>());
    if (global.collection_tutorial_on) {
        auto* album = obj_collection_controller::find();
        if (global.collection_tutorial_progress < 3 && album) {
            // Before step 3 the card ends no step, so the album's voice is just set to speak again
            // a second later.
            album->alarm[obj_collection_controller::tutorial_voice_alarm] = second;
        } else if (global.collection_tutorial_progress == 3 && album) {
            rt().event_user(album, obj_collection_controller::tutorial_step_done_event);
        }
    }
}

// Send the start event once: the pose is added to the position, so a second one would shift the
// machine again and lose the first sound's id. For "logger" on a card at (400, 300) the machine is
// created at (200, 340) and moves to (200, 280) at scale 0.55.
void obj_collection_dlg_machine::user_event(int n) {
    if (n != start_event) return;
    std::string animation = get_tran_animation(name);
    sprite_index =
        load_sprite_pack("spr_coll_machine_" + name, "transport/animation/" + animation + ".json",
                         get_tran_pack_name(name));
    skeleton_animation_set(*this, "parade");
    esnd = snd(get_parade_tran_snd(animation), true);
    CardPose p = pose_of(name);
    x += p.dx;
    y += p.dy;
    image_xscale = image_yscale = p.scale;
}

void obj_collection_dlg_machine::draw() {
    draw_self();
    obj_collection_dlg* card = the_card();
    if (card && !card->loaded) draw_badge(card->spr_download);
}

void obj_collection_dlg_machine::animation_end() {
    // Takes the machine away at the end of an animation round if its card has gone without it.
    if (!the_card()) rt().instance_destroy(this);
}

void obj_collection_dlg_machine::destroy() {
    if (esnd >= 0) audio_stop_sound(esnd);
    esnd = -1;
}

}  // namespace wy::game
