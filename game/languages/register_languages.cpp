/*
 * Registers the object classes first and then attaches creation code to rm_langsel, which fits the
 * view and places the background, home button and manager.
 */
#include "game/languages/register_languages.h"

#include "engine/runtime/runtime.h"
#include "game/core/screen/fit_to_screen.h"
#include "game/core/state/room_table.h"
#include "game/languages/load_dlg/obj_load_dlg.h"
#include "game/languages/map_button/obj_btn_lang_sel.h"
#include "game/languages/older/obj_loc_man_old.h"
#include "game/languages/screen/obj_btn_lang.h"
#include "game/languages/screen/obj_loc_man.h"
#include "game/languages/strings/language_functions.h"

namespace wy::game {
namespace {

constexpr double home_x = 960, home_y = 62, home_depth = -1000;
constexpr double manager_depth = -100;

// The language screen: the menus' background and home button, when the game has them, and the
// manager, made once the view fits the display.
void add_language_room(GameSetup& setup) {
    // The lambda captures nothing and looks the objects up when it runs, so it doesn't matter
    // whether the background and home button were registered before this call. Both are found by
    // name, and a negative index means the game has no such object and the step is skipped.
    setup.add_creation_code(rm_langsel, [] {
        fitToScreen();
        if (ObjectIndex back = ObjectRegistry::find("obj_menu_background"); back >= 0)
            rt().instance_create_object(back, obj_loc_man::centre_x, obj_loc_man::centre_y);
        if (ObjectIndex home = ObjectRegistry::find("obj_btnHome"); home >= 0)
            rt().instance_create_object(home, home_x, home_y, home_depth);
        rt().instance_create<obj_loc_man>(obj_loc_man::centre_x, obj_loc_man::centre_y,
                                          manager_depth);
    });
}

}  // namespace

void register_languages(GameSetup& setup) {
    register_objects<obj_load_dlg, obj_btn_load_ok, obj_loc_man, obj_btn_lang, obj_btnLangSel,
                     obj_loc_m, obj_loc_man_old>();
    add_language_room(setup);
}

}  // namespace wy::game
