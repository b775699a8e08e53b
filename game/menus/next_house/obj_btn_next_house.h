#pragma once
// The next-house button of a finished house's menu: it pulses in front of a glow of rays and
// opens the card of the house the game offers next. The A/B menu flow creates it unseen and
// clicks it at once, which opens the A/B card instead.
#include "game/core/packs/download/pack_clients.h"
#include "game/core/touch/obj_btn.h"
#include "game/menus/common/pulse.h"

namespace wy::game {

class obj_btn_next_house : public obj_btn, public NextHouseButton {
    WY_OBJECT(obj_btn_next_house, obj_btn)
public:
    static constexpr int choose_house_event = 13;
    static constexpr int open_card_event = 14;
    static constexpr double menu_x = 905, menu_y = 452, menu_depth = -10;

    Pulse pulse = next_house_pulse();

    void create() override;
    void draw() override;
    void user_event(int n) override;
    void click() override;

    // Puts a button for the house back in the house menu when none is there.
    static void put_back(int house);

private:
    void load_look();
    void choose_house();
    void open_card();
    void open_ab_card();
};

// The glow behind the button; it keeps to the button's position.
class obj_next_shine : public Instance {
    WY_OBJECT(obj_next_shine, Instance)
public:
    int owner = noone;

    void create() override;
    void step() override;
};

// The house after `house` in the map order; the first house when it is the last or not there.
int house_after_in_order(int house);
// The house the A/B flow continues with: the last played one, or the next in the order once it
// is finished; a last played house outside the order counts as the first house.
int ab_continue_house();

}  // namespace wy::game
