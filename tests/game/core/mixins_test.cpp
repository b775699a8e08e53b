// The core's objects derive from the mixins the core finds them by.
#include <gtest/gtest.h>

#include "game/core/packs/download/pack_clients.h"
#include "game/core/register_core.h"
#include "game/core/touch/mt_obj.h"
#include "tests/game/mixin_check.h"

namespace wy::game::test {
namespace {

TEST(CoreMixins, CoreObjectsDeriveFromTheirMixins) {
    GameSetup setup;
    register_core(setup);
    // Every touchable may take the back key, and so may the wait spinner.
    for (const char* name :
         {"obj_btn", "obj_btn_close", "obj_btnComn", "obj_btnOther", "obj_btnRate", "obj_drag",
          "obj_captcha", "obj_capt_btn", "obj_scr_block", "obj_pack_man", "obj_spinner"}) {
        EXPECT_TRUE(derives_from<BackKeyTarget>(name));
    }
    // The overlay shows a download's progress and is its failure caller.
    EXPECT_TRUE(derives_from<PackProgressShown>("obj_pack_man"));
}

}  // namespace
}  // namespace wy::game::test
