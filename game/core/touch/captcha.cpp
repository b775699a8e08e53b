/*
 * Runs a modal sum question from opening to teardown. captcha() creates the gate and gives it two
 * object and event pairs; the gate builds its dark layer, the sum, the answer buttons and a close
 * button. A tapped answer writes its number into pa and fires user event 0, which compares it with
 * ar3 and closes; the layer and the close button fire user event 1. Closing goes through
 * destroy(), which removes the parts and fires the fail pair, even after a right answer.
 */
#include "game/core/touch/captcha.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/obj_btn_close.h"

namespace wy::game {
namespace {

constexpr int check_answer_event = 0;
constexpr int close_event = 1;
constexpr double frame_scale = 0.6;
constexpr double gate_x = 512, gate_y = 288;
constexpr Colour question_colour = make_colour_rgb(181, 81, 13);
constexpr Colour answer_colour = make_colour_rgb(173, 78, 13);

}  // namespace

void captcha(int cb_obj, int cb_event, int fail_obj, int fail_event) {
    auto* gate = rt().instance_create<obj_captcha>(gate_x, gate_y);
    gate->cb_obj = cb_obj;
    gate->cb_ind = cb_event;
    gate->cb_fail_obj = fail_obj;
    gate->cb_fail_ind = fail_event;
    int room = rt().room();
    bool menu_room = room == rm_menu || room == rm_menu_map;
    // The gate's own layer is already counted, so only a number above 1 means another modal is
    // open. The pairs are set before this, so the opener still gets its fail event.
    if (menu_room && rt().instance_number(object_of<obj_scr_block>()) > 1) {
        rt().instance_destroy(gate);
    }
}

void obj_captcha::create() {
    track_back_key = true;
    mtObj::create();
    sprite_index = load_sprite("spr_big_frame", "menu/spr_big_frame.png");
    image_xscale = image_yscale = frame_scale;
    obj_scr_block* layer = modal_block(c_black, 0.6, id, close_event);
    block = layer->id;
    // With the layer at depth d, the card is at d - 1, the answers at d - 3 and the close button
    // at d - 5, each in front of the one before.
    depth = layer->depth - 1;
    // ask() must run first, because place_controls() puts ar3 among the answers.
    ask();
    place_controls();
}

void obj_captcha::ask() {
    Random& random = rt().random();
    // The sum is drawn before its parts, so ar2 cannot be negative: 7 and then 3 give "3 + 4 = ?".
    ar3 = random.irandom_range(2, 9);
    ar1 = random.irandom_range(1, ar3);
    ar2 = ar3 - ar1;
    q = std::to_string(ar1) + " + " + std::to_string(ar2) + " = ?";
}

void obj_captcha::place_controls() {
    Random& random = rt().random();
    std::vector<int> answers = random.distinct(answer_count, 10);
    // A missing sum replaces one of the distinct numbers, so exactly one button is right: with sum
    // 7, 1, 4, 8, 9 may become 1, 7, 8, 9.
    if (std::find(answers.begin(), answers.end(), ar3) == answers.end()) {
        answers[static_cast<std::size_t>(random.irandom(answer_count - 1))] = ar3;
    }
    for (int i = 0; i < answer_count; ++i) {
        // The offsets -180, -60, 60 and 180 centre the row on the card.
        auto* answer = rt().instance_create<obj_capt_btn>(x - 180 + 120 * i, y + 60, depth - 2);
        answer->ind = answers[static_cast<std::size_t>(i)];
        answer->gate = id;
        btns[static_cast<std::size_t>(i)] = answer->id;
    }
    // The close buttons of the cards and dialogs beneath would compete with the gate's own.
    if (rt().room() != rm_menu_map) rt().instance_destroy(object_of<obj_btn_close>());
    // Created after the removal above, which goes by type and would take this button too.
    auto* closer = rt().instance_create<obj_btn_close>(x + 275, y - 127, depth - 4);
    closer->cb_obj = id;
    closer->cb_ind = close_event;
    btn_close = closer->id;
}

void obj_captcha::user_event(int n) {
    if (n == check_answer_event) check_answer();
    if (n == close_event) close();
}

void obj_captcha::check_answer() {
    // Success fires before close(), so the opener receives it ahead of the fail pair.
    if (pa == ar3) rt().event_user(cb_obj, cb_ind);
    close();
}

void obj_captcha::close() { rt().instance_destroy(this); }

void obj_captcha::destroy() {
    rt().instance_destroy(block);
    rt().instance_destroy(btn_close);
    for (InstanceId answer : btns) rt().instance_destroy(answer);
    rt().event_user(cb_fail_obj, cb_fail_ind);
}

void obj_captcha::draw() {
    Renderer& r = rt().renderer();
    if (r.sprite_exists(sprite_index)) draw_self();
    r.draw_text(x, y - 60, q, HAlign::center, VAlign::middle, question_colour, 1, 1, 1, 0);
}

void obj_capt_btn::create() {
    obj_btn::create();
    sprite_index = load_sprite("spr_capt_btn", "menu/spr_btn_small.png");
}

void obj_capt_btn::draw() {
    obj_btn::draw();
    // Offset and text size follow the button's scale, which keeps the number in place on it.
    rt().renderer().draw_text(x, y + 4 * image_yscale, std::to_string(ind), HAlign::center,
                              VAlign::middle, answer_colour, 1, image_xscale, image_yscale, 0);
}

void obj_capt_btn::click() {
    // The gate is found by id, so a tap after it has gone does nothing.
    auto* g = dynamic_cast<obj_captcha*>(rt().find(gate));
    if (!g) return;
    g->pa = ind;
    rt().event_user(g, check_answer_event);
}

}  // namespace wy::game
