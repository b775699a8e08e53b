/*
 * Gives the close button its image and lets its click destroy both kinds of preview, then fades
 * the menu ambient to silence over 400 ms.
 */
#include "game/menus/preview/obj_menu_preview_close.h"

#include "engine/audio/audio_api.h"
#include "engine/runtime/runtime.h"
#include "game/menus/preview/obj_coming_preview.h"
#include "game/menus/preview/obj_menu_preview.h"

namespace wy::game {

void obj_menu_previewClose::create() {
    obj_btn::create();
    adaptive = false;
    sprite_index = rt().renderer().sprite_find("spr_btnClose");
}

void obj_menu_previewClose::click() {
    rt().instance_destroy(object_of<obj_menu_preview>());
    rt().instance_destroy(object_of<obj_coming_preview>());
    const int ambient = audio_get_index("gc_menu_ambient");
    // A negative index means the sound was not found.
    if (ambient >= 0) audio_sound_gain(ambient, 0, ambient_fade_ms);
}

}  // namespace wy::game
