#pragma once
// The parental gate: a card on a dark layer that asks a sum of two small numbers and offers
// four answers. Only the right answer fires the opener's success pair; any answer, a tap on
// the dark area, the close button and the back key close it, firing the close pair.
#include <array>
#include <string>

#include "game/core/touch/modal_block.h"
#include "game/core/touch/obj_btn.h"

namespace wy::game {

constexpr int gate_passed_event = 14;  // the opener's success operation, by convention

class obj_captcha : public mtObj {
    WY_OBJECT(obj_captcha, mtObj)
public:
    static constexpr int answer_count = 4;

    InstanceId block = noone;                   // its modal layer
    int cb_obj = noone, cb_ind = -1;            // success pair
    int cb_fail_obj = noone, cb_fail_ind = -1;  // close pair, fired whenever the gate goes
    int ar1 = 0, ar2 = 0, ar3 = 0;              // addends and sum
    std::string q;
    std::array<InstanceId, answer_count> btns{noone, noone, noone, noone};
    InstanceId btn_close = noone;
    int pa = -1;  // the answer chosen

    // Fires the success pair when pa is the sum, then closes (user event 0).
    void check_answer();
    // Destroys the gate (user event 1).
    void close();

    void create() override;
    void destroy() override;
    void draw() override;
    void user_event(int n) override;
    void on_back_key() override { close(); }

private:
    void ask();
    void place_controls();
};

// An answer of the gate.
class obj_capt_btn : public obj_btn {
    WY_OBJECT(obj_capt_btn, obj_btn)
public:
    int ind = 0;              // the number it shows and answers
    InstanceId gate = noone;  // the gate it answers

    void create() override;
    void draw() override;
    void click() override;
};

// Opens the gate at the centre of the room layout with the success pair and, optionally, the
// close pair. In the map or the house menu, a gate opened over another modal layer closes at
// once.
void captcha(int cb_obj, int cb_event, int fail_obj = noone, int fail_event = -1);

}  // namespace wy::game
