/*
 * Runs a race as a chain of drives and stops. create picks the mode, lays out the track and builds
 * the first challenge; step then moves the camera until it reaches challenge_point, where
 * arrive_at_stop deals with touch and hints. A set win lets the camera drive on past the stop,
 * while set_second_challenge_event puts the next challenge and its stop in place. Challenges are
 * built by the builder for their family, which receives this object, and the draw methods read
 * shared fields such as bar_x, where -1 means there is nothing to draw yet.
 */
#include "game/racing/obj_g6_control.h"

#include <algorithm>

#include "engine/audio/audio_api.h"
#include "engine/runtime/runtime.h"
#include "game/core/room_change.h"
#include "game/core/sound/voice_line.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/core/util/instances_named.h"
#include "game/racing/challenge_family.h"
#include "game/racing/challenges/puzzle.h"
#include "game/racing/decoration_anchors.h"
#include "game/racing/hint/obj_g6_hand.h"
#include "game/racing/obj_g6_btn_pitstop.h"
#include "game/racing/obj_g6_machine.h"
#include "game/services/analytics_object.h"
#include "game/workshop/mini_game_control.h"

namespace wy::game {
namespace {

constexpr int key_space = 32;
constexpr double pause_btn_x = 957, pause_btn_y = 63, pause_btn_depth = -1000;
constexpr int vehicle_depth_offset = 15;

bool among(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        if (name == n) return true;
    }
    return false;
}

bool is_puzzle(const std::string& c) { return challenge_family(c) == Family::puzzle; }

void set_racing_pitstop(int v) {
    if (obj_analytics* a = rt().first<obj_analytics>()) a->racing_pitstop = v;
}

// The element of a bridge scene: picture, x at the first stop, y, scales, road alpha or not.
struct BridgePart {
    const char* file;  // below "g6_racing/puzzle/bridge/"
    double x, y, xscale, yscale;
    bool road;
};
// Parts are drawn in array order, so a later one covers an earlier one where they overlap. A
// negative xscale mirrors the picture, which lets one file serve both sides of the bridge.
constexpr BridgePart bridge_scene[] = {
    {"column_2_1", 2465, 370, 0.45, 0.45, false},
    {"column_2_1", 2272, 370, -0.45, 0.45, false},
    {"column_2_1", 2580, 600, 1, 1, false},
    {"column_2_0", 2580, 600, 1, 1, false},
    {"column_2_1", 2155, 600, -1, 1, false},
    {"column_1_0", 2129, 600, 1, 1, false},
    {"bridge_road_1", 2252, 442, 1, 1, true},
    {"bridge_road_2", 2483, 442, 1, 1, true},
    {"blue_bridge_1_front", 2305, 290, 0.45, 0.45, false},
    {"blue_bridge_1_front", 2432, 290, -0.45, 0.45, false},
};

// An id of -1, or one the renderer does not know, is skipped, so callers can pass fields whose
// picture has not been loaded.
void draw_if(SpriteId s, double x, double y, double xs = 1, double ys = 1, double alpha = 1) {
    Renderer& r = rt().renderer();
    if (s >= 0 && r.sprite_exists(s)) r.draw_sprite_ext(s, 0, x, y, xs, ys, 0, c_white, alpha);
}

// dx shifts the whole scene; draw passes 1439, its own step between panels, to put it one panel
// further right. road_alpha reaches just the two road parts, so the columns stay solid while the
// road fades in.
void draw_bridge_scene(double dx, double road_alpha) {
    for (const BridgePart& b : bridge_scene) {
        std::string file = b.file;
        SpriteId s =
            load_sprite("spr_racing_bridge_" + file, "g6_racing/puzzle/bridge/" + file + ".png");
        draw_if(s, b.x + dx, b.y, b.xscale, b.yscale, b.road ? road_alpha : 1);
    }
}

}  // namespace

bool obj_g6_control::from_stage_chain() const { return global.racing_from_stage_chain != 0; }

BuildingRow* obj_g6_control::row() {
    if (mode == RaceMode::halloween) return &halloween_builds;
    if (mode == RaceMode::diwali) return &india_builds;
    return nullptr;
}

void obj_g6_control::create() {
    mode = race_mode();
    camera_speed = 10;
    if (mode != RaceMode::regular) {
        int n = rt().random().irandom_range(1, 4);
        if (n == 2) camera_speed = 8;
        sndPlay("ph_season_obstacles_start_" + std::to_string(n));
    }
    dlog(mode == RaceMode::diwali      ? "$RACING_INDIA_ON$"
         : mode == RaceMode::halloween ? "$RACING_HALLOWEEN_ON$"
                                       : "COMMON_RACING");
    prepare_challenge_index();

    // A pause restart comes from the pause room and keeps where the race was entered from.
    if (global.room_pre == rm_g1_assemble) {
        global.racing_from_stage_chain = 1;
    } else if (global.room_pre != rm_pause) {
        global.racing_from_stage_chain = 0;
    }
    bool from_map = global.room_pre == rm_menu_map;
    global.racing_analytics_name = global.racing_sesonal + "+season_game_data";
    // Only an entry from the map counts as a new session and restarts the cycle and number; a
    // pause restart leaves them as they are. The session is raised before it is sent, so the event
    // carries the new value.
    if (from_map) {
        const std::string& name = global.racing_analytics_name;
        global.racing_analytics_session += 1;
        global.racing_analytics_cycle = 0;
        global.racing_analytics_number = 0;
        send_event(name, "enter");
        send_event(name, "session_enter", std::to_string(global.runCount));
        send_event(name, "curr_num_enter", std::to_string(global.racing_analytics_session));
        send_event(name, "general_loop", std::to_string(global.racing_analytics_global_cycle));
    }
    set_racing_pitstop(0);

    const char* frame = mode == RaceMode::halloween ? "menu/spr_pause_frame_5.png"
                        : mode == RaceMode::diwali  ? "menu/spr_pause_frame_6.png"
                                                    : "menu/spr_pause_frame_4.png";
    load_sprite("spr_pause_frame", frame);
    if (Instance* b = rt().instance_create_object(ObjectRegistry::find("obj_btnHome"), pause_btn_x,
                                                  pause_btn_y, pause_btn_depth))
        pause_btn = b->id;

    analitics_hand_counter = -1;
    is_camera_stop = p = win = is_camera_move = snd_switcher = 0;
    is_first_challenge_puzzle_bridge = 0;
    save_path_speed = 0;
    // While this is set, step neither moves the camera nor handles an arrival.
    is_entry = 1;
    is_first_challenge = 1;
    prev_challenge_name.clear();
    bg_vertical_shift = 120;

    SpriteId panel = -1;
    if (mode == RaceMode::halloween) {
        panel = load_sprite("spr_halloween_racing_back_1", "g6_racing/season/halloween/bg_1_0.png");
        halloween_builds = halloween_row();
        challenge_name = take_first_challenge(mode, from_map);
    } else if (mode == RaceMode::diwali) {
        panel = load_sprite("spr_india_racing_back_1", "g6_racing/season/india/bg_1_0.png");
        spr_light_road = load_sprite("spr_light_road", "g6_racing/season/india/bg_1_1.png");
        challenge_name = take_first_challenge(mode, from_map);
        // The Diwali row depends on the challenge's name, so the challenge has to be taken first,
        // unlike in the Halloween branch.
        india_builds = diwali_row(challenge_name);
    } else {
        panel = load_sprite("spr_racing_back_1", "g6_racing/bg_1_0.png");
        challenge_name = take_first_challenge(mode, from_map);
    }
    // All slots get the plain panel first and swap_panel then replaces the one the stop needs; in
    // the other order this fill would wipe the special panel.
    sprites.fill(panel);
    dlog("$CHALLENGE_NAME$: " + challenge_name);
    // With four panels of 1440 px the sum is 5760, so step lets the camera move while view.x is
    // below 5760 - 1024 - 10 = 4726, which lies past track_end_view_x.
    summ_width = 0;
    for (SpriteId s : sprites) summ_width += rt().renderer().sprite_get_width(s);
    challenge_point = 2880;
    track_back_key = true;
    if (global.racing_current_transport == Value(-1)) global.racing_current_transport = "logger";
    rt().instance_create<obj_g6_machine>(0, 0, depth - vehicle_depth_offset);

    Stop stop = first_stop(challenge_name);
    challenge_point = stop.point;
    swap_panel(stop);
    build_challenge(true);
    // set_second_challenge leaves this name alone and updates prev_challenge_name instead, so
    // report_hints and draw can still tell what the first challenge was.
    prev_challenge = challenge_name;
}

void obj_g6_control::swap_panel(const Stop& stop) {
    if (!stop.panel) return;
    sprites[static_cast<std::size_t>(stop.panel->panel)] =
        load_sprite(stop.panel->global_name, stop.panel->file);
}

// create passes true and set_second_challenge false. Choose and pick go through user_event, where
// the builder is given is_first_challenge rather than this argument, so the field must be right
// before the call.
void obj_g6_control::build_challenge(bool first) {
    const std::string& c = challenge_name;
    Family family = challenge_family(c);
    switch (family) {
        case Family::choose:
            if (first && is_seasonal_choose(c)) assemble_prog = 0;
            user_event(set_choose_challenge_event);
            break;
        case Family::lever:
            if (const ChallengeBuilder& b = challenge_builder(family)) b(*this, c, first);
            if (first && (c == "lever_ghost" || c == "lever_garland_with_bulbs"))
                user_event(set_assemble_coord_event);
            break;
        case Family::pick:
            user_event(set_pick_challenge_event);
            break;
        case Family::puzzle:
            // step and draw take piece_num 0 as solved, so it has to be non-zero before either
            // runs again, or the bar would start sliding at once. bar_x at -1 keeps the bar
            // undrawn until the alarm has run the builder.
            piece_num = c == "puzzle_pumpkin" ? 1 : 2;
            bar_x = bar_y = -1;
            alarm[set_puzzle_challenge_alarm] = 1;
            if (first && c == "puzzle_bridge") is_first_challenge_puzzle_bridge = 1;
            break;
        case Family::none:
            break;
    }
}

// The order matters: the old name and point are saved before they are overwritten, since
// second_stop works from the first point, and is_first_challenge is cleared before build_challenge
// leads to the builders that read it.
void obj_g6_control::set_second_challenge() {
    dlog("$SET_SECOND_CHALLENGE$");
    prev_challenge_name = challenge_name;
    is_first_challenge = 0;
    double first_point = challenge_point;
    challenge_name = take_second_challenge(mode);
    dlog("$CHALLENGE_NAME$: " + challenge_name);
    Stop stop = second_stop(challenge_name, first_point);
    challenge_point = stop.point;
    swap_panel(stop);
    build_challenge(false);
}

// Finds where the current challenge's decorations hang and, for ghosts and silhouettes, rolls a
// picture for each anchor. The rolls are stored in asm_thing_order because drawing repeats every
// frame; rolling there would make the pictures flicker. A regular race has no row and is left
// unchanged.
void obj_g6_control::set_assemble_coord() {
    BuildingRow* r = row();
    if (!r) return;
    const std::string& c = challenge_name;
    bool diwali = mode == RaceMode::diwali;
    if (diwali && c == "choose_ridgepole") {
        double h = ridgepole.spr >= 0 ? rt().renderer().sprite_get_height(ridgepole.spr) : 0;
        r->assemble_coord = ridgepole_anchors(ridgepole.coord, h);
    } else if (diwali && c == "lever_garland_with_bulbs") {
        // Slots 8 to 15 are left out: with 20 buildings the list holds 0 to 7 and 16 to 19.
        std::vector<int> slots;
        for (int i = 0; i < r->num; ++i) {
            if (i < 8 || i > 15) slots.push_back(i);
        }
        r->assemble_coord = row_anchors(*r, true, c, slots);
    } else if (diwali) {
        // The style set becomes part of the key, so type 2 asks for the anchors of
        // choose_flashlight_2.
        std::string kind = c == "choose_flashlight" ? c + "_" + std::to_string(challenge_type) : c;
        r->assemble_coord = row_anchors(*r, true, kind);
    } else if (c == "lever_ghost") {
        dlog("$SET_ASSEMBLE_COORD$");
        r->assemble_coord = ghost_anchors();
        asm_thing_order.clear();
        // The upper bound is included, so the roll is 0 to 5, an index into the six ghosts. It is
        // kept as text and turned back into a number when drawn.
        for (std::size_t i = 0; i < r->assemble_coord.size(); ++i)
            asm_thing_order.push_back(std::to_string(rt().random().irandom(5)));
    } else {
        asm_thing_order.clear();
        r->assemble_coord = row_anchors(*r, false, c);
        if (c == "choose_silhouette") {
            for (std::size_t i = 0; i < r->assemble_coord.size(); ++i) {
                int a = rt().random().irandom_range(1, 3);
                int b = rt().random().irandom_range(1, 4);
                // Rolls of 2 and 3 are stored as 2_3; with btn_choosed_inx at 0 the drawing code
                // puts 1 in front and loads the picture for 1_2_3.
                asm_thing_order.push_back(std::to_string(a) + "_" + std::to_string(b));
            }
        }
    }
}

void obj_g6_control::user_event(int n) {
    switch (n) {
        case set_pick_challenge_event:
            if (const ChallengeBuilder& b = challenge_builder(Family::pick))
                b(*this, challenge_name, is_first_challenge != 0);
            break;
        case set_choose_challenge_event:
            if (const ChallengeBuilder& b = challenge_builder(Family::choose))
                b(*this, challenge_name, is_first_challenge != 0);
            break;
        case set_second_challenge_event:
            set_second_challenge();
            break;
        case set_assemble_coord_event:
            set_assemble_coord();
            break;
        case save_tutorials_event:
            save_racing_tutorials();
            break;
        default:
            break;
    }
}

void obj_g6_control::alarm_event(int n) {
    if (n == set_puzzle_challenge_alarm) {
        if (const ChallengeBuilder& b = challenge_builder(Family::puzzle))
            b(*this, challenge_name, is_first_challenge != 0);
    }
    if (n == show_hint_alarm) show_race_hint(*this);
}

void obj_g6_control::set_touch(bool on) {
    for (mtObj* t : rt().all<mtObj>()) t->mt_enable = on;
}

// The counter is sent plus one, so 2 is reported as 3, under a label that starts with 3_2+ for
// cycle 3 and number 2. At -1 nothing is sent. Past cycle 10 the events stop, but the counter
// still returns to 0.
void obj_g6_control::report_hints() {
    if (analitics_hand_counter <= -1) return;
    if (global.racing_analytics_cycle <= 10) {
        // Before the win, challenge_name may already hold the second challenge when the camera
        // leaves the first stop, so prev_challenge supplies the label.
        std::string label = analytics_label(win ? challenge_name : prev_challenge);
        send_event(global.racing_analytics_name,
                   std::to_string(global.racing_analytics_cycle) + "_" +
                       std::to_string(global.racing_analytics_number) + "+" + label,
                   std::to_string(analitics_hand_counter + 1));
    }
    analitics_hand_counter = 0;
}

void obj_g6_control::move_camera() {
    View& view = rt().view();
    view.x += camera_speed;
    // The button lives in room coordinates, so it must move by the same amount as the view to keep
    // its place on the screen.
    if (Instance* b = rt().find(pause_btn)) b->x += camera_speed;
    // These steps belong to the first frame of a drive; step clears is_camera_move again after the
    // arrival.
    if (!is_camera_move) {
        report_hints();
        if (obj_g6_machine* m = rt().first<obj_g6_machine>()) m->drive();
        is_camera_move = 1;
    }
    // Repeated on each moving frame, so objects created during the drive are switched off too. The
    // pause button has to be enabled after this, or it would go dead with the rest.
    set_touch(false);
    if (auto* b = dynamic_cast<mtObj*>(rt().find(pause_btn))) b->mt_enable = true;
}

void obj_g6_control::arrive_at_stop() {
    dlog("$$STOP$$");
    if (!win) {
        if (global.challenge_index != 0 && global.challenge_index != 2)
            global.racing_analytics_number += 1;
        camera_speed = 10;
    }
    // A hand from the last stop would point at an old target, so it goes before the alarm below
    // can bring a new one.
    for (Instance* h : instances_named("obj_g6_hand")) rt().instance_destroy(h);
    // The hand demonstrates choose and lever only at the first stop, pick-up and puzzle at
    // both: touch stays off only where it will.
    Family family = challenge_family(challenge_name);
    const int* flag = tutorial_flag(family);
    // With the choose flag at 1, touch stays off at the first stop and comes on at the second;
    // with no flag or another value it comes on at both.
    bool hand_plays = flag && *flag == 1 &&
                      (is_first_challenge || family == Family::pick || family == Family::puzzle);
    if (!hand_plays) set_touch(true);
    // At the track end the pit-stop button starts its pulse in place of a hint. At other stops the
    // hint alarm is set to fire one step later.
    if (rt().view().x >= track_end_view_x) {
        sndPlay("ph_season_light_tutor_auto_pitstop_3");
        for (obj_g6_btn_pitstop* b : rt().all<obj_g6_btn_pitstop>()) b->phase = 0;
        set_racing_pitstop(1);
    } else {
        alarm[show_hint_alarm] = 1;
    }
    if (obj_g6_machine* m = rt().first<obj_g6_machine>()) m->idle();
}

void obj_g6_control::step() {
    const View& view = rt().view();
    // With challenge_point at 2880 the first limit is 2880 - 1024 = 1856, so a camera going from 0
    // at 10 px a frame rests at 1860. A win lifts that limit, and the last test still keeps the
    // view inside the track.
    bool may_move = !is_camera_stop && !is_entry &&
                    (win || view.x < challenge_point - view_width) &&
                    view.x < summ_width - view_width - camera_speed;
    if (may_move) {
        // is_camera_move is left over from the last moving frame, so the arrival is handled once
        // and not on every resting frame.
        move_camera();
    } else if (!is_entry && is_camera_move) {
        arrive_at_stop();
        is_camera_move = 0;
    }
    // The bar of a solved puzzle sinks 7 px a step, and draw_end keeps drawing it on its way down.
    if (is_puzzle(challenge_name) && piece_num == 0) bar_y += 7;
}

void obj_g6_control::draw() {
    Renderer& r = rt().renderer();
    double cx = r.sprite_get_width(sprites[0]) / 2.0;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // Panels are placed by their centres, one pixel closer than panel_width, so 1440 px
        // pictures overlap slightly and leave no gap. Their centres fall at 720, 2159, 3598 and
        // 5037.
        double x = cx + 1439.0 * static_cast<double>(i);
        double y = r.sprite_get_height(sprites[i]) / 2.0 - bg_vertical_shift;
        draw_if(sprites[i], x, y);
        if (mode == RaceMode::diwali) draw_if(spr_light_road, x, y);
    }
    draw_seasonal_scenery();
    if (is_first_challenge_puzzle_bridge) draw_bridge_scene(0, 1);
    if (challenge_name == "puzzle_bridge" && bar_x != -1) {
        // The road gains 0.025 a draw, about 40 draws from clear to solid, and the challenge is
        // completed only when it is solid. Testing win keeps the completion from being repeated
        // once win is set.
        if (piece_num == 0 && road_alpha < 1) road_alpha = std::min(1.0, road_alpha + 0.025);
        if (piece_num == 0 && road_alpha >= 1 && !win) complete_challenge();
        draw_bridge_scene(1439, road_alpha);
    }
    if (challenge_name == "puzzle_rangoli" && bar_x != -1 && !rangoli.final)
        draw_if(rangoli.spr_contour, rangoli.x, rangoli.y, 0.9, 0.9);
    if (challenge_name == "choose_traffic_light" || prev_challenge == "choose_traffic_light") {
        if (traffic_light_x != -1) draw_if(global.spr("spr_zebra"), traffic_light_x + 160, 435);
    }
}

void obj_g6_control::draw_end() {
    if (bar_x == -1 || !is_puzzle(challenge_name)) return;
    draw_if(spr_bar, bar_x, bar_y);
    draw_bridge_contours(*this);
}

// At progress 0 a decoration is invisible and 10 px above its anchor; at 0.4 it is 6 px above and
// 40% opaque; at 1 it rests in place. The progress is one field for the whole controller and rises
// by 0.1 a call, after the drawing.
void obj_g6_control::draw_decorations(const std::vector<std::pair<double, double>>& anchors,
                                      SpriteId spr) {
    for (const auto& [ax, ay] : anchors) {
        draw_if(spr, ax, ay - 10 * (1 - assemble_prog), 1, 1, assemble_prog);
    }
    if (assemble_prog < 1) assemble_prog = std::min(1.0, assemble_prog + 0.1);
}

void obj_g6_control::draw_seasonal_scenery() {
    BuildingRow* r = row();
    if (!r) return;
    // order maps a slot to a picture: if order[2] is 5, picture 5 stands at the third pair of
    // coordinates. The second test guards against an order list shorter than num.
    for (int i = 0; i < r->num && i < static_cast<int>(r->order.size()); ++i) {
        auto s = static_cast<std::size_t>(i);
        draw_if(r->spr[static_cast<std::size_t>(r->order[s])], r->x_coord[s], r->y_coord[s]);
    }
    // Matching the previous name as well keeps the first stop's decorations standing after the
    // second challenge has taken over challenge_name.
    auto either = [&](std::initializer_list<const char*> names) {
        return among(challenge_name, names) || among(prev_challenge_name, names);
    };
    if (mode == RaceMode::halloween) {
        if (either({"choose_flags", "choose_garland", "choose_garland_with_bulbs",
                    "choose_paper_garland", "choose_silhouette"}) &&
            is_draw_halloween_racing_asm_thing) {
            if (either({"choose_silhouette"})) {
                for (std::size_t i = 0; i < r->assemble_coord.size() && i < asm_thing_order.size();
                     ++i) {
                    std::string word =
                        std::to_string(btn_choosed_inx + 1) + "_" + asm_thing_order[i];
                    SpriteId s =
                        load_sprite("spr_halloween_racing_asm_thing_choose_silhouette_" + word,
                                    "g6_racing/season/halloween/choose_silhouette/" +
                                        choose_btn_name + "_" + word + ".png");
                    draw_decorations({r->assemble_coord[i]}, s);
                }
            } else {
                draw_decorations(r->assemble_coord, spr_halloween_racing_asm_thing);
            }
        }
        if (either({"lever_ghost"})) {
            for (std::size_t i = 0; i < r->assemble_coord.size() && i < asm_thing_order.size();
                 ++i) {
                std::size_t ghost = static_cast<std::size_t>(std::stoi(asm_thing_order[i]));
                if (ghost < halloween_ghosts.size())
                    draw_if(halloween_ghosts[ghost], r->assemble_coord[i].first,
                            r->assemble_coord[i].second);
            }
        }
        return;
    }
    if (either({"choose_ridgepole"})) {
        // The ridgepole goes first, so the decorations drawn below lie on top of it.
        for (const auto& [px, py] : ridgepole.coord) draw_if(ridgepole.spr, px, py);
    }
    if (either({"choose_flashlight", "choose_ridgepole", "choose_garland", "choose_flags"}) &&
        is_draw_india_racing_asm_thing)
        draw_decorations(r->assemble_coord, spr_india_racing_asm_thing);
    if (either({"lever_garland_with_bulbs"})) {
        // One flag picks the picture for all the anchors, so the garlands light up together and
        // without the fade of draw_decorations.
        SpriteId g = is_draw_india_racing_asm_thing ? spr_garland_on : spr_garland_off;
        for (const auto& [ax, ay] : r->assemble_coord) draw_if(g, ax, ay);
    }
}

// p flips between 0 and 1. The vehicle's path speed is saved before it is zeroed, or resuming
// would have nothing to restore; without a vehicle 0 is saved.
void obj_g6_control::debug_pause() {
    obj_g6_machine* m = rt().first<obj_g6_machine>();
    p = 1 - p;
    if (p) {
        save_path_speed = m ? m->path_speed : 0;
        dlog("$SAVE_PATH_SPEED$: " + number_text(save_path_speed));
        if (m) m->path_speed = 0;
        is_camera_stop = 1;
    } else {
        is_camera_stop = 0;
        if (m) m->path_speed = save_path_speed;
    }
}

void obj_g6_control::key_press(int key) {
    if (key == key_space) debug_pause();
}

void obj_g6_control::on_back_key() { room_goto_f(rm_menu_map); }

void obj_g6_control::room_end() {
    // A room kept for the pause is coming back, so its sounds are left alone; on other exits they
    // are all stopped.
    if (!room_kept_for_pause()) audio_stop_all();
}

}  // namespace wy::game
