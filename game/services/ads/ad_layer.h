#pragma once
// What the ads service shows above every room: the interstitial card over the whole view and
// the banner strip at its top left. It is no room: the game under it keeps running. While the
// card shows it takes every touch and the back key; a tap on its corner cross (or the back key)
// closes it, any other tap only reports a click. Nothing here opens a link.
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_ad_layer : public mtObj {
    WY_OBJECT(obj_ad_layer, mtObj)
public:
    static constexpr double layer_depth = -1000000;
    static constexpr double close_size = 120;  // the card's close corner, in room units

    int card_sprite = -1;
    int banner_sprite = -1;

    void create() override;
    void step() override;
    void draw() override;
    void clean_up() override;
    bool contains(double px, double py) const override;
    void on_press() override;
    void on_back_key() override;

private:
    bool card_showing() const;
    bool banner_showing() const;
    bool in_banner(double px, double py) const;
};

}  // namespace wy::game
