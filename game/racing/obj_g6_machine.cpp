/*
 * Moves the race vehicle through a race, with the controller's flags deciding what sets its x.
 * create() loads the vehicle named in global.racing_current_transport and starts a path from the
 * left; when that path ends, path_end() clears is_entry and sets is_camera_move, and from then on
 * end_step() pins x to the camera. A won regular race releases x again, so that a second path can
 * take the vehicle off the track, and the end of that path changes the room. Winning and voice
 * hints arrive as user events.
 */
#include "game/racing/obj_g6_machine.h"

#include "engine/audio/audio_api.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/content/anim_dims.h"
#include "game/content/packs.h"
#include "game/content/transport_animations.h"
#include "game/content/transport_sounds.h"
#include "game/core/room_change.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sound/voice_line.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/util/dlog.h"
#include "game/core/util/numbers.h"
#include "game/racing/challenges.h"
#include "game/racing/obj_g6_btn_pitstop.h"
#include "game/racing/obj_g6_control.h"

namespace wy::game {
namespace {

constexpr int idle_heavy = 167, idle_light = 176;
// Used for the drive off the track as well as for the entry, so both run at the same pace.
constexpr double entry_speed_factor = 20;
constexpr double drive_gain = 0.2, idle_gain = 0.1;

obj_g6_control* control() { return rt().first<obj_g6_control>(); }

std::string pick(const std::string& stem, int from, int to) {
    return stem + std::to_string(rt().random().irandom_range(from, to));
}

// The voice hint of a challenge, in the tutorial or not; empty for a name without one.
std::string hint_line(const std::string& c, bool tutorial) {
    Family f = challenge_family(c);
    bool regular = is_regular_challenge(c);
    // These two names have voice lines of their own, so they are tested before the family is.
    if (c == "puzzle_car" || c == "puzzle_bridge") {
        return tutorial ? (c == "puzzle_car" ? "ph_light_tutor_auto_puzzle_2"
                                             : "ph_light_tutor_auto_puzzle_1")
                        : pick("ph_light_tutor_puzzle_", 1, 4);
    }
    if (f == Family::puzzle) {
        return tutorial ? pick("ph_season_light_tutor_auto_puzzle_min_", 1, 2)
                        : pick("ph_season_light_tutor_puzzle_min_", 1, 4);
    }
    // Despite its name, this holds the stem for regular challenges too.
    const std::string season = regular ? "ph_light_tutor_" : "ph_season_light_tutor_";
    switch (f) {
        case Family::choose:
            return tutorial ? pick(season + "auto_choice_", 1, 2) : pick(season + "choice_", 1, 3);
        case Family::pick:
            return tutorial ? season + "auto_pick" : pick(season + "pick_", 1, 3);
        case Family::lever:
            return tutorial ? season + "auto_lever" : pick(season + "lever_", 1, 3);
        default:
            return "";
    }
}

}  // namespace

void obj_g6_machine::create() {
    name_ = value_text(global.racing_current_transport);
    animation = get_tran_animation(name_);
    dm = get_anim_dim_st(animation);
    double s = size();
    x = -50 + dm.dim.bb_left * s;
    // y plus the scaled bb_bot comes to 580 - 120 = 460 for every vehicle, so large and small ones
    // stand on the same line.
    y = 580 - dm.dim.bb_bot * s - 120;
    image_xscale = image_yscale = s;
    sprite_index = load_sprite_pack("spr_an_" + name_, "transport/animation/" + animation + ".json",
                                    get_tran_pack_name(name_));
    skeleton_animation_set(*this, "parade");
    image_speed = 0.7;
    // The path ends where end_step() will hold the vehicle, so x does not jump at the handover
    // while the camera has not moved.
    start_path(rt().view().x + riding_offset());
    engine_snd = snd(get_parade_tran_snd(animation), true);
    audio_sound_gain(engine_snd, drive_gain, 0);
}

void obj_g6_machine::start_path(double to_x) {
    // path_ holds one path at a time; the earlier one is deleted before its id is overwritten.
    if (path_ >= 0) rt().path_delete(path_);
    Path path;
    path.add_point(x, y, entry_speed_factor);
    path.add_point(to_x, y, entry_speed_factor);
    path_ = rt().path_add(path);
    rt().path_start(this, path_, path_speed_px, 0, true);
}

void obj_g6_machine::end_step() {
    obj_g6_control* c = control();
    // During the entry the path moves x, and writing it here would undo the drive in.
    if (!c || c->is_entry) return;
    // After a regular win the path to the track's end needs x for itself. A won seasonal race
    // keeps riding with the camera.
    if (!c->win || c->mode != RaceMode::regular) x = rt().view().x + riding_offset();
}

void obj_g6_machine::path_end() {
    obj_g6_control* c = control();
    if (!c) return;
    if (c->is_entry) {
        c->is_entry = 0;
        c->is_camera_move = 1;
        return;
    }
    // A seasonal race does not leave from here; race_won() gives it a button instead.
    if (c->mode != RaceMode::regular) return;
    // A race of the stage chain leads on to building, as fueling does; any other ends on the map.
    if (c->from_stage_chain()) {
        room_goto_s(rm_g4_building);
    } else {
        room_goto_f(rm_menu_map);
    }
}

void obj_g6_machine::user_event(int n) {
    if (n == race_won_event) race_won();
    if (n == play_hint_voice_event) play_hint_voice();
}

void obj_g6_machine::race_won() {
    obj_g6_control* c = control();
    if (!c) return;
    if (c->mode != RaceMode::regular) {
        rt().instance_create<obj_g6_btn_pitstop>(5500, rt().room_height() / 2.0, depth - 1);
        return;
    }
    dlog("$MACHINE_USER_EVENT_1$");
    // The margin is the width before the 0.6 of size(): with width 300 and contour_scale 1 the
    // path runs 300 past summ_width, though the vehicle is drawn 180 wide.
    start_path(c->summ_width + dm.dim.width * dm.contour_scale);
}

void obj_g6_machine::play_hint_voice() {
    obj_g6_control* c = control();
    if (!c) return;
    const std::string& name = c->challenge_name;
    std::string line;
    // For a regular challenge the calls alternate between a general line and the real hint; a
    // seasonal one gets its hint whatever the switch says.
    if (c->snd_switcher == 1 && is_regular_challenge(name)) {
        line = pick("ph_continue_", 1, 4);
    } else {
        // The flag may be null. Tutorial lines need it at 1 and a hand on the screen as well.
        const int* flag = tutorial_flag(challenge_family(name));
        bool tutorial =
            flag && *flag == 1 && rt().instance_number(ObjectRegistry::find("obj_g6_hand")) > 0;
        line = hint_line(name, tutorial);
    }
    if (!line.empty()) sndPlay(line);
    // Flips even when no line was played, so the alternation follows the calls and not the sounds.
    c->snd_switcher = 1 - c->snd_switcher;
}

void obj_g6_machine::swap_engine(int sound, double gain) {
    // The loop would go on under the new one once its id is overwritten; -1 means none has
    // started.
    if (engine_snd >= 0) audio_stop_sound(engine_snd);
    engine_snd = snd(sound, true);
    audio_sound_gain(engine_snd, gain, 0);
}

void obj_g6_machine::drive() {
    skeleton_animation_set(*this, "parade");
    swap_engine(get_parade_tran_snd(animation), drive_gain);
}

void obj_g6_machine::idle() {
    skeleton_animation_set(*this, "idle");
    // The idle loop follows the weight of the vehicle's drive sound.
    bool heavy = get_parade_tran_snd(animation) == drive_sound_heavy;
    swap_engine(heavy ? idle_heavy : idle_light, idle_gain);
}

void obj_g6_machine::destroy() {
    if (path_ >= 0) rt().path_delete(path_);
    path_ = -1;
}

}  // namespace wy::game
