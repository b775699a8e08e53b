/*
 * Builds the tap-to-collect challenges and carries them to their outcome. build_pick looks the
 * challenge name up in two tables and creates either five shuffled items that animate where they
 * stand, or a set of items together with a container they fly into. An empty word marks an item of
 * the first kind, and the tap, hit-test and animation code rely on that. A tap clears is_enable
 * and starts the flight or the animation, whose end lowers pick_up_num on the controller. At zero
 * the outcome is reported, by the item itself or, for bricks and garbage, by the container.
 */
#include "game/racing/challenges/pickup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_api.h"
#include "engine/paths/path.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/util/dlog.h"
#include "game/racing/challenge_family.h"
#include "game/racing/challenges/race_outcome.h"
#include "game/racing/hint/obj_g6_hand.h"
#include "game/racing/obj_g6_control.h"

namespace wy::game {
namespace {

using Point = std::pair<double, double>;

// build_seasonal reads this many entries from the shuffled order, so each Seasonal row needs at
// least as many variants; the shortest rows have exactly five.
constexpr int seasonal_items = 5;
constexpr int regular_hint_delay = 8 * 30, seasonal_hint_delay = 6 * 30;
constexpr double item_depth = 30, container_depth = 20;

obj_g6_control* control() { return rt().first<obj_g6_control>(); }

// Slots are handed out in tap order, not item order, so an item's index does not tell where it
// will land. An empty items list makes build_regular draw one of the tool layouts instead.
struct Regular {
    const char* name;
    const char* word;
    std::vector<Point> items;  // x from the base, y on screen
    Point container;           // x from the base, y in the room
    std::vector<Point> slots;  // from the container
};

const std::vector<Regular>& regular_table() {
    static const std::vector<Regular> table = {
        {"pick_up_fruits",
         "fruits",
         {{40, 395}, {110, 420}, {30, 450}, {-120, 390}, {-120, 452}, {-40, 425}},
         {250, 590 - 120},
         {{14, -12}, {15, -25}, {-2, -25}, {10, -30}, {-14, -20}, {-14, -32}}},
        {"pick_up_bricks",
         "bricks",
         {{-70, 390}, {-30, 440}, {-130, 445}, {-180, 395}},
         {0, 410 - 120},
         {{94, 28}, {95, 15}, {78, 15}, {150, 0}}},
        {"pick_up_instruments",
         "instruments",
         {},
         {270, 575 - 120},
         {{0, 10}, {-10, 10}, {14, 8}, {15, -5}, {-2, -5}, {-14, 0}, {-14, -12}}},
        {"pick_up_garbage",
         "garbage",
         {{0, 375},
          {100, 390},
          {-10, 440},
          {-150, 395},
          {-200, 445},
          {60, 430},
          {-100, 445},
          {160, 457}},
         {300, 575 - 120},
         {{0, -10},
          {-10, -15},
          {14, -12},
          {15, -25},
          {-2, -25},
          {10, -30},
          {-14, -20},
          {-14, -32}}},
    };
    return table;
}

// n must be 0, 1 or 2, as the index is not checked. Every layout has seven points, matching the
// seven slots of the instruments row.
const std::vector<Point>& tool_layout(int n) {
    static const std::vector<std::vector<Point>> layouts = {
        {{10, 400}, {140, 395}, {-50, 450}, {-150, 395}, {-200, 460}, {-130, 460}, {120, 455}},
        {{-20, 445}, {120, 455}, {65, 400}, {160, 395}, {-200, 460}, {-130, 460}, {-150, 400}},
        {{-190, 445}, {130, 455}, {40, 400}, {140, 395}, {-100, 400}, {-100, 450}, {10, 450}},
    };
    return layouts[static_cast<std::size_t>(n)];
}

struct Seasonal {
    const char* name;
    std::vector<double> variant_y;  // on screen
    double first_dx;                // from the base
    const char* sound;
    double speed;
};

const std::vector<Seasonal>& seasonal_table() {
    static const std::vector<Seasonal> table = {
        {"pick_candle", std::vector<double>(6, 480), -500, "pick_candle", 2},
        {"pick_lamp", {500, 440, 490, 500, 480, 490, 500, 480}, -500, "pick_candle", 2},
        {"pick_dynamite", std::vector<double>(5, 480), -500, "pick__dynamite", 1},
        {"pick_candies", std::vector<double>(5, 480), -500, "pick_candies", 1},
        {"pick_pumpkin", std::vector<double>(5, 480), -500, "pick_pumpkin", 2},
        {"pick_dynamite_halloween", std::vector<double>(6, 480), -530, "pick_dynamite_halloween",
         1},
    };
    return table;
}

const Regular* regular_of(const std::string& c) {
    for (const Regular& r : regular_table()) {
        if (c == r.name) return &r;
    }
    return nullptr;
}

const Seasonal* seasonal_of(const std::string& c) {
    for (const Seasonal& s : seasonal_table()) {
        if (c == s.name) return &s;
    }
    return nullptr;
}

// click starts the animation named here and animation_end waits for the same name; if the two
// disagreed, the item would never be counted.
std::string action_of(const std::string& c) {
    return c == "pick_dynamite" || c == "pick_dynamite_halloween" ? "action_0" : "action";
}

// Ids that no longer lead to an item are left out, so callers can use the pointers without a null
// check.
std::vector<obj_g6_pick_up_thing*> items(const obj_g6_control& c) {
    std::vector<obj_g6_pick_up_thing*> out;
    for (InstanceId id : c.pick_array) {
        if (auto* t = dynamic_cast<obj_g6_pick_up_thing*>(rt().find(id))) out.push_back(t);
    }
    return out;
}

// click clears its own item's is_enable before asking, so false means the tap being handled was
// the last one.
bool any_enabled(const obj_g6_control& c) {
    for (obj_g6_pick_up_thing* t : items(c)) {
        if (t->is_enable) return true;
    }
    return false;
}

void build_seasonal(obj_g6_control& c, const Seasonal& s, double pos, double shift) {
    c.pick_up_num = seasonal_items;
    int variants = static_cast<int>(s.variant_y.size());
    c.order.clear();
    for (int v = 0; v < variants; ++v) c.order.push_back(v);
    // Shuffles the variant numbers in place. The loop below takes the first five, so no variant
    // appears twice in a round; of the eight lamps, three stay out.
    for (int i = variants - 1; i >= 1; --i)
        std::swap(c.order[static_cast<std::size_t>(i)],
                  c.order[static_cast<std::size_t>(rt().random().irandom(i))]);
    std::string dir = (c.mode == RaceMode::halloween ? "g6_racing/season/halloween/"
                                                     : "g6_racing/season/india/") +
                      c.challenge_name + "/";
    for (int k = 0; k < seasonal_items; ++k) {
        int v = c.order[static_cast<std::size_t>(k)];
        // Table heights are screen heights, and 200 less the vertical shift turns them into room
        // heights: 480 with a shift of 50 becomes 630.
        double y = s.variant_y[static_cast<std::size_t>(v)] + 200 - shift;
        // Items stand 200 apart, so a first_dx of -500 gives -500, -300, -100, 100 and 300 from
        // the base. Their word stays empty, which is what marks them as seasonal later.
        auto* t = rt().instance_create<obj_g6_pick_up_thing>(pos + s.first_dx + 200.0 * k, y,
                                                             c.depth - item_depth);
        std::string file = c.challenge_name + "_" + std::to_string(v);
        t->sprite_index = load_sprite("anim_" + file, dir + file + ".json");
        t->draw_on_top = 1;
        t->image_speed = s.speed;
        skeleton_animation_set(*t, "idle_0");
        c.pick_array.push_back(t->id);
    }
}

void build_regular(obj_g6_control& c, const Regular& r, double pos, double shift) {
    // A copy, so that filling in a random layout for the instruments leaves the shared table
    // untouched.
    std::vector<Point> at = r.items;
    if (at.empty()) at = tool_layout(rt().random().irandom(2));
    c.pick_up_num = static_cast<int>(at.size());
    std::string word = r.word;
    std::string dir = "g6_racing/pick_up/" + word + "/";
    // The container comes before the items because the landing spots and each item's container id
    // are taken from it. Its create reads challenge_name from the controller, so that name must
    // already be the current one.
    auto* box = rt().instance_create<obj_g6_pick_up_container>(
        pos + r.container.first, r.container.second, c.depth - container_depth);
    c.target_coord.clear();
    // Slot offsets become room positions once, here; moving the container afterwards would leave
    // them behind.
    for (const auto& [dx, dy] : r.slots) c.target_coord.emplace_back(box->x + dx, box->y + dy);
    for (std::size_t i = 0; i < at.size(); ++i) {
        auto* t = rt().instance_create<obj_g6_pick_up_thing>(
            pos + at[i].first, at[i].second + 200 - shift, c.depth - item_depth);
        std::string n = std::to_string(i);
        t->word = word;
        t->sprite_index =
            load_sprite("spr_racing_pick_" + word + "_" + n, dir + word + "_" + n + ".png");
        t->shadow_spr = load_sprite("spr_racing_pick_shadow_" + word + "_" + n,
                                    dir + "shadow_" + word + "_" + n + ".png");
        t->container = box->id;
        if (word == "garbage") t->widen_x = t->widen_y = 5;
        if (word == "instruments" && (i == 4 || i == 5)) t->widen_y = 12;
        c.pick_array.push_back(t->id);
    }
}

// pick_name ends up as the short word for a regular challenge but stays the full name for a
// seasonal one. Resetting target_iter makes the first tapped item take slot 0.
void build_pick(obj_g6_control& c, const std::string& challenge, bool) {
    c.pick_name = challenge;
    c.pick_array.clear();
    c.target_iter = 0;
    double pos = c.challenge_point - 380;
    if (const Seasonal* s = seasonal_of(challenge)) {
        build_seasonal(c, *s, pos, c.bg_vertical_shift);
    } else if (const Regular* r = regular_of(challenge)) {
        c.pick_name = r->word;
        build_regular(c, *r, pos, c.bg_vertical_shift);
    }
}

}  // namespace

// --- Item ---

void obj_g6_pick_up_thing::on_press() {
    dlog("$THING_CLICK$");
    if (is_enable) user_event(click_event);
}

void obj_g6_pick_up_thing::user_event(int n) {
    if (n == click_event) click();
}

void obj_g6_pick_up_thing::click() {
    obj_g6_control* c = control();
    if (!c) return;
    // The first tap ends the tutorial: every touch object accepts input again, and the cleared
    // flag is saved.
    if (global.racing_pick_tutorial) {
        for (mtObj* t : rt().all<mtObj>()) t->mt_enable = true;
        global.racing_pick_tutorial = 0;
        save_racing_tutorials();
    }
    // Must come before the any_enabled checks below, or this item would count as still waiting. It
    // also makes on_press ignore further taps while the item flies or animates.
    is_enable = 0;
    if (const Seasonal* s = seasonal_of(c->challenge_name)) snd(audio_get_index(s->sound));
    fade_race_hints(seasonal_hint_delay);
    if (word.empty()) {
        // The last tap moves challenge_index on at once, while the win waits until all five
        // animations have ended. Setting the alarm to -1 cancels a hint that is still due.
        if (!any_enabled(*c)) {
            global.challenge_index += 1;
            c->alarm[obj_g6_control::show_hint_alarm] = -1;
            remove_race_hints();
        }
        skeleton_animation_set(*this, action_of(c->challenge_name));
        image_index = 0;
        return;
    }
    draw_shadow = 0;
    depth -= 1;
    // fly uses target_iter as its slot number, so the counter may only move on afterwards.
    fly();
    c->target_iter += 1;
    if (any_enabled(*c)) {
        hide_race_hints(regular_hint_delay);
    } else {
        global.challenge_index += 1;
        remove_race_hints();
    }
}

// The path runs from the ground to a point one picture height above the container's origin, then
// down into the slot. The third argument of each point is a percentage of the speed: 70 at 20
// starts at 14 a step, and 30 gives 21.
void obj_g6_pick_up_thing::fly() {
    obj_g6_control* c = control();
    auto* box = dynamic_cast<obj_g6_pick_up_container*>(rt().find(container));
    if (!c || !box) return;
    auto slot = static_cast<std::size_t>(c->target_iter);
    // With more taps than slots, the item lands on the container's origin.
    Point to = slot < c->target_coord.size() ? c->target_coord[slot] : Point{box->x, box->y};
    landing_x = to.first;
    landing_y = to.second;
    Path path;
    path.add_point(x, y, 20);
    path.add_point(box->x, box->y - box->image_height(), 30);
    path.add_point(to.first, to.second, 30);
    path_ = rt().path_add(path);
    rt().path_start(this, path_, flight_speed, 0, true);
}

// Fruits and garbage shrink on the way, to 0.85 halfway and 0.7 at the end. Once path_end clears
// path_, the scale stays where it was.
void obj_g6_pick_up_thing::step() {
    if (path_ >= 0 && (word == "fruits" || word == "garbage"))
        image_xscale = image_yscale = 1 - 0.3 * path_position;
}

// Clearing path_ after the delete keeps destroy from deleting the same path again. The item is
// then put exactly on its slot.
void obj_g6_pick_up_thing::path_end() {
    if (path_ >= 0) rt().path_delete(path_);
    path_ = -1;
    x = landing_x;
    y = landing_y;
    obj_g6_control* c = control();
    if (!c) return;
    // This counts landings, not taps: with three items still in the air after the last tap, only
    // the third landing gets past the check below.
    c->pick_up_num -= 1;
    auto* box = dynamic_cast<obj_g6_pick_up_container*>(rt().find(container));
    if (word == "bricks") {
        // The pallet's next idle animation shows this brick, so the flying one is hidden to avoid
        // drawing it twice.
        image_alpha = 0;
        if (box) box->add_brick();
    }
    if (c->pick_up_num > 0) return;
    remove_race_hints();
    // Garbage takes neither branch, because the container's step sees the zero count and closes
    // the lid first. Bricks wait 30 steps before the pallet plays its action.
    if (word == "fruits" || word == "instruments") {
        complete_challenge();
    } else if (word == "bricks" && box) {
        box->alarm[obj_g6_pick_up_container::start_action_alarm] = 30;
    }
}

// Idle animations end too, so only the end of the action counts. Switching to "idle_1" then keeps
// one item from being counted twice.
void obj_g6_pick_up_thing::animation_end() {
    obj_g6_control* c = control();
    if (!c || !word.empty() || skeleton_animation_get(*this) != action_of(c->challenge_name))
        return;
    skeleton_animation_set(*this, "idle_1");
    image_index = 0;
    c->pick_up_num -= 1;
    if (c->pick_up_num > 0) return;
    remove_race_hints();
    win_race();
}

// An item removed in mid-flight still owns its path and has to release it.
void obj_g6_pick_up_thing::destroy() {
    if (path_ >= 0) rt().path_delete(path_);
    path_ = -1;
}

// A regular item is hit inside a box around its position that follows its scale: a picture 60 wide
// at full scale reaches 33 to each side with the default margin of 3. Seasonal items, and items
// without a loaded picture, use the inherited test.
bool obj_g6_pick_up_thing::contains(double px, double py) const {
    const Renderer& r = rt().renderer();
    if (!word.empty() && r.sprite_exists(sprite_index)) {
        double w = r.sprite_get_width(sprite_index) * std::abs(image_xscale) / 2 + widen_x;
        double h = r.sprite_get_height(sprite_index) * std::abs(image_yscale) / 2 + widen_y;
        return std::abs(px - x) <= w && std::abs(py - y) <= h;
    }
    return mtObj::contains(px, py);
}

void obj_g6_pick_up_thing::draw() {
    Renderer& r = rt().renderer();
    if (draw_shadow && r.sprite_exists(shadow_spr))
        r.draw_sprite_ext(shadow_spr, 0, x, y, image_xscale, image_yscale, 0, c_white, image_alpha);
    draw_self();
}

void obj_g6_pick_up_thing::draw_end() {
    if (draw_on_top) draw_self();
}

// --- Container ---

void obj_g6_pick_up_container::create() {
    obj_g6_control* c = control();
    challenge = c ? c->challenge_name : std::string();
    const Regular* r = regular_of(challenge);
    word = r ? r->word : "";
    std::string dir = "g6_racing/pick_up/" + word + "/";
    auto layer = [&](const char* stem, int n) {
        std::string name = std::string(stem) + "_" + std::to_string(n);
        return load_sprite("spr_racing_pick_" + name, dir + name + ".png");
    };
    if (word == "bricks") {
        sprite_index = load_sprite("anim_racing_pick_bricks", dir + "pick_bricks.json");
        skeleton_animation_set(*this, "idle_0");
        return;
    }
    const char* stem = word == "fruits" ? "basket" : word == "instruments" ? "toolbox" : "can";
    int count = word == "fruits" ? 3 : word == "instruments" ? 4 : 5;
    for (int n = 0; n < count; ++n) layers[n] = layer(stem, n);
    // Fruits split into two layers under and one over, instruments into three and one. Garbage has
    // two and one, which leaves layers 3 and 4 for the moving lid.
    under = word == "instruments" ? 3 : 2;
    over = word == "garbage" ? 1 : count - under;
    // For the layered containers this picture only supplies the height for image_height; drawing
    // goes through layers.
    sprite_index = layers[word == "instruments" ? 2 : 1];
    lid_start_y = lid_y = y - lid_drop;
}

double obj_g6_pick_up_container::image_height() const {
    const Renderer& r = rt().renderer();
    return r.sprite_exists(sprite_index) ? r.sprite_get_height(sprite_index) : 0;
}

void obj_g6_pick_up_container::add_brick() {
    bricks += 1;
    // The cap at 4 matches the four bricks in the table.
    skeleton_animation_set(*this, "idle_" + std::to_string(std::min(bricks, 4)));
}

// Closes the garbage lid once everything has landed: 20 down at 2 a step takes ten steps. final
// keeps the challenge from being completed again on the next step.
void obj_g6_pick_up_container::step() {
    obj_g6_control* c = control();
    if (word != "garbage" || !c || c->pick_up_num > 0 || c->win || final) return;
    lid_y = std::min(y, lid_y + lid_step);
    if (lid_y >= y) {
        final = 1;
        complete_challenge();
    }
}

void obj_g6_pick_up_container::alarm_event(int n) {
    if (n != start_action_alarm) return;
    skeleton_animation_set(*this, "action");
    image_index = 0;
}

// The pallet's idle animations are filtered out, so only the end of the action completes the
// challenge and removes the pallet.
void obj_g6_pick_up_container::animation_end() {
    if (word != "bricks" || skeleton_animation_get(*this) != "action") return;
    complete_challenge();
    rt().instance_destroy(this);
}

void obj_g6_pick_up_container::draw() {
    if (word == "bricks") {
        draw_self();
        return;
    }
    Renderer& r = rt().renderer();
    for (int n = 0; n < under; ++n) {
        if (r.sprite_exists(layers[n])) r.draw_sprite_ext(layers[n], 0, x, y, 1, 1, 0, c_white, 1);
    }
}

// The front layers wait for this later pass so that landed items appear inside the container,
// between its back and its front.
void obj_g6_pick_up_container::draw_end() {
    if (word == "bricks") return;
    Renderer& r = rt().renderer();
    for (int n = under; n < under + over; ++n) {
        if (r.sprite_exists(layers[n])) r.draw_sprite_ext(layers[n], 0, x, y, 1, 1, 0, c_white, 1);
    }
    if (word != "garbage") return;
    // The lid fades in as it falls: invisible at its start height, half solid after 10, fully
    // solid at rest. It therefore stays unseen while items remain.
    double alpha = std::clamp((lid_y - lid_start_y) / lid_drop, 0.0, 1.0);
    for (int n : {3, 4}) {
        if (r.sprite_exists(layers[n]))
            r.draw_sprite_ext(layers[n], 0, x, lid_y, 1, 1, 0, c_white, alpha);
    }
}

void plug_pick_family() { plug_challenge_family(Family::pick, build_pick); }

}  // namespace wy::game
