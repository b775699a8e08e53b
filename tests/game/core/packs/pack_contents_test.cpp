// The folders of the older per-house packs, and whether a house's pack is on the device.
#include "game/core/packs/pack_contents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/packs/fake_pack_service.h"
#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"

namespace wy::game::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

// These tests cover two lookups behind pack downloads: get_pack_content turns an older pack name
// into its list of folders, and is_downloaded_android tells whether a house can be played from the
// device. The first needs no runtime; the second asks the pack service of the current one.
TEST(PackContents, AHouseFolderThenEachMachineOfTheHouseOnce) {
    std::vector<std::string> forge = get_pack_content("pack_forge");
    ASSERT_THAT(forge, SizeIs(14));
    EXPECT_THAT(std::vector<std::string>(forge.begin(), forge.begin() + 3),
                ElementsAre("sd/house/forge", "sd/transport/g66_crushing_roller",
                            "sd/transport/hydro_hammer"));
    // The pool and arbour uses one machine twice in its 14 stages.
    std::vector<std::string> pool = get_pack_content("pack_pool_arbour");
    // Fourteen stages with one machine repeated leave 13 different ones, plus the house folder.
    EXPECT_THAT(pool, SizeIs(1 + 13));
    EXPECT_EQ(pool.front(), "sd/house/pool_arbour");
    EXPECT_THAT(get_pack_content("pack_new_year"), SizeIs(1 + 5));
    EXPECT_EQ(get_pack_content("pack_hospital").front(), "sd/house/hospital");
    // Names outside the older per-house set give an empty list, not an error.
    for (const char* other : {"house/pack_forge", "hospital", "pack_tutorial", "", "voice_ru"})
        EXPECT_THAT(get_pack_content(other), IsEmpty()) << other;
}

TEST(PackContents, AHouseCountsAsDownloadedUnlessTheServiceReportsItsPackMissing) {
    FakePackService packs;
    // is_downloaded_android takes only a house number, so the service has to be in place through
    // the runtime first.
    Runtime rt{{}, {.packs = &packs}};
    global = GlobalState{};
    packs.make_missing("house/pack_forge");
    packs.make_missing("hospital");
    EXPECT_EQ(is_downloaded_android(5), 0);
    EXPECT_EQ(is_downloaded_android(7), 0);
    packs.make_ready("hospital");
    // House 7 depends on "hospital" alone; the forge pack is still missing here.
    EXPECT_EQ(is_downloaded_android(7), 1);
    packs.make_ready("house/pack_forge");
    EXPECT_EQ(is_downloaded_android(5), 1);
}

}  // namespace
}  // namespace wy::game::test
