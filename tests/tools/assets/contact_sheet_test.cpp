// The review sheets of whole houses: one run draws every stage's room sheets and the house's
// growth sheet from the built tree.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <unistd.h>

#include "tools/assets/contact_sheet.h"
#include "tools/assets/text.h"

namespace wy::assets {
namespace {

namespace fs = std::filesystem;

class ContactSheets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(0), 0);
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        ASSERT_TRUE(text_init());
    }
    void SetUp() override {
        // The process id keeps test runs going at the same time out of each other's folder.
        out = fs::temp_directory_path() / ("wy_sheets_" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id left; the folder is not made here, so
        // write_house_sheets is handed a path that does not exist yet.
        fs::remove_all(out);
    }
    void TearDown() override { fs::remove_all(out); }

    fs::path out;
};

TEST_F(ContactSheets, EveryStageOfEachHouseInOneRun) {
    // The tutorial house (3 stages) and the New Year house (5).
    const std::vector<std::string> files =
        write_house_sheets(WY_ASSETS_DIR, WY_PACKS_DIR, out.string(), {13, 12});
    // A sheet counts when it is both in the returned list and not empty on disk. The list is
    // searched first because file_size throws for a path that does not exist.
    auto written = [&](const fs::path& p) {
        return std::find(files.begin(), files.end(), p.string()) != files.end() &&
               fs::file_size(p) > 0;
    };
    for (const auto& [house, stages] : {std::pair{13, 3}, std::pair{12, 5}}) {
        const fs::path dir = out / ("house_" + std::to_string(house));
        EXPECT_TRUE(written(dir / "growth.png")) << house;
        for (int s = 0; s < stages; ++s) {
            EXPECT_TRUE(
                written(dir / ("stage_" + std::to_string(s)) / "room_13_rm_g4_building.png"))
                << house << "/" << s;
        }
        // Stages count from 0, so with 3 of them stage_2 is the last and a stage_3 folder would be
        // one too many.
        EXPECT_FALSE(fs::exists(dir / ("stage_" + std::to_string(stages)))) << house;
    }
    EXPECT_TRUE(written(out / "collection.png"));
}

TEST_F(ContactSheets, AHouseWithoutStagesIsRefused) {
    EXPECT_THROW(write_house_sheets(WY_ASSETS_DIR, WY_PACKS_DIR, out.string(), {9}),
                 std::runtime_error);
}

}  // namespace
}  // namespace wy::assets
