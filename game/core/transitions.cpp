/*
 * Covers a room change with a picture of the old room, which fades out or slides away over the new
 * one. A start function takes the snapshot and creates a persistent, hidden instance; room_end
 * shows it, and each drawn frame lowers pos until 0 destroys it. The instance owns the snapshot
 * sprite, and clean_up frees it.
 */
#include "game/core/transitions.h"

#include "engine/runtime/runtime.h"

namespace wy::game {
namespace {

// Above every instance of a room.
constexpr double transition_depth = -1e9;
constexpr double room_centre_x = 512, room_centre_y = 288;

// Lowers a share by one step, landing exactly on 0.
double lower(double pos, double step) {
    double next = pos - step;
    // The exact 0 matters, because the transitions end on pos == 0; a rounding remainder would
    // cost an extra frame.
    return next < 1e-9 ? 0 : next;
}

template <class Transition>
void start(bool centred) {
    SpriteId shot = screen_snapshot(centred);
    // No snapshot, no transition: the room then changes without an effect.
    if (shot < 0) return;
    auto* t = rt().instance_create<Transition>(room_centre_x, room_centre_y, transition_depth);
    t->sprite_index = shot;
}

void free_snapshot(Instance& t) {
    if (rt().renderer().sprite_exists(t.sprite_index))
        rt().renderer().sprite_delete(t.sprite_index);
    t.sprite_index = -1;
}

}  // namespace

SpriteId screen_snapshot(bool centred) {
    Renderer& r = rt().renderer();
    SurfaceId app = r.application_surface();
    if (!r.surface_exists(app)) return -1;
    int w = r.surface_get_width(app);
    int h = r.surface_get_height(app);
    SurfaceId copy = r.surface_create(w, h);
    // Gives up with -1, as for a missing application surface; callers test for a negative id.
    if (copy < 0) return -1;
    r.surface_set_target(copy);
    r.draw_clear(c_white, 1);
    // With alpha writes off, the copy keeps the opaque alpha of the clear, whatever alpha the
    // application surface holds. They must go back on afterwards, or later drawing would leave
    // alpha untouched.
    r.set_colour_write(true, true, true, false);
    r.draw_surface_ext(app, 0, 0, 1, 1, 0, c_white, 1);
    r.set_colour_write(true, true, true, true);
    r.surface_reset_target();
    SpriteId sprite =
        r.sprite_create_from_surface(copy, 0, 0, w, h, centred ? w / 2 : 0, centred ? h / 2 : 0);
    // The surface is only a step on the way; the caller gets the sprite and has to delete it.
    r.surface_free(copy);
    return sprite;
}

void obj_scTrans_f::create() {
    // Persistent, so that it survives into the new room, and hidden until the old one ends.
    persistent = true;
    visible = false;
    image_speed = 0;
}

void obj_scTrans_f::room_end() { visible = true; }

void obj_scTrans_f::draw_end() {
    pos = lower(pos, step);
    const View& v = rt().view();
    // pos serves as the opacity: at 0.25 the old room is a quarter visible over the new one.
    rt().renderer().draw_sprite_stretched_ext(sprite_index, 0, v.x, v.y, v.w, v.h, c_white, pos);
    if (pos == 0) rt().instance_destroy(this);
}

void obj_scTrans_f::clean_up() { free_snapshot(*this); }

void obj_scTrans_s::create() {
    persistent = true;
    visible = false;
    image_speed = 0;
}

void obj_scTrans_s::room_end() {
    visible = true;
    // The application surface must not be drawn in its usual place, since post_draw puts it beside
    // the snapshot.
    rt().renderer().application_surface_draw_enable(false);
}

void obj_scTrans_s::post_draw() {
    Renderer& r = rt().renderer();
    pos = lower(pos, step);
    double w = rt().view().port_w;
    // With w 1000 and pos 0.75 the old room lies at -250 and the new one at 750; at pos 0 the new
    // one has reached 0.
    double x = -w * (1 - pos);
    r.set_colour_write(true, true, true, false);
    r.draw_surface_ext(r.application_surface(), x + w, 0, 1, 1, 0, c_white, 1);
    r.draw_sprite_ext(sprite_index, 0, x, 0, 1, 1, 0, c_white, 1);
    r.set_colour_write(true, true, true, true);
    if (pos == 0) rt().instance_destroy(this);
}

void obj_scTrans_s::clean_up() {
    free_snapshot(*this);
    // Undoes room_end here, not in post_draw, so normal drawing comes back however the instance
    // ends.
    rt().renderer().application_surface_draw_enable(true);
}

void start_fade() { start<obj_scTrans_f>(true); }

// Not centred: post_draw places the snapshot by its top left corner.
void start_slide() { start<obj_scTrans_s>(false); }

}  // namespace wy::game
