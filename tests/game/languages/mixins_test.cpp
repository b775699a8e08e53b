// The language screen's objects derive from the mixins the downloads and the touch pool find
// them by.
#include <gtest/gtest.h>

#include "game/core/packs/download/pack_clients.h"
#include "game/core/touch/mt_obj.h"
#include "game/languages/load_dlg/obj_load_dlg.h"
#include "game/languages/register_languages.h"
#include "tests/game/mixin_check.h"

namespace wy::game::test {
namespace {

TEST(LanguagesMixins, TheScreenObjectsDeriveFromTheirMixins) {
    GameSetup setup;
    register_languages(setup);
    EXPECT_TRUE(derives_from<DownloadDialog>(obj_load_dlg_name));
    EXPECT_TRUE(derives_from<BackKeyTarget>(obj_load_dlg_name));
    EXPECT_TRUE(derives_from<PackProgressShown>(obj_loc_man_name));
    EXPECT_TRUE(derives_from<BackKeyTarget>(obj_loc_man_name));
    EXPECT_TRUE(derives_from<LanguageChoice>(obj_loc_man_name));
}

}  // namespace
}  // namespace wy::game::test
