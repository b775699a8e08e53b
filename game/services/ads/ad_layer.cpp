/*
 * Draws the ads service's card and banner over the current room and turns presses and the back key
 * into service calls. The service alone knows whether something shows: step() loads or frees the
 * picture sprites to match it, while draw(), contains() and on_press() ask it again, so the layer
 * stores nothing but two sprite ids.
 */
#include "game/services/ads/ad_layer.h"

#include "engine/runtime/runtime.h"
#include "game/services/ads_object.h"

namespace wy::game {
namespace {

AdsService& ads() { return rt().services().ads(); }

// The picture file as a sprite, loaded while it shows and freed when it goes.
void follow_picture(int& sprite, bool shown, const std::string& file) {
    // A negative id means no sprite is held, so repeated calls neither load nor free twice. A file
    // name that changes while the picture shows is not picked up until it has been hidden once.
    Renderer& r = rt().renderer();
    if (shown && sprite < 0 && !file.empty()) sprite = r.sprite_add(file, 1, 0, 0);
    if (!shown && sprite >= 0) {
        r.sprite_delete(sprite);
        sprite = -1;
    }
}

}  // namespace

void obj_ad_layer::create() {
    mtObj::create();
    persistent = true;
    depth = layer_depth;
}

bool obj_ad_layer::card_showing() const { return ads().interstitial_showing(); }

bool obj_ad_layer::banner_showing() const { return ads().banner_visible(); }

void obj_ad_layer::step() {
    follow_picture(card_sprite, card_showing(), ads().interstitial_picture());
    follow_picture(banner_sprite, banner_showing(), ads().banner_picture());
    track_back_key = card_showing();
}

bool obj_ad_layer::in_banner(double px, double py) const {
    const auto* m = rt().first<obj_mediation>();
    const View& v = rt().view();
    return m && banner_showing() && px >= v.x && px < v.x + m->b_width && py >= v.y &&
           py < v.y + m->b_height;
}

bool obj_ad_layer::contains(double px, double py) const {
    return card_showing() || in_banner(px, py);
}

void obj_ad_layer::on_press() {
    if (card_showing()) {
        const View& v = rt().view();
        // In a view 1280 wide at 0, 0 the close corner is x from 1160 and y below 120.
        if (mt_mouse_x >= v.x + v.w - close_size && mt_mouse_y < v.y + close_size) {
            ads().close_interstitial();
        } else {
            ads().click(ads_inter);
        }
    } else if (in_banner(mt_mouse_x, mt_mouse_y)) {
        ads().click(ads_banner);
    }
}

void obj_ad_layer::on_back_key() {
    if (card_showing()) ads().close_interstitial();
}

void obj_ad_layer::draw() {
    Renderer& r = rt().renderer();
    const View& v = rt().view();
    const auto* m = rt().first<obj_mediation>();
    // The service can hide the banner before the next step frees its sprite, so both are checked.
    if (banner_sprite >= 0 && banner_showing() && m)
        r.draw_sprite_stretched_ext(banner_sprite, 0, v.x, v.y, m->b_width, m->b_height, c_white,
                                    1);
    if (card_sprite >= 0 && card_showing())
        r.draw_sprite_stretched_ext(card_sprite, 0, v.x, v.y, v.w, v.h, c_white, 1);
}

void obj_ad_layer::clean_up() {
    follow_picture(card_sprite, false, "");
    follow_picture(banner_sprite, false, "");
}

}  // namespace wy::game
