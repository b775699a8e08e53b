#include "game/core/screen/fit_to_screen.h"

#include <cmath>
#include <utility>

#include "engine/runtime/runtime.h"
#include "game/core/screen/debug_overlay.h"
#include "game/core/state/global_state.h"
#include "game/core/util/dlog.h"

namespace wy::game {
namespace {

constexpr double building_view_ratio = 1.56;
constexpr double pc_scale = 1.92;

// Fits view 0 to a display of w x h pixels, from the cap of the aspect on.
void fit_view(double w, double h) {
    Runtime& r = rt();
    Renderer& renderer = r.renderer();
    double ratio = w / h;
    global.disp_deltaW = 0;
    if (ratio > max_screen_ratio) {
        global.disp_deltaW = w - max_screen_ratio * h;
        w = max_screen_ratio * h;
    }

    // The view keeps its left edge and width (a scrolling camera stays where it is) and takes
    // the display's shape, centred on the room's own view.
    View& view = r.view();
    const RoomDef* def = r.room_def(r.room());
    RoomView band = def ? def->view : RoomView{};
    band.x = view.x;
    band.w = view.w;
    View port = view;
    port.port_w = static_cast<int>(std::lround(w));
    port.port_h = static_cast<int>(std::lround(h));
    view = fit_room_view(band, port, w / h);
    renderer.application_surface_resize(view.port_w, view.port_h);

    global.deltaH = (band.h - view.h) / 2;
    global.displayScale = view.port_w / view.w;
    global.ratioScale = view.h / band.h;
    dlog("RESIZE. W:" + number_text(view.port_w) + "   H: " + number_text(view.port_h) +
         "   r: " + number_text(static_cast<double>(view.port_w) / view.port_h) +
         " s:" + number_text(global.displayScale));
    show_debug_overlay();
}

}  // namespace

void fitToScreen() {
    Runtime& r = rt();
    Renderer& renderer = r.renderer();
    if (!renderer.surface_exists(renderer.application_surface())) return;
    double w = r.device().display_width(), h = r.device().display_height();
    // A minimised window may report no size: keep the last fitting.
    if (w <= 0 || h <= 0) return;
    if (h > w) std::swap(w, h);

    double ratio = w / h;
    global.surface_ratio = ratio;
    global.surface_ratio_max = building_view_ratio;
    global.pc_scale_start = pc_scale;
    dlog("Screen ratio:" + number_text(ratio) + ". Max. ratio:" + number_text(max_screen_ratio));
    fit_view(w, h);
}

void fitToScreen_old() {
    double w = rt().device().display_width(), h = rt().device().display_height();
    if (w <= 0 || h <= 0) return;
    dlog("Screen ratio:" + number_text(w / h) + ". Max. ratio:" + number_text(max_screen_ratio));
    fit_view(w, h);
}

}  // namespace wy::game
