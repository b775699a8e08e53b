/*
 * Takes the opaque box of an animated sprite and keeps its edges and size for others to read. The
 * sprite must be set before measure is called. measure sets the pose, then reads the box at once
 * or, when instant is false, through an alarm one step later.
 */
#include "game/workshop/g1_assemble/probe.h"

#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/content/anim_dims.h"
#include "game/content/measure/renderer_pose_measurer.h"
#include "game/core/util/dlog.h"

namespace wy::game {

void obj_g_transp_sta::create() {
    x = 4096;
    y = 4096;
}

void obj_g_transp_sta::user_event(int n) {
    if (n == measure_event) measure();
}

void obj_g_transp_sta::measure() {
    skeleton_animation_set(*this, "__setup");
    image_index = 0;
    image_speed = 0;
    if (instant) {
        // Cancels a reading that still waits from an earlier call.
        alarm[measure_alarm] = -1;
        take_measures();
    } else {
        alarm[measure_alarm] = 1;
    }
}

void obj_g_transp_sta::alarm_event(int n) {
    if (n == measure_alarm) take_measures();
}

void obj_g_transp_sta::take_measures() {
    RendererPoseMeasurer measurer(rt().renderer());
    AnimDim d = get_anim_dim(measurer, sprite_index, "__setup", alpha_ref);
    bb_left = d.bb_left;
    bb_right = d.bb_right;
    bb_top = d.bb_top;
    bb_bot = d.bb_bot;
    width = bb_right - bb_left;
    height = bb_bot - bb_top;
    dlog("TSTA " + std::to_string(static_cast<int>(width)) + " " +
         std::to_string(static_cast<int>(height)));
    visible = false;
}

}  // namespace wy::game
