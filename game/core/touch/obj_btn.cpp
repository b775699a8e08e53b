/*
 * Turns a press into a bounce and the bounce's end into a click. on_press computes the scale step,
 * step applies it once a frame through bounce, and the last frame raises click_event, which
 * user_event passes to click. The down flags of all buttons together act as one lock, read by
 * any_down.
 */
#include "game/core/touch/obj_btn.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/state/global_state.h"

namespace wy::game {
namespace {

constexpr double tolerance = 1e-5;
constexpr double wide_ratio = 1.9;  // displays wider than this get smaller buttons
constexpr double min_scale = 0.84;

// The size of the button on displays wider than the room's layout.
double display_scale() {
    double w = rt().device().display_width(), h = rt().device().display_height();
    if (w <= 0 || h <= 0) return 1;
    // A ratio of 16:9 gives 1.07, cut to 1; a ratio of 2 gives 0.95; 2.4 gives 0.79, raised to
    // 0.84.
    return std::clamp(wide_ratio / (w / h), min_scale, 1.0);
}

}  // namespace

bool obj_btn::any_down() {
    for (obj_btn* b : rt().all<obj_btn>()) {
        if (b->down) return true;
    }
    return false;
}

void obj_btn::create() {
    mtObj::create();
    image_xscale = image_yscale = display_scale();
}

void obj_btn::on_press() {
    if (!visible || any_down()) return;
    playClick();
    cycles = bounce_frames;
    orgScl = image_xscale;
    // A mirrored button at -0.84 gets ysign -1, so its vertical scale stays +0.84.
    ysign = orgScl < 0 ? -1 : 1;
    const Renderer& r = rt().renderer();
    double size = (r.sprite_get_width(sprite_index) * std::abs(image_xscale) +
                   r.sprite_get_height(sprite_index) * std::abs(image_yscale)) /
                  2;
    downScale = (size - shrink_pixels) / size * orgScl;
    // For a 100 by 100 sprite at scale 1, downScale is 0.92 and the step is -0.08 / 3, about
    // -0.027. Three frames reach 0.92, a fourth goes one step past and turns round, and four more
    // lead back to 1: 8 in all.
    dstep = -(orgScl - downScale) / ((cycles - 2) / 2.0);
    down = true;
}

void obj_btn::step() {
    if (down) bounce();
}

void obj_btn::bounce() {
    image_xscale += dstep;
    image_yscale = image_xscale * ysign;
    // The tolerance keeps rounding from turning the step on the frames that land on downScale
    // itself.
    if (std::abs(image_xscale) < std::abs(downScale) - tolerance) dstep = -dstep;
    // Magnitudes, so that a mirrored button bounces as long as any other.
    if (std::abs(image_xscale) >= std::abs(orgScl) - tolerance) {
        dstep = -dstep;
        // The lock is released and the exact scale restored before the click runs, so the action
        // finds the button at rest and rounding never adds up over presses.
        down = false;
        image_xscale = orgScl;
        image_yscale = orgScl * ysign;
        rt().event_user(this, click_event);
    }
}

void obj_btn::room_start() {
    if (rt().room_resumed()) return;  // back from the pause: already in place
    double h = rt().room_height(), half = h / 2, margin = global.deltaH;
    if (adaptive) {
        if (y < half) {
            // Squeezes each half toward the centre: with height 576 and margin 38, y 0 becomes 38,
            // 144 becomes 163, 576 becomes 538, and 288 stays.
            y = margin + (half - margin) * y / half;
        } else if (y > half) {
            y = half + (h - margin - half) * (y - half) / half;
        }
    } else if (relative) {
        if (y < half) {
            y += margin;
        } else if (y > half) {
            y -= margin;
        }
    }
    ystart = y;
}

void obj_btn::draw() {
    if (rt().renderer().sprite_exists(sprite_index)) draw_self();
}

void obj_btn::user_event(int n) {
    if (n == click_event) click();
}

}  // namespace wy::game
