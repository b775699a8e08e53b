#pragma once
// The premenu: a row of house cards in the order of global.buildings_order and a coming-soon
// card at its end, dragged sideways and running on after release. The back key opens the exit
// screen.
#include <vector>

#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_premenu_house;

class obj_premenu_scroll : public mtObj {
    WY_OBJECT(obj_premenu_scroll, mtObj)
public:
    static constexpr double card_gap = 320;
    static constexpr double card_y = 328;
    static constexpr double card_depth = -20;
    static constexpr double drag_slack = 4;
    static constexpr double run_on_cap = 30, run_on_decay = 0.6, run_on_stop = 0.5;

    std::vector<int> houses;
    int size = 0;
    int md = 0;
    double mdx = 0;
    double dx = 0;
    int scroll = 0;
    double inr = 0;

    void create() override;
    void step() override;
    void on_press() override;
    void on_release_global() override;
    void on_back_key() override;
    bool contains(double, double) const override { return true; }

    // The x a card at the position starts at.
    static double start_x(int pos);
    // The leftmost a card may go from its start: the last house card at the centre.
    double travel() const;
    // Moves every card left by the amount, each within its bounds.
    void move_cards(double amount) const;
};

// Cards inserted and removed at run time; the later cards shift by one place.
Instance* premenu_insert_button(int pos, ObjectIndex card_object);
int premenu_remove_button(int pos);

}  // namespace wy::game
