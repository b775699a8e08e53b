// Downloading the missing folders of an older per-house pack.
#include "game/core/packs/download/download_pack.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/packs/download/obj_pack_man.h"
#include "tests/game/core/packs/download/download_fixture.h"

namespace wy::game::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These tests call download_pack in the entered map room and count the obj_pack_man overlays it
// adds, comparing their pack_fetch values with the requests the scripted service received. Folders
// marked ready beforehand decide what is still missing.
class DownloadPackTest : public DownloadTest {};

TEST_F(DownloadPackTest, OpensAnOverlayForEachMissingFolderOnly) {
    enter(rm_menu_map);
    // The new-year pack: its house folder and five machines, three of them present.
    for (const char* present : {"sd/house/new_year", "sd/transport/g137_snowblower",
                                "sd/transport/pogruzchik", "sd/transport/g59_sideways_platform"})
        packs.make_ready(present);
    // Counted before the call, because this overlay stays in the room and would otherwise be taken
    // for a new one.
    std::size_t idle = rt().all<obj_pack_man>().size();  // the map's own overlay
    download_pack("pack_new_year");
    std::vector<std::string> fetched;
    for (obj_pack_man* overlay : rt().all<obj_pack_man>()) {
        // The idle overlay is told apart by its pack_fetch, "house,hospital"; the others hold one
        // folder each.
        if (overlay->pack_fetch != "house,hospital") fetched.push_back(overlay->pack_fetch);
    }
    EXPECT_EQ(rt().all<obj_pack_man>().size(), idle + fetched.size());
    // One house folder and five machines make six; four are ready, so two remain.
    ASSERT_EQ(fetched.size(), 2u);
    EXPECT_THAT(packs.started(), ElementsAre(fetched[0], fetched[1]));
    for (const std::string& folder : fetched) EXPECT_EQ(folder.rfind("sd/transport/", 0), 0u);
}

TEST_F(DownloadPackTest, AnUnknownPackOrOneAllPresentOpensNothing) {
    enter(rm_menu_map);
    std::size_t idle = rt().all<obj_pack_man>().size();
    download_pack("house/pack_forge");
    // Marking the parent folder is enough for each forge folder below it to count as present.
    packs.make_ready("sd");
    download_pack("pack_forge");
    EXPECT_EQ(rt().all<obj_pack_man>().size(), idle);
    EXPECT_THAT(packs.started(), IsEmpty());
}

}  // namespace
}  // namespace wy::game::test
