/*
 * Pushes an instance's picture straight down out of the area kept free for the ad banner, working
 * in room coordinates taken from the view.
 */
#include "game/workshop/banner_keep_out.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "game/core/game.h"

namespace wy::game {

bool keep_below_banner(Instance& i) {
    const BannerArea area = Game::current().hooks().banner_area();
    Renderer& r = rt().renderer();
    if (area.empty() || !r.sprite_exists(i.sprite_index)) return false;
    const View& v = rt().view();
    const double ax = r.sprite_get_xoffset(i.sprite_index) * i.image_xscale;
    const double ay = r.sprite_get_yoffset(i.sprite_index) * i.image_yscale;
    const double w = r.sprite_get_width(i.sprite_index) * i.image_xscale;
    const double h = r.sprite_get_height(i.sprite_index) * i.image_yscale;
    // A negative scale mirrors the picture and makes w or h negative, so min and max sort the
    // edges.
    const double left = std::min(i.x - ax, i.x - ax + w), right = std::max(i.x - ax, i.x - ax + w);
    const double top = std::min(i.y - ay, i.y - ay + h), bottom = std::max(i.y - ay, i.y - ay + h);
    const double banner_bottom = v.y + area.height;
    // Edges that merely touch do not overlap, so an instance moved once stays put on the next
    // call.
    if (right <= v.x || left >= v.x + area.width || bottom <= v.y || top >= banner_bottom)
        return false;
    // With the banner's lower edge at 100 and the picture's top at 70, the instance moves down by
    // 30.
    i.y += banner_bottom - top;
    return true;
}

}  // namespace wy::game
