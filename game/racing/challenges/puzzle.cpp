/*
 * Builds the drag-and-drop puzzles and plays their endings. build_puzzle places the bar and hands
 * over to one set-up function, which creates the pieces and, for the car and the witch, the object
 * they complete. A held piece follows the finger in end_step; drop then either snaps it to a free
 * target or flies it home. Finished snaps arrive in move_end, which starts the finale once the
 * controller's piece_num has run out. Pieces share the controller's bar, counters and rangoli
 * state, so the order of count, snap and finale matters.
 */
#include "game/racing/challenges/puzzle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/audio/audio_api.h"
#include "engine/paths/path.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/draw/draw_shaders.h"
#include "game/core/draw/outlined.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/util/dlog.h"
#include "game/racing/challenge_family.h"
#include "game/racing/challenges/race_outcome.h"
#include "game/racing/hint/obj_g6_hand.h"
#include "game/racing/obj_g6_control.h"
#include "game/racing/obj_g6_machine.h"

namespace wy::game {
namespace {

using Point = obj_g6_piece::Point;

constexpr int snd_miss = 4, snd_grab = 5, snd_snap = 8;
constexpr int hint_delay = 6 * 30;
// Smaller depths are nearer the viewer, so subtracting from the controller's depth brings a piece
// forward.
constexpr double bar_depth = 20, loose_depth = 10;  // in front of the controller
constexpr double car_scale = 0.75;
constexpr const char* car_dir = "g6_racing/puzzle/car/";
constexpr const char* rangoli_dir = "g6_racing/season/india/puzzle_rangoli/";
constexpr const char* witch_dir = "g6_racing/season/halloween/puzzle_witch/";
constexpr const char* pumpkin_dir = "g6_racing/season/halloween/puzzle_pumpkin/";

obj_g6_control* control() { return rt().first<obj_g6_control>(); }

double lerp(double a, double b, double p) { return a + (b - a) * p; }

// Pieces already destroyed are left out, so the result may be shorter than c.pieces.
std::vector<obj_g6_piece*> pieces_of(const obj_g6_control& c) {
    std::vector<obj_g6_piece*> out;
    for (InstanceId id : c.pieces) {
        if (auto* p = dynamic_cast<obj_g6_piece*>(rt().find(id))) out.push_back(p);
    }
    return out;
}

// A negative or unloaded sprite draws nothing, so callers can pass optional pictures unchecked.
void draw_if(SpriteId s, double x, double y, double xs = 1, double ys = 1, double alpha = 1) {
    Renderer& r = rt().renderer();
    if (s >= 0 && r.sprite_exists(s)) r.draw_sprite_ext(s, 0, x, y, xs, ys, 0, c_white, alpha);
}

// --- The car's parts and sets ---

enum CarPoint { wheel_1, wheel_2, door_1, door_2 };
constexpr std::array<Point, 4> car_offsets = {
    Point{-105 * car_scale, 57 * car_scale}, Point{109 * car_scale, 57 * car_scale},
    Point{-48 * car_scale, -1 * car_scale}, Point{28 * car_scale, 0}};
// The part that belongs at each point: wheel, door 1, door 2.
constexpr std::array<int, 4> part_at = {0, 0, 1, 2};
constexpr std::array<const char*, 3> part_names = {"wheel", "door_1", "door_2"};
// The two points each set leaves open, in piece order.
constexpr std::array<std::array<CarPoint, 2>, 6> missing = {{{wheel_1, wheel_2},
                                                             {wheel_1, door_1},
                                                             {wheel_1, door_2},
                                                             {door_1, wheel_2},
                                                             {door_2, wheel_2},
                                                             {door_1, door_2}}};

SpriteId car_part(int part) {
    std::string n = part_names[static_cast<std::size_t>(part)];
    return load_sprite("spr_racing_car_" + n, std::string(car_dir) + n + ".png");
}

SpriteId car_slot(int part) {
    std::string n = part_names[static_cast<std::size_t>(part)];
    return load_sprite("spr_racing_car_" + n + "_slot", std::string(car_dir) + n + "_slot.png");
}

SpriteId car_layer(const char* n) {
    return load_sprite(std::string("spr_racing_car_") + n, std::string(car_dir) + n + ".png");
}

// The points not listed for a set are the ones the car draws complete from the start.
bool is_missing(int set, int point) {
    const auto& m = missing[static_cast<std::size_t>(set)];
    return m[0] == point || m[1] == point;
}

// --- Rangoli ---

struct Pattern {
    const char* word;
    Point delta_0, delta_1;
};
constexpr std::array<Pattern, 6> patterns = {{{"1_1_", {-42, 68}, {25, -48}},
                                              {"1_2_", {0, 108}, {0, -89}},
                                              {"2_1_", {0, -92}, {0, 120}},
                                              {"2_2_", {0, -97}, {-1, 65}},
                                              {"3_1_", {-1, -131}, {0, 98}},
                                              {"3_2_", {0, -98}, {-1, 87}}}};

// --- Set-up ---

obj_g6_piece* make_piece(obj_g6_control& c, double x, double y, double depth,
                         const std::string& type) {
    auto* p = rt().instance_create<obj_g6_piece>(x, y, depth);
    p->puzzle_type = type;
    c.pieces.push_back(p->id);
    return p;
}

// Without a machine, a depth 15 in front of the controller stands in for it. Callers add 5, which
// puts their pieces just behind the vehicle.
double vehicle_depth(const obj_g6_control& c) {
    obj_g6_machine* m = rt().first<obj_g6_machine>();
    return m ? m->depth : c.depth - 15;
}

void set_up_bridge(obj_g6_control& c, double quarter) {
    c.road_alpha = 0;
    dlog("$CHALLENGE_POINT$" + std::to_string(static_cast<int>(c.challenge_point)));
    bool first = c.is_first_challenge != 0;
    // Replaces the bar position build_puzzle has just worked out. The later challenge uses the
    // same layout moved right by 1439, so the bar goes from 1895 to 3334 and the targets move
    // along.
    c.bar_x = first ? 1895 : 1895 + 1439;
    double dx = first ? 0 : 1439;
    SpriteId half = load_sprite("spr_bridge", "g6_racing/puzzle/bridge/blue_bridge_1_front.png");
    load_sprite("spr_bridge_contour", "g6_racing/puzzle/bridge/blue_bridge_1_front_slot.png");
    const std::array<Point, 2> targets = {Point{2224 + dx, 418}, Point{2511 + dx, 418}};
    for (int i = 0; i < 2; ++i) {
        obj_g6_piece* p = make_piece(c, c.bar_x + (i ? quarter : -quarter), c.bar_y,
                                     c.depth - bar_depth, "bridge");
        p->sprite_index = half;
        p->default_scale = 0.5;
        // Both halves share one picture; the second is mirrored, and end_step keeps the minus sign
        // in image_xscale.
        p->x_scale_factor = i ? -1 : 1;
        p->asm_point_coord = {targets[static_cast<std::size_t>(i)]};
        // Kept apart from asm_point_coord, because drop erases a taken target there while the
        // contour still needs its position until the snap ends.
        p->contour_at = targets[static_cast<std::size_t>(i)];
    }
}

void set_up_car(obj_g6_control& c, double quarter) {
    double cx = c.challenge_point - 330, cy = 405;
    for (const char* layer : {"back", "korpus", "light", "salon", "shadow"}) car_layer(layer);
    // irandom includes its upper bound, so 5 covers all six sets.
    int set = rt().random().irandom(5);
    // The car has to stand at the same centre that the targets below are computed from.
    auto* car = rt().instance_create<obj_g6_car>(cx, cy, c.depth - 5);
    car->puzzle_type = set;
    std::array<Point, 4> at{};
    for (std::size_t i = 0; i < at.size(); ++i)
        at[i] = {cx + car_offsets[i].first, cy + car_offsets[i].second};
    const auto& open = missing[static_cast<std::size_t>(set)];
    for (int i = 0; i < 2; ++i) {
        CarPoint point = open[static_cast<std::size_t>(i)];
        obj_g6_piece* p =
            make_piece(c, c.bar_x + (i ? quarter : -quarter), c.bar_y, c.depth - bar_depth, "car");
        p->sprite_index = car_part(part_at[point]);
        car_slot(part_at[point]);
        p->final_scale = car_scale;
        // In set 0 both pieces are the same wheel, so each may go to either hub. In the other sets
        // a piece fits one point only: in set 1, piece 0 is the first wheel and piece 1 the first
        // door.
        if (set == 0) {
            p->asm_point_coord = {at[wheel_1], at[wheel_2]};
        } else {
            p->asm_point_coord = {at[point]};
        }
    }
}

void set_up_rangoli(obj_g6_control& c, double quarter) {
    const Pattern& pattern = patterns[static_cast<std::size_t>(rt().random().irandom(5))];
    std::string word = pattern.word;
    // Starts the shared state afresh; a final flag left from an earlier rangoli would send
    // end_step straight into the finale scaling.
    c.rangoli = {};
    c.rangoli.pattern = word;
    c.rangoli.spr_contour =
        load_sprite("spr_rangoli_contour" + word,
                    std::string(rangoli_dir) + "big_spr_c_rangoli_" + word + "0.png");
    c.rangoli.x = c.challenge_point - 300;
    c.rangoli.y = 295;
    c.rangoli.final_x = c.rangoli.x;
    c.rangoli.final_y = 423;
    double front = vehicle_depth(c) + 5;
    for (int i = 0; i < 2; ++i) {
        std::string n = std::to_string(i + 1);
        obj_g6_piece* p =
            make_piece(c, c.bar_x + (i ? quarter : -quarter), c.bar_y, front, "rangoli");
        p->sprite_index = load_sprite("spr_rangoli_piece_" + n + "_" + word,
                                      std::string(rangoli_dir) + "big_spr_p_" + word + n + ".png");
        p->spr_contour_w =
            load_sprite("spr_rangoli_contour_w_" + n + word,
                        std::string(rangoli_dir) + "big_spr_pc_" + word + n + ".png");
        p->default_scale = 0.3;
        p->final_scale = 0.9;
        p->default_depth = front;
        p->asm_delta = i ? pattern.delta_1 : pattern.delta_0;
        // The factor 0.9 is the piece's final scale, so the halves meet at that size. For the
        // first pattern, piece 0 with delta (-42, 68) belongs 37.8 left of the centre and 61.2
        // below it.
        p->asm_point_coord = {
            {c.rangoli.x + 0.9 * p->asm_delta.first, c.rangoli.y + 0.9 * p->asm_delta.second}};
        // The factors 0.6 and 0.2 are the scales end_step finishes the glide with. Changing them
        // in one place only would leave a gap or an overlap between the halves.
        p->rangoli_final_coord = {c.rangoli.final_x + 0.6 * p->asm_delta.first,
                                  c.rangoli.final_y + 0.2 * p->asm_delta.second};
    }
}

void set_up_witch(obj_g6_control& c, double quarter) {
    // The witch comes first because its create draws witch_type, which chooses the pictures and,
    // less one, the row of targets.
    auto* w = rt().instance_create<obj_g6_witch>(c.challenge_point - 300, 300, c.depth - 1);
    std::string t = std::to_string(w->witch_type);
    const std::array<std::array<Point, 2>, 2> targets = {
        {{Point{-1, 65}, Point{-31, -38}}, {Point{-26, 80}, Point{16, -33}}}};
    double front = vehicle_depth(c) + 5;
    for (int i = 0; i < 2; ++i) {
        // Piece 0 is the broom (picture 2), piece 1 the witch (picture 1).
        std::string n = i ? "1" : "2";
        std::string name = i ? "spr_halloween_racing_witch_" : "spr_halloween_racing_witch_broom_";
        obj_g6_piece* p =
            make_piece(c, c.bar_x + (i ? quarter : -quarter), c.bar_y, front, "witch");
        p->sprite_index =
            load_sprite(name + t, std::string(witch_dir) + "spr_p_" + t + "_" + n + ".png");
        p->spr_contour_w =
            load_sprite((i ? "spr_halloween_racing_witch_contour_w_"
                           : "spr_halloween_racing_witch_broom_contour_w_") +
                            t,
                        std::string(witch_dir) + "big_spr_pc_" + t + "_" + n + ".png");
        p->default_scale = 0.3;
        const Point& d =
            targets[static_cast<std::size_t>(w->witch_type - 1)][static_cast<std::size_t>(i)];
        p->asm_point_coord = {{w->x + d.first, w->y + d.second}};
    }
}

// The single piece is the smile, and it also draws the pumpkin behind it. Its target lies
// smile_shift below the pumpkin's centre, at 295 + 50 = 345.
void set_up_pumpkin(obj_g6_control& c) {
    obj_g6_piece* p = make_piece(c, c.bar_x, c.bar_y, vehicle_depth(c) + 5, "pumpkin");
    p->pumpkin_type = rt().random().irandom_range(1, 2);
    std::string kind = std::string(pumpkin_dir) + "pumpkin_" + std::to_string(p->pumpkin_type);
    p->spr_pumpkin = load_sprite("spr_halloween_racing_pumpkin", kind + "_0.png");
    p->sprite_index = load_sprite("spr_halloween_racing_pumpkin_smile", kind + "_1.png");
    p->spr_contour_w = load_sprite("spr_halloween_racing_pumpkin_smile_contour", kind + "_2.png");
    p->default_smile_shift = p->smile_shift = 50;
    p->pumpkin_coord = {c.challenge_point - 380, 295};
    p->final_pumpkin_coord = {p->pumpkin_coord.first + 120, 460};
    p->asm_point_coord = {{p->pumpkin_coord.first, 295 + 50}};
    p->default_scale = 0.75;
}

void build_puzzle(obj_g6_control& c, const std::string& challenge, bool) {
    Renderer& r = rt().renderer();
    c.spr_bar = load_sprite("spr_racing_bar", "g6_racing/puzzle/dark_slot.png");
    double bar_w = r.sprite_exists(c.spr_bar) ? r.sprite_get_width(c.spr_bar) : 0;
    double bar_h = r.sprite_exists(c.spr_bar) ? r.sprite_get_height(c.spr_bar) : 0;
    // Puts the bar's lower edge 3 above the bottom of a view centred in the room. With a room 1000
    // high, a view of 600 and a bar of 100, the view ends at 800 and bar_y is 747, so the bar
    // reaches down to 797.
    c.bar_y = (rt().room_height() + rt().view().h - bar_h) / 2 - 3;
    c.bar_x = c.challenge_point - 836;
    c.pieces.clear();
    c.puzzle_counted = c.puzzle_finale = 0;
    // A quarter of the width to either side of bar_x is the middle of each half, where two-piece
    // puzzles put their pieces: 100 either way on a bar 400 wide. A bar picture that is not loaded
    // gives 0.
    double quarter = bar_w / 4;
    if (challenge == "puzzle_bridge") set_up_bridge(c, quarter);
    if (challenge == "puzzle_car") set_up_car(c, quarter);
    if (challenge == "puzzle_rangoli") set_up_rangoli(c, quarter);
    if (challenge == "puzzle_witch") set_up_witch(c, quarter);
    if (challenge == "puzzle_pumpkin") set_up_pumpkin(c);
    // Records the place on the bar that a missed drop flies back to.
    for (obj_g6_piece* p : pieces_of(c)) {
        p->start_x = p->x;
        p->start_y = p->y;
    }
    c.alarm[obj_g6_control::set_puzzle_challenge_alarm] = -1;
}

}  // namespace

// --- Piece ---

void obj_g6_piece::create() {
    mtObj::create();
    image_speed = 0;
    start_x = x;
    start_y = y;
}

// Deletes only a path this piece made. A carried path is never stored in path_, so it stays with
// whoever passed it to carry.
void obj_g6_piece::stop_move() {
    rt().path_stop(this);
    if (path_ >= 0) rt().path_delete(path_);
    path_ = -1;
    move_ = Move::none;
}

void obj_g6_piece::destroy() { stop_move(); }

// Replaces the current move with a path that starts where the piece is now. The factors are
// percentages of speed: a flight home at 70 with 20 and 50 begins at 14 a step and ends at 35.
// Points in between keep from_factor, and kind tells path_end what the arrival means.
void obj_g6_piece::move_to(std::vector<Point> points, double speed, double from_factor,
                           double to_factor, Move kind) {
    stop_move();
    Path path;
    path.add_point(x, y, from_factor);
    for (std::size_t i = 0; i < points.size(); ++i) {
        bool last = i + 1 == points.size();
        path.add_point(points[i].first, points[i].second, last ? to_factor : from_factor);
    }
    path_ = rt().path_add(path);
    move_ = kind;
    rt().path_start(this, path_, speed, 0, true);
}

void obj_g6_piece::carry(int path, double speed) {
    stop_move();
    move_ = Move::carry;
    rt().path_start(this, path, speed, 0, true);
}

// Leaves the piece at the given spot with no move pending. There is no path to delete, since carry
// only borrowed one.
void obj_g6_piece::end_carry(double at_x, double at_y) {
    if (move_ == Move::carry) rt().path_stop(this);
    move_ = Move::none;
    x = at_x;
    y = at_y;
}

void obj_g6_piece::end_step() {
    obj_g6_control* c = control();
    if (!c) return;
    if (md) {
        // The finger that held the piece is gone (input switched off, say): let it go.
        if (mt_devId_p < 0 || !mt_enable) {
            mt_devId_p = -1;
            drop();
        } else {
            x = mt_mouse_x + mdx;
            y = mt_mouse_y + mdy;
        }
    }
    // A resting piece counts as having finished its path, so after the finale it keeps its end
    // size instead of jumping back.
    double p = move_ == Move::none ? 1 : path_position;
    if (puzzle_type == "rangoli" && c->rangoli.final) {
        image_xscale = lerp(0.9, 0.6, p);
        image_yscale = lerp(0.9, 0.2, p);
        return;
    }
    // Pumpkin and smile shrink together, and the gap between them shrinks at the same rate:
    // halfway the scale is 0.75 and the shift 37.5.
    if (puzzle_type == "pumpkin" && is_final) {
        image_xscale = image_yscale = lerp(1, 0.5, p);
        smile_shift = default_smile_shift * lerp(1, 0.5, p);
        return;
    }
    Renderer& r = rt().renderer();
    double bw = r.sprite_exists(c->spr_bar) ? r.sprite_get_width(c->spr_bar) : 0;
    double bh = r.sprite_exists(c->spr_bar) ? r.sprite_get_height(c->spr_bar) : 0;
    // Distance to the bar is measured past its sides and above its top edge; anything lower adds
    // nothing. On a bar 400 wide, a piece 212 from the centre and 16 above the top has dx 12, dy
    // 16 and a distance of 20.
    double dx = std::max(0.0, std::abs(x - c->bar_x) - bw / 2);
    double dy = std::max(0.0, c->bar_y - bh / 2 - y);
    dist_to_bar = std::sqrt(dx * dx + dy * dy);
    // The piece grows from its bar size to its final size over the first 30 of distance and then
    // stays there. A rangoli half going from 0.3 to 0.9 is 0.7 at a distance of 20.
    image_yscale = default_scale + (final_scale - default_scale) * std::min(1.0, dist_to_bar / 30);
    image_xscale = image_yscale * x_scale_factor;
}

void obj_g6_piece::on_press() {
    // A placed piece can't be lifted again, and a second press on a held one changes nothing.
    if (!is_enable || md) return;
    // A piece flying home is caught where it is.
    if (move_ == Move::home) stop_move();
    snd(snd_grab);
    md = 1;
    // Keeps the offset between finger and piece, so the piece doesn't jump to centre itself under
    // the finger.
    mdx = x - mt_mouse_x;
    mdy = y - mt_mouse_y;
    depth -= 10;
    for (obj_g6_hand* h : rt().all<obj_g6_hand>()) h->hold_off(hint_delay);
}

void obj_g6_piece::on_release_global() {
    if (md) drop();
}

void obj_g6_piece::drop() {
    obj_g6_control* c = control();
    md = 0;
    // Restarts the wait for the hint from the moment of release.
    for (obj_g6_hand* h : rt().all<obj_g6_hand>()) h->alarm[obj_g6_hand::show_alarm] = hint_delay;
    if (!c) return;
    // The first target within snap_reach wins. The point is copied because the erase below removes
    // it from the lists it came from.
    std::optional<Point> taken;
    for (const Point& pt : asm_point_coord) {
        if (std::hypot(pt.first - x, pt.second - y) <= snap_reach) {
            taken = pt;
            break;
        }
        snd(snd_miss);
    }
    if (taken) {
        snd(snd_snap);
        is_enable = 0;
        // A bridge or car piece rests 20 in front of the controller, is held at 30 and settles at
        // 15. A rangoli half returns to its own depth behind the vehicle.
        depth = puzzle_type == "rangoli" ? default_depth : depth + 15;
        // Counted at the drop, before the snap flight, so move_end already sees the new number
        // when the piece arrives.
        c->piece_num -= 1;
        if (c->piece_num <= 0) remove_race_hints();
        // Taken targets vanish from every piece. This matters for the two equal wheels: once one
        // hub is filled, the other wheel can only go to the remaining hub.
        for (obj_g6_piece* p : pieces_of(*c)) std::erase(p->asm_point_coord, *taken);
        // A piece dropped exactly on its target has no distance to fly, so the arrival is handled
        // directly.
        if (x == taken->first && y == taken->second) {
            dlog("$IN 10$");
            move_end();
        } else {
            move_to({*taken}, 50, 10, 50, Move::snap);
        }
    } else {
        move_to({{start_x, start_y}}, 70, 20, 50, Move::home);
    }
    // After a miss, a bridge or car piece still has its held depth of 30 in front; this puts it
    // back to its resting depth.
    if (depth == c->depth - 30) depth = c->depth - bar_depth;
}

void obj_g6_piece::path_end() {
    // The kind of move is saved and the state cleared first, because move_end may start a new move
    // that would otherwise be wiped out.
    Move ended = move_;
    if (path_ >= 0 && ended != Move::carry) rt().path_delete(path_);
    path_ = -1;
    move_ = Move::none;
    // The demonstration ride ends with the hand's drop, not here; a flight home ends nothing.
    if (ended == Move::carry || ended == Move::home) return;
    if (ended == Move::glide || ended == Move::aside) {
        win_race();
        return;
    }
    move_end();
}

void obj_g6_piece::move_end() {
    obj_g6_control* c = control();
    if (!c) return;
    // puzzle_counted lets challenge_index advance only once, even if two pieces are still arriving
    // after the last drop.
    if (c->piece_num <= 0 && !c->puzzle_counted) {
        c->puzzle_counted = 1;
        global.challenge_index += 1;
    }
    if (global.racing_puzzle_tutorial) {
        for (mtObj* t : rt().all<mtObj>()) t->mt_enable = true;
        global.racing_puzzle_tutorial = 0;
        save_racing_tutorials();
    }
    if (!is_enable) draw_contour = 0;
    // The finale starts at the first arrival after the count has run out; puzzle_finale stops a
    // second one. A bridge has no branch below, so for it only the flag is set.
    if (c->piece_num > 0 || c->puzzle_finale) return;
    c->puzzle_finale = 1;
    if (puzzle_type == "car") {
        if (auto* car = rt().first<obj_g6_car>())
            rt().event_user(car, obj_g6_car::play_final_event);
    } else if (puzzle_type == "witch") {
        remove_race_hints();
        if (auto* w = rt().first<obj_g6_witch>()) w->start();
        // The running witch animation takes the pieces' place. This destroys the current piece
        // too, so nothing may touch it afterwards.
        for (obj_g6_piece* p : pieces_of(*c)) rt().instance_destroy(p);
    } else if (puzzle_type == "rangoli") {
        c->rangoli.final = 1;
        for (obj_g6_piece* p : pieces_of(*c)) {
            // The lower limit on the speed below keeps it above zero if a half already stands on
            // its final spot. A half 200 away moves 3 a step.
            double length = std::hypot(p->rangoli_final_coord.first - p->x,
                                       p->rangoli_final_coord.second - p->y);
            // 1.5 % of its length a step: both halves land together.
            p->move_to({p->rangoli_final_coord}, std::max(0.015 * length, 1e-3), 100, 100,
                       Move::glide);
        }
    } else if (puzzle_type == "pumpkin") {
        is_final = 1;
        // The bend makes the pumpkin go mostly sideways first and then down: from 120 across and
        // 115 down, the middle point is 96 across and 34.5 down.
        Point mid{x + 0.8 * (final_pumpkin_coord.first - x),
                  y + 0.3 * (final_pumpkin_coord.second - y)};
        move_to({mid, final_pumpkin_coord}, 4, 100, 100, Move::aside);
    }
}

// A placed rangoli half is drawn only in this pass, so it keeps its place behind the vehicle.
// Witch and pumpkin pieces appear only in draw_end.
void obj_g6_piece::draw() {
    double xs = image_xscale;
    bool car_final =
        puzzle_type == "car" && rt().first<obj_g6_car>() && rt().first<obj_g6_car>()->final;
    if (puzzle_type == "bridge" || puzzle_type == "rangoli" || (puzzle_type == "car" && !car_final))
        draw_if(sprite_index, x, y, xs, image_yscale);
}

// Draws loose pieces a second time above the scene, with an outline or white contour to show that
// they can be moved. Car pieces disappear here and in draw once the finished car animates.
void obj_g6_piece::draw_end() {
    double xs = image_xscale, ys = image_yscale;
    bool loose = is_enable != 0;
    if (puzzle_type == "bridge" || puzzle_type == "car") {
        obj_g6_car* car = rt().first<obj_g6_car>();
        if (puzzle_type == "car" && car && car->final) return;
        if (loose) {
            draw_sprite_outline(x, y, xs, ys, sprite_index, draw_shader(shd_colf), 3);
        } else {
            draw_if(sprite_index, x, y, xs, ys);
        }
    } else if (puzzle_type == "rangoli") {
        if (loose) {
            draw_if(sprite_index, x, y, xs, ys);
            draw_if(spr_contour_w, x, y, xs, ys);
        }
    } else if (puzzle_type == "witch") {
        draw_if(sprite_index, x, y, xs, ys);
        if (loose) draw_if(spr_contour_w, x, y, xs, ys);
    } else if (puzzle_type == "pumpkin") {
        if (!is_final) {
            // While the pumpkin waits, the contour on it marks the target, and a loose smile
            // carries a second contour of its own.
            draw_if(spr_pumpkin, pumpkin_coord.first, pumpkin_coord.second);
            draw_if(spr_contour_w, pumpkin_coord.first, pumpkin_coord.second + smile_shift);
            draw_if(sprite_index, x, y, xs, ys);
            if (loose) draw_if(spr_contour_w, x, y, xs, ys);
        } else {
            // The pumpkin's position is now derived from the moving smile. At the start 345 - 50
            // gives the old 295, so nothing jumps.
            draw_if(spr_pumpkin, x, y - smile_shift, xs, ys);
            draw_if(sprite_index, x, y, xs, ys);
        }
    }
    // A held piece is drawn late enough to cover the pause button, so the button is drawn once
    // more on top.
    if (md) {
        obj_g6_control* c = control();
        if (Instance* b = c ? rt().find(c->pause_btn) : nullptr) b->draw();
    }
}

// --- Car ---

void obj_g6_car::create() {
    sprite_index = load_sprite("racing_car_anim", std::string(car_dir) + "puzzle_car.json");
    skeleton_animation_set(*this, "action");
    image_index = 0;
    // The skeleton stands still and unseen until the final event; before that, draw builds the car
    // from separate layers.
    image_speed = 0;
    final = 0;
}

void obj_g6_car::user_event(int n) {
    if (n != play_final_event || final) return;
    final = 1;
    image_speed = 1;
    image_xscale = image_yscale = car_scale;
    // Moves the car for the switch from layers to skeleton. The points computed from x and y no
    // longer match the targets after this, but draw stops using them once final is set.
    x -= 22;
    y += 7;
    skeleton_animation_set(*this, "action");
    image_index = 0;
}

void obj_g6_car::animation_end() {
    if (!final || skeleton_animation_get(*this) != "action") return;
    remove_race_hints();
    complete_challenge();
    // The placed pieces are kept until now and removed together with the car, after the challenge
    // has been completed.
    for (obj_g6_piece* p : rt().all<obj_g6_piece>()) {
        if (p->puzzle_type == "car") rt().instance_destroy(p);
    }
    rt().instance_destroy(this);
}

void obj_g6_car::draw() {
    if (final) {
        draw_self();
        return;
    }
    for (const char* layer : {"back", "korpus", "light", "salon"})
        draw_if(car_layer(layer), x, y, car_scale, car_scale);
    draw_if(car_layer("shadow"), x, y + 70, car_scale, car_scale);
    std::vector<obj_g6_piece*> placed;
    for (obj_g6_piece* p : rt().all<obj_g6_piece>()) {
        if (p->puzzle_type == "car" && !p->is_enable) placed.push_back(p);
    }
    for (int point = 0; point < 4; ++point) {
        double px = x + car_offsets[static_cast<std::size_t>(point)].first;
        double py = y + car_offsets[static_cast<std::size_t>(point)].second;
        int part = part_at[static_cast<std::size_t>(point)];
        if (!is_missing(puzzle_type, point)) {
            draw_if(car_part(part), px, py, car_scale, car_scale);
            continue;
        }
        // Exact comparison can work here because targets and points are the same centre plus the
        // same offsets. The slot picture is left out only if the placed piece there also has
        // mt_enable off.
        bool covered = std::any_of(placed.begin(), placed.end(), [&](const obj_g6_piece* p) {
            return p->x == px && p->y == py && !p->mt_enable;
        });
        if (!covered) draw_if(car_slot(part), px, py, car_scale, car_scale);
    }
}

// --- Witch ---

void obj_g6_witch::create() {
    witch_type = rt().random().irandom_range(1, 2);
    dlog("$WITCH_TYPE$: " + std::to_string(witch_type));
    std::string t = std::to_string(witch_type);
    spr_witch_contour = load_sprite("spr_halloween_racing_witch_contour_" + t,
                                    std::string(witch_dir) + "spr_c_witch_" + t + "_0.png");
    sprite_index = load_sprite("anim_halloween_racing_witch_" + t,
                               std::string(witch_dir) + "puzzle_witch.json");
    // Type 1 plays "action_1" and type 2 plays "action_0". The animation is held still and
    // transparent until start.
    skeleton_animation_set(*this, "action_" + std::to_string(witch_type % 2));
    image_index = 0;
    image_speed = 0;
    image_alpha = 0;
}

// Only the first call has an effect, so the animation and its sound can't restart midway.
void obj_g6_witch::start() {
    if (running) return;
    running = 1;
    image_speed = 1;
    image_alpha = 1;
    image_index = 0;
    snd(audio_get_index("puzzle_witch"));
}

// The check on running keeps the waiting witch from winning the race.
void obj_g6_witch::animation_end() {
    if (!running) return;
    win_race();
    rt().instance_destroy(this);
}

void obj_g6_witch::draw() {
    if (!running) draw_if(spr_witch_contour, x, y);
}

void obj_g6_witch::draw_end() {
    if (running) draw_self();
}

// Does nothing outside the bridge puzzle. Each contour is mirrored like its half and disappears
// when move_end clears draw_contour after the snap.
void draw_bridge_contours(const obj_g6_control& c) {
    if (c.challenge_name != "puzzle_bridge") return;
    SpriteId contour = global.spr("spr_bridge_contour");
    for (obj_g6_piece* p : pieces_of(c)) {
        if (p->draw_contour)
            draw_if(contour, p->contour_at.first, p->contour_at.second, p->x_scale_factor, 1);
    }
}

void plug_puzzle_family() { plug_challenge_family(Family::puzzle, build_puzzle); }

}  // namespace wy::game
