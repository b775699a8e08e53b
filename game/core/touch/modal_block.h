#pragma once
// The modal blocker: a dimmed layer over the whole view, 4 depth units above the topmost
// visible instance (a running room transition aside), that swallows every touch aimed beneath it
// and fires its callback pair on a press. Its owner puts its own objects above it and destroys it;
// it never goes by itself.
#include "engine/core/colour.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_scr_block : public mtObj {
    WY_OBJECT(obj_scr_block, mtObj)
public:
    static constexpr double deepest_top = 14000;

    int cb_obj = noone, cb_ind = -1;  // fired by a press on the layer
    double width = 0, height = 0;     // the view's size at creation

    void create() override;
    bool contains(double px, double py) const override;
    void on_press() override;
    void draw() override;
};

// The depth for a new top layer (the modal blocker, the wait spinner, the download overlay): 4
// units above the topmost visible instance other than a running room transition, and never
// deeper than deepest_top.
double top_layer_depth();

// Creates the layer in the colour and opacity, with an optional callback pair.
obj_scr_block* modal_block(Colour colour, double alpha, int cb_obj = noone, int cb_event = -1);

}  // namespace wy::game
