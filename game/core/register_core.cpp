/*
 * Hands the core's object classes to the registry and then its rooms to the setup. The two steps
 * share obj_start, which is registered here and placed in the start room by add_core_rooms.
 */
#include "game/core/register_core.h"

#include "game/core/loader.h"
#include "game/core/packs/download/obj_pack_http.h"
#include "game/core/packs/download/obj_pack_man.h"
#include "game/core/rooms.h"
#include "game/core/sound/music.h"
#include "game/core/sound/voice_line.h"
#include "game/core/start_room.h"
#include "game/core/touch/captcha.h"
#include "game/core/touch/hint_hand.h"
#include "game/core/touch/modal_block.h"
#include "game/core/touch/mt_obj.h"
#include "game/core/touch/mt_pool.h"
#include "game/core/touch/obj_btn.h"
#include "game/core/touch/obj_btn_close.h"
#include "game/core/touch/obj_spinner.h"
#include "game/core/touch/small_buttons.h"
#include "game/core/transitions.h"

namespace wy::game {

void register_core(GameSetup& setup) {
    // Classes that core code creates or looks up by type are listed here, such as obj_loader and
    // both transitions for room changes and mtObj for the pause.
    register_objects<mtObj, obj_mtPool, obj_btn, obj_btn_close, obj_btnComn, obj_btnOther,
                     obj_captcha, obj_capt_btn, obj_scr_block, obj_spinner, obj_g4_hand,
                     obj_hand_click, obj_sound, obj_music_1, obj_loader, obj_scTrans_f,
                     obj_scTrans_s, obj_pack_man, obj_pack_http, obj_start>();
    add_core_rooms(setup);
}

}  // namespace wy::game
