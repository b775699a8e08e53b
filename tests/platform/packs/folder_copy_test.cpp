/*
 * Checks copying a pack folder on disk: a good tree arrives byte for byte with progress reports,
 * while a link or an oversized file gets the pack refused with a message and no output folder.
 * Both tests start from the two small files written by the fixture.
 */
#include "platform/packs/folder_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/files/temp_dir.h"
#include "tests/platform/packs/zip_fixture.h"

namespace wy::packs {
namespace {

namespace fs = std::filesystem;

class FolderCopyTest : public testing::TempDirTest {
protected:
    void SetUp() override {
        fs::create_directories(path("pack/ru/sound"));
        std::ofstream(path("pack/ru/sound/hello.ogg")) << "0123456789";
        std::ofstream(path("pack/ru/sound/bye.ogg")) << "01234";
    }
};

TEST_F(FolderCopyTest, CopiesEveryFileWithProgress) {
    std::vector<std::int64_t> seen;
    auto progress = [&](std::int64_t done, std::int64_t total) {
        EXPECT_EQ(total, 15);
        seen.push_back(done);
        return true;
    };
    // The 10 bytes of hello.ogg and the 5 of bye.ogg make the 15 that progress must give as its
    // total.
    ASSERT_EQ(folder_size(path("pack")), 15);
    ASSERT_EQ(copy_pack_folder(path("pack"), path("out"), {}, progress), "");
    EXPECT_EQ(testing::read_bytes(path("out/ru/sound/hello.ogg")), "0123456789");
    EXPECT_EQ(testing::read_bytes(path("out/ru/sound/bye.ogg")), "01234");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 15);
}

TEST_F(FolderCopyTest, LinksAndOversizedFilesRefuseThePack) {
    // One byte under hello.ogg's 10, so that file breaks the limit while bye.ogg with 5 does not.
    UnpackLimits small{.max_entry_bytes = 9};
    EXPECT_NE(copy_pack_folder(path("pack"), path("out"), small).find("too large"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(path("out")));

    fs::create_symlink("/etc/passwd", path("pack/ru/sound/passwd.ogg"));
    EXPECT_NE(copy_pack_folder(path("pack"), path("out"), {}).find("link"), std::string::npos);
    EXPECT_FALSE(fs::exists(path("out")));
}

}  // namespace
}  // namespace wy::packs
