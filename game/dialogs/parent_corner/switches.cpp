/*
 * Runs the background and the two switches of the parent corner. The switches hold no on/off state
 * of their own: step picks the frame from the shared global sound and music values, and click
 * changes those values and writes the setting.
 */
#include "game/dialogs/parent_corner/switches.h"

#include "engine/runtime/runtime.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/settings_file.h"

namespace wy::game {
namespace {

int frame_for(bool on) { return on ? 0 : 1; }

}  // namespace

void obj_parentalBack::create() {
    sprite_index = global.spr("spr_parentalBack");
    fix_scale();
}

void obj_btnSound::create() {
    sprite_index = global.spr("spr_btnSound");
    image_speed = 0;
    obj_btn::create();
}

void obj_btnSound::step() {
    image_index = frame_for(global.sound != 0);
    obj_btn::step();
}

void obj_btnSound::click() {
    if (global.sound) {
        global.sound = 0;
        // Music goes off in memory while its stored setting stays as it was. Turning sound on
        // again does not turn music back on.
        global.music = 0;
        settings_write_string("main", "sound", "0");
    } else {
        global.sound = 1;
        settings_write_string("main", "sound", "1");
    }
}

void obj_btnMusic::create() {
    obj_btn::create();
    sprite_index = global.spr("spr_btnMusic");
    image_speed = 0;
}

void obj_btnMusic::step() {
    image_index = frame_for(global.music != 0);
    mt_enable = global.sound != 0;
    obj_btn::step();
}

void obj_btnMusic::click() {
    // Covers a click that arrives although step has switched touch off.
    if (!global.sound) return;
    global.music = global.music ? 0 : 1;
    settings_write_string("main", "music", global.music ? "1" : "0");
}

}  // namespace wy::game
