/*
 * Drives a machine in both its forms: the piece waiting in the bar and the silhouette on a page,
 * joined through pair_machine. A pressed bar piece follows the finger until release, when drop()
 * either places it on its silhouette or sends it home; a tapped silhouette hints at its piece or
 * opens a card. Movement goes through glide, and move records why, so arrived() knows what to do
 * at the end. The controller's bar list and slot heights are shared state: a machine's index in
 * the list is also its slot. Bar pieces draw nothing themselves; a separate animation instance
 * follows them.
 */
#include "game/menus/album/album_machine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/audio/audio_api.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/content/stages.h"
#include "game/content/transport_animations.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/touch/hint_hand.h"
#include "game/core/touch/modal_block.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/menus/album/album_controller.h"
#include "game/menus/album/album_page.h"
#include "game/menus/album/album_tutorial.h"
#include "game/menus/album/machine_card.h"

namespace wy::game {
namespace {

constexpr int second = 30;
// The held piece has the lowest of these depths, so it passes in front of the others in the bar.
constexpr double held_depth = -50, bar_depth = -40, hand_depth_step = 5;
constexpr double fly_back_speed = 60, fly_to_silhouette_speed = 10, close_up_speed = 20;
constexpr double rise_speed = 50, rise_below_fourth = 100;
constexpr int pair_hand_repeat = 5 * second, idle_after_release = 10 * second;
constexpr std::size_t hint_in_place = 4;

bool in_map_order(int house) {
    const auto& order = global.buildings_order_list;
    return std::find(order.begin(), order.end(), house) != order.end();
}

// Whole-number division turns the place in transport_list into a page: index machine_limit is the
// first machine of page 1. An unknown name gives page 0.
int page_of(const std::string& name) {
    const auto& order = global.transport_list;
    auto it = std::find(order.begin(), order.end(), name);
    return it == order.end()
               ? 0
               : static_cast<int>(it - order.begin()) / obj_collection_page::machine_limit;
}

void remove_hands() {
    rt().instance_destroy(object_of<obj_collection_hand>());
    rt().instance_destroy(object_of<obj_g4_hand>());
}

double bar_scale_at_creation() {
    double w = rt().device().display_width(), h = rt().device().display_height();
    // A 16:9 display (1.78) gives 0.45 and a 4:3 one (1.33) gives 0.5, as does a height of 0.
    return h > 0 && w / h > 1.5 ? 0.45 : 0.5;
}

struct Confetti {
    double dx, dy;
    int delay_frames;
    const char* action;
};
// Four bursts around the drop point, 12 frames apart; the delay goes into the firework's alarm and
// the last field picks its animation.
constexpr Confetti confetti[] = {
    {-35, -5, 12, "1"}, {0, -30, 24, "2"}, {35, 10, 36, "3"}, {0, -5, 48, "1"}};

// The names are compared exactly, so a renamed machine drops to the common 0.17.
double bar_animation_scale(const std::string& name) {
    static const char* large[] = {"g99_ambulance",
                                  "g74_fire_truck",
                                  "g66_crushing_roller",
                                  "g85_water_carrier",
                                  "g82_minivan",
                                  "g47_moving_truck",
                                  "g58_pickup",
                                  "g63_tilt_truck",
                                  "pogruzchik",
                                  "destroyer",
                                  "pipelayer",
                                  "g56_asphalt_roller",
                                  "g59_sideways_platform",
                                  "truck-crane",
                                  "concrete_pump",
                                  "g88_front_loader",
                                  "g87_move_tree"};
    for (const char* n : large)
        if (name == n) return 0.21;
    return name == "g55_paver" ? 0.18 : 0.17;
}

// Picks the pack that the bar animation is loaded from; houses without a case use the default one.
std::string bar_pack(int house) {
    switch (house) {
        case 5:
            return "pack_forge";
        case 3:
            return "pack_water_mill";
        case 6:
            return "pack_fountain";
        case 7:
            return "hospital";
        default:
            return "default";
    }
}

}  // namespace

// Picks the house whose progress is closest to the stage where the machine is used. With progress
// 2 against stage 5 in one house (gap 3) and 4 against 3 in another (gap 1), the second wins. On a
// tie the earlier house in buildings_order_list stays.
HouseStage nearest_house_stage(const std::string& machine) {
    HouseStage best;
    int best_gap = -1;
    for (int house : global.buildings_order_list) {
        auto uses = get_stage_from_tran_name(machine);
        auto it = uses.find(std::to_string(house));
        if (it == uses.end()) continue;
        int own = std::atoi(it->second.c_str());
        int gap = std::abs(get_progress(house) - own);
        // A best_gap of -1 means no house found yet, so the first match is taken whatever its gap.
        if (best_gap < 0 || gap < best_gap) {
            best_gap = gap;
            best.house = house;
        }
    }
    int progress = get_progress(best.house);
    best.stage = progress;
    // An unfinished house continues at its progress. In a finished one that number is past the
    // last stage, so the machine's own stage is used: with 5 stages, progress 3 gives 3, but 5
    // gives the stage that uses the machine.
    if (progress >= get_level_nums(best.house)) {
        auto uses = get_stage_from_tran_name(machine);
        auto it = uses.find(std::to_string(best.house));
        best.stage = it == uses.end() ? 0 : std::atoi(it->second.c_str());
    }
    return best;
}

void obj_collection_machine::create() {
    mtObj::create();
    mt_global = true;
    image_xscale = image_yscale = bar_scale_at_creation();
}

obj_collection_machine* obj_collection_machine::twin() const {
    if (pair_machine == noone) return nullptr;
    auto* t = dynamic_cast<obj_collection_machine*>(rt().find(pair_machine));
    // Only an id is kept, and its instance can vanish when a page goes, so callers look the twin
    // up afresh and must accept null.
    return t && t->alive() ? t : nullptr;
}

void obj_collection_machine::user_event(int n) {
    switch (n) {
        case setup_event:
            setup();
            break;
        case tap_event:
            tap();
            break;
        case show_pair_event:
            show_pair();
            break;
        case hint_pair_event:
            hint_pair();
            break;
        default:
            break;
    }
}

void obj_collection_machine::setup() {
    // Comes before set_look(), because the animation made there copies the house to choose its
    // pack.
    resolve_house_and_stage();
    set_look();
    if (global.collection_tutorial_on) mt_enable = false;
}

void obj_collection_machine::resolve_house_and_stage() {
    // A house missing from the map order counts as unknown and is replaced below.
    if (!in_map_order(house)) house = -1;
    if (house >= 0 && stage >= 0) {
        // The flag is '1' when the stored house and stage were usable and '0' when they had to be
        // worked out; the card receives it later.
        machine_in_opened_stage.assign(1, '1');
        return;
    }
    machine_in_opened_stage.assign(1, '0');
    HouseStage hs = nearest_house_stage(name_);
    house = hs.house;
    stage = hs.stage;
}

void obj_collection_machine::set_look() {
    if (in_bar) {
        // The bar piece itself is invisible; what the player sees is its animation instance.
        image_alpha = 0;
        auto& list = obj_collection_controller::find()->opened_machine_in_bar_list;
        auto at = std::find(list.begin(), list.end(), id);
        // Only pieces in the visible slots get an animation; one further down gets its own when it
        // moves up.
        bool visible_slot = at != list.end() && at - list.begin() < visible_in_bar;
        if (visible_slot && !animation_exists) give_animation();
        return;
    }
    std::string path = "collection/transport/" + get_tran_name_spr(name_);
    dlog("collection silhouette ", path);
    spr_full = load_sprite("spr_" + name_ + "_not_bar", path + ".png");
    spr_shadow = load_sprite("spr_" + name_ + "_shadow", path + "_0.png");
    // A silhouette starts with its shadow picture; draw() adds the full one once type is 2.
    sprite_index = spr_shadow;
    image_xscale = image_yscale = 0.6;
}

bool obj_collection_machine::contains(double px, double py) const {
    if (!in_bar) return mtObj::contains(px, py);
    // A bar piece has no sprite of its own to test against, so touch uses a fixed box around its
    // centre.
    return std::abs(px - x) <= bar_box_width / 2 && std::abs(py - y) <= bar_box_height / 2;
}

void obj_collection_machine::give_animation() {
    auto* a = rt().instance_create<obj_collection_machine_animation>(x, y, depth + 1);
    a->name_ = name_;
    a->house = house;
    a->machine_id = id;
    // The name and house must be set by now, since this event builds the file and pack names from
    // them.
    rt().event_user(a, obj_collection_machine_animation::start_event);
    // Callers test this flag first, so a piece does not end up with two animations.
    animation_exists = true;
    animation_id = a->id;
    image_xscale = image_yscale = 1;
}

void obj_collection_machine::on_press() {
    auto* album = obj_collection_controller::find();
    if (!album) return;
    remove_hands();
    if (bar && !md) {
        rt().event_user(this, show_pair_event);
        // Other machines stop taking touch while this one is dragged; on_release_global() turns
        // them on again through set_album_touch().
        for (auto* m : rt().all<obj_collection_machine>())
            if (m != this) m->mt_enable = false;
        md = true;
        depth = held_depth;
    } else if (!in_bar && !md) {
        audio_stop_all();
        md = true;
        mdx = mt_mouse_x;
        // Passes the press to the album, so that a swipe can also start on a silhouette.
        if (!album->md) album->press_at(mt_mouse_x);
    }
    album->cancel_idle_hint();
}

void obj_collection_machine::step() {
    // A glide takes precedence over the finger, so a moving piece is not pulled both ways.
    if (glide.on) {
        if (glide.advance(*this)) arrived();
        return;
    }
    if (!md) return;
    if (bar) {
        x = mt_mouse_x;
        y = mt_mouse_y;
        if (global.collection_tutorial_progress == 1)
            rt().instance_destroy(object_of<obj_collection_hand>());
    } else if (!in_bar) {
        // The album measures the swipe by its own finger position, which has to be kept current
        // while the silhouette holds the press.
        if (auto* album = obj_collection_controller::find()) album->mt_mouse_x = mt_mouse_x;
    }
}

void obj_collection_machine::on_release_global() {
    auto* album = obj_collection_controller::find();
    // A release may belong to another machine, hence the md tests. In the tutorial, touch is left
    // as it is.
    if (md && !global.collection_tutorial_on && album) album->set_album_touch(true);
    if (md && bar) {
        drop();
    } else if (md && !in_bar) {
        md = false;
        // A press that moved less than tap_slop sideways is a tap; a longer one was meant as a
        // swipe.
        if (std::abs(mt_mouse_x - mdx) < tap_slop) rt().event_user(this, tap_event);
    }
    // Stops the repeating hand that show_pair() started at the press.
    alarm[hand_alarm] = -1;
    if (album) album->alarm[obj_collection_controller::idle_hint_alarm] = idle_after_release;
}

void obj_collection_machine::drop() {
    md = false;
    depth = bar_depth;
    obj_collection_machine* silhouette = twin();
    // The distance is measured between the two centres at the moment of release.
    if (silhouette && std::hypot(x - silhouette->x, y - silhouette->y) < place_distance) {
        place(*silhouette);
        return;
    }
    move = Move::fly_back;
    // xstart and ystart hold the home slot, kept up to date by glide_to_slot().
    glide.start(xstart, ystart, fly_back_speed);
    if (global.collection_tutorial_progress > 3) send_event("collection", "match_" + name_, "0");
}

void obj_collection_machine::place(obj_collection_machine& silhouette) {
    auto* album = obj_collection_controller::find();
    rt().instance_destroy(object_of<obj_collection_hand>());
    if (global.collection_tutorial_progress == 1 && album)
        rt().event_user(album, obj_collection_controller::tutorial_step_done_event);
    std::size_t index = 0;
    if (album) {
        auto& list = album->opened_machine_in_bar_list;
        auto at = std::find(list.begin(), list.end(), id);
        // If the id is not in the list, index equals the list's length and close_up_bar() then
        // moves nothing.
        index = static_cast<std::size_t>(at - list.begin());
        if (at != list.end()) list.erase(at);
    }
    bar = false;
    // Tells arrived() to destroy the piece when it reaches the silhouette.
    hit = true;
    // The silhouette shows its full picture from now on, before the piece has arrived, and a tap
    // on it opens the card.
    silhouette.type = 2;
    silhouette.house = house;
    silhouette.stage = stage;
    dlog("collection placed ", name_, " at ", x, ",", y, " on ", silhouette.x, ",", silhouette.y);
    // The confetti bursts where the piece was let go, not where it is flying to.
    double drop_x = x, drop_y = y;
    move = Move::fly_to_silhouette;
    glide.start(silhouette.x, silhouette.y, fly_to_silhouette_speed);
    if (album) {
        // State 2 is saved at once, so the machine stays out of the bar at the next visit even if
        // the flight is cut short.
        album->trans[name_] = 2;
        album->save_store();
        if (global.collection_tutorial_progress > 3) {
            std::string match = "match_" + name_;
            send_event("collection", match, "1");
            send_event("collection", match + "_bar_hint",
                       std::to_string(album->analytics_bar_hint_map[name_]));
            send_event("collection", match + "_shadow_hint",
                       std::to_string(album->analytics_shadow_hint_map[name_]));
            send_event("collection", match + "_simple_hint",
                       std::to_string(album->analytics_simple_hint_map[name_]));
        }
        album->opened_machine_in_bar.erase(std::to_string(id));
        // Comes after the erase, when the pieces below have already taken their new indexes.
        close_up_bar(index);
    }
    for (const Confetti& c : confetti) {
        auto* f = rt().instance_create<obj_collection_match_firework>(drop_x + c.dx, drop_y + c.dy,
                                                                      depth - 5);
        f->animation_action = c.action;
        f->alarm[0] = c.delay_frames;
    }
}

// Sends the pieces from from_index on to the slots matching their new places. After slot 2 of five
// is emptied, the former fourth piece has index 2 and glides to slots[2], and the fifth goes to
// slots[3].
void obj_collection_machine::close_up_bar(std::size_t from_index) {
    auto* album = obj_collection_controller::find();
    auto& list = album->opened_machine_in_bar_list;
    const auto& slots = album->opened_machine_in_bar_y_pos_list;
    for (std::size_t i = from_index; i < list.size(); ++i) {
        auto* m = dynamic_cast<obj_collection_machine*>(rt().find(list[i]));
        if (!m || i >= slots.size()) continue;
        m->glide_to_slot(slots[i], close_up_speed, Move::close_up);
        // A piece that has just entered the visible part gets its setup, and with it an animation.
        if (i < visible_in_bar && !m->animation_exists) rt().event_user(m, setup_event);
    }
}

void obj_collection_machine::glide_to_slot(double slot_y, double speed, Move kind) {
    // The home moves before the glide begins, so a hint or a fly-back during it already uses the
    // new slot.
    ystart = slot_y;
    move = kind;
    glide.start(xstart, slot_y, speed);
}

void obj_collection_machine::arrived() {
    Move was = move;
    // Cleared first, because the events sent below may start another move.
    move = Move::none;
    if (hit) {
        rt().instance_destroy(this);
        return;
    }
    if (was == Move::rise) {
        // A piece brought to the top by a hint has arrived, so its silhouette now puts the hand on
        // it.
        if (obj_collection_machine* s = twin()) rt().event_user(s, show_pair_event);
    } else if (was == Move::back_to_slot) {
        if (auto* album = obj_collection_controller::find())
            album->alarm[obj_collection_controller::tutorial_voice_alarm] = second;
    }
}

void obj_collection_machine::tap() {
    // Taps do nothing while a modal block is on screen.
    if (rt().instance_exists(object_of<obj_scr_block>())) return;
    dlog("collection tap ", name_);
    audio_stop_all();
    // Type 1 is a machine still to be placed: the tap hints at its pair instead of opening the
    // card.
    if (type == 1) {
        rt().event_user(this, hint_pair_event);
        return;
    }
    send_event("collection", "tap_shadow", "enter_available_vehicle");
    if (global.collection_tutorial_on) {
        // Stops the tutorial voice from speaking over the card that is about to open.
        if (auto* album = obj_collection_controller::find())
            album->alarm[obj_collection_controller::tutorial_voice_alarm] = -1;
        send_event("collection", "tutorial_4", "tap_silhouette");
    }
    auto* card = rt().instance_create<obj_collection_dlg>(rt().room_width() / 2.0,
                                                          rt().room_height() / 2.0, depth - 10);
    card->tran_name = name_;
    card->house = house;
    card->stage = stage;
    card->type = type;
    card->machine_in_opened_stage = machine_in_opened_stage;
    // The fill event comes last, after the card has received its fields.
    rt().event_user(card, obj_collection_dlg::fill_event);
}

void obj_collection_machine::show_pair() {
    if (!twin()) {
        // Without a twin the machine's page is not showing, so it is turned to first and the hand
        // waits 30 frames for the slide; with a twin it comes on the next frame.
        if (auto* album = obj_collection_controller::find()) album->turn_to(page_of(name_));
        alarm[hand_alarm] = second;
    } else {
        alarm[hand_alarm] = 1;
    }
}

void obj_collection_machine::alarm_event(int n) {
    if (n == hand_alarm) show_hand();
}

void obj_collection_machine::show_hand() {
    // The twin's page may have slid out meanwhile: then no hand.
    obj_collection_machine* t = twin();
    if (!t) return;
    rt().instance_create<obj_g4_hand>(t->x, t->y, t->depth - hand_depth_step);
    if (auto* album = obj_collection_controller::find()) {
        // Counted by who asks: a twin in the bar means a silhouette was tapped, otherwise a bar
        // piece was pressed.
        auto& hints = t->in_bar ? album->analytics_shadow_hint_map : album->analytics_bar_hint_map;
        ++hints[name_];
    }
    // Repeats every 150 frames until a release sets the alarm to -1.
    alarm[hand_alarm] = pair_hand_repeat;
}

void obj_collection_machine::hint_pair() {
    auto* album = obj_collection_controller::find();
    obj_collection_machine* t = twin();
    // Without a piece in the bar to point at, the hand goes on the tapped machine itself.
    if (!album || !t || !t->bar) {
        rt().instance_create<obj_g4_hand>(x, y, depth - hand_depth_step);
        if (album) ++album->analytics_shadow_hint_map[name_];
        return;
    }
    auto& list = album->opened_machine_in_bar_list;
    const auto& slots = album->opened_machine_in_bar_y_pos_list;
    auto at = std::find(list.begin(), list.end(), t->id);
    if (at == list.end()) return;
    std::size_t index = static_cast<std::size_t>(at - list.begin());
    // The first four slots are in easy sight, so the hand points there without moving the piece.
    if (index < hint_in_place) {
        rt().instance_create<obj_g4_hand>(t->xstart, t->ystart, t->depth - hand_depth_step);
        ++album->analytics_shadow_hint_map[name_];
        return;
    }
    // A piece further down is brought to the top and those above it move down one slot. For index
    // 5, pieces 0 to 4 go to slots 1 to 5 and the piece takes slot 0; those after it stay.
    for (std::size_t i = 0; i < index; ++i) {
        auto* m = dynamic_cast<obj_collection_machine*>(rt().find(list[i]));
        if (m && i + 1 < slots.size())
            m->glide_to_slot(slots[i + 1], close_up_speed, Move::close_up);
    }
    // The loop above leaves the list unchanged, so the iterator is still valid here; the insert
    // comes after its last use.
    list.erase(at);
    list.insert(list.begin(), t->id);
    // Starts the rise just below the fourth slot, so the climb is short however far down the piece
    // was.
    if (slots.size() > 3) t->y = slots[3] + rise_below_fourth;
    // Made after y is set, so the animation appears at the start of the rise.
    if (!t->animation_exists) t->give_animation();
    if (!slots.empty()) t->glide_to_slot(slots[0], rise_speed, Move::rise);
}

void obj_collection_machine::draw() {
    Renderer& r = rt().renderer();
    if (in_bar) return;
    if (r.sprite_exists(spr_shadow))
        r.draw_sprite_ext(spr_shadow, 0, x, y, image_xscale, image_yscale, 0, c_white, 1);
    // The full picture covers the shadow, which stays drawn underneath.
    if (type == 2 && r.sprite_exists(spr_full))
        r.draw_sprite_ext(spr_full, 0, x, y, image_xscale, image_yscale, 0, c_white, 1);
}

void obj_collection_machine_animation::user_event(int n) {
    if (n != start_event) return;
    sprite_index = load_sprite_pack("spr_" + name_ + "_bar",
                                    "transport/animation/" + get_tran_animation(name_) + ".json",
                                    bar_pack(house));
    skeleton_animation_set(*this, "parade");
    image_xscale = image_yscale = bar_animation_scale(name_);
}

void obj_collection_machine_animation::step() {
    Instance* m = rt().find(machine_id);
    // The animation ends itself once its machine is gone, so code that destroys a machine need not
    // remove it.
    if (!m) {
        rt().instance_destroy(this);
        return;
    }
    x = m->x;
    y = m->y;
}

void obj_collection_match_firework::create() {
    // Hidden and halted until its alarm, so the bursts can be created together and still go off
    // one after another.
    visible = false;
    image_speed = 0;
}

void obj_collection_match_firework::alarm_event(int n) {
    if (n != 0) return;
    sprite_index =
        load_sprite("anim_collection_confeti_" + animation_action, "parade/konfiti_1.json");
    skeleton_animation_set(*this, "action_" + animation_action);
    image_xscale = image_yscale = 0.3;
    image_speed = 1;
    visible = true;
    // Marks that the real animation has begun; before that, draw() shows nothing and
    // animation_end() does not destroy the instance.
    draw_ = true;
}

void obj_collection_match_firework::animation_end() {
    if (draw_) rt().instance_destroy(this);
}

void obj_collection_match_firework::draw() {
    if (draw_) draw_self();
}

}  // namespace wy::game
