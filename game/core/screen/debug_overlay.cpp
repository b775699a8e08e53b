/*
 * Shows one line of live figures over the picture for developers. show_debug_overlay makes a
 * single persistent instance, and its post_draw gathers the frame, instance, view and port figures
 * and global.deltaH anew on each call, so nothing has to be refreshed when the screen is fitted
 * again.
 */
#include "game/core/screen/debug_overlay.h"

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/util/numbers.h"

namespace wy::game {
namespace {

constexpr double margin = 4;
constexpr double text_scale = 0.5;
constexpr Colour text_colour = make_colour_rgb(255, 255, 0);

}  // namespace

void obj_debug_overlay::create() {
    persistent = true;
    depth = overlay_depth;
}

void obj_debug_overlay::post_draw() {
    Runtime& r = rt();
    const View& v = r.view();
    std::string line = "frame " + number_text(static_cast<double>(r.frame())) + "  instances " +
                       number_text(static_cast<double>(r.all_instances().size())) + "  view " +
                       number_text(v.w) + "x" + number_text(v.h) + "  port " +
                       number_text(v.port_w) + "x" + number_text(v.port_h) + "  deltaH " +
                       number_text(global.deltaH);
    r.renderer().draw_text(margin, margin, line, HAlign::left, VAlign::top, text_colour, 1,
                           text_scale, text_scale, 0);
}

void show_debug_overlay() {
    // Fitting calls this every time it runs; the test for an existing instance, which survives
    // room changes by being persistent, keeps a second one from being drawn over the first.
    if (!rt().options().dev || rt().first<obj_debug_overlay>()) return;
    rt().instance_create<obj_debug_overlay>(0, 0, obj_debug_overlay::overlay_depth);
}

}  // namespace wy::game
