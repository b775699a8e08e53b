/*
 * Counts presses, one for each touch, and draws the button in colour at its own place or grey at
 * the real button's. down blocks further counts until the touch is released, wherever that
 * happens.
 */
#include "game/menus/collection/obj_btn_collection_fake.h"

#include "engine/draw/shader.h"
#include "engine/runtime/runtime.h"
#include "game/core/draw/draw_shaders.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/util/instances_named.h"

namespace wy::game {

void obj_btnCollection_fake::create() {
    mtObj::create();
    sprite_index = load_sprite("spr_btnCollection_fake", "menu/win_end/spr_btncollection_fake.png");
    image_speed = 0;
}

void obj_btnCollection_fake::on_press() {
    if (down) return;
    down = true;
    ++counter;
}

void obj_btnCollection_fake::on_release_global() { down = false; }

void obj_btnCollection_fake::draw() {
    Renderer& r = rt().renderer();
    if (!r.sprite_exists(sprite_index)) return;
    if (active) {
        draw_self();
        return;
    }
    // Follows the first real button at each grey draw; if there is none, the position stays as it
    // was.
    for (Instance* real : instances_named("obj_btnCollection")) {
        x = real->x;
        y = real->y;
        break;
    }
    r.shader_set(draw_shader(shd_desaturateL));
    draw_self();
    r.shader_set(-1);
}

}  // namespace wy::game
