// The language screen's objects derive from the mixins the downloads find them by.
#include <gtest/gtest.h>

#include "game/core/packs/download/pack_clients.h"
#include "game/languages/register_languages.h"
#include "tests/game/mixin_check.h"

namespace wy::game::test {
namespace {

TEST(LanguagesMixins, TheDownloadDialogDerivesFromItsMixin) {
    GameSetup setup;
    register_languages(setup);
    EXPECT_TRUE(derives_from<DownloadDialog>(obj_load_dlg_name));
}

}  // namespace
}  // namespace wy::game::test
