#include "game/languages/register_languages.h"

#include "game/languages/load_dlg/obj_load_dlg.h"

namespace wy::game {

void register_languages(GameSetup&) { register_objects<obj_load_dlg, obj_btn_load_ok>(); }

}  // namespace wy::game
