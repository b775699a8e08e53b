/*
 * Runs unpack_zip on archives built by write_zip and looks at both its message and the disk. An
 * empty message means success. A refusal, a cancel or an unreadable archive must give a text and
 * leave no output folder behind.
 */
#include "platform/packs/zip_unpack.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/files/temp_dir.h"
#include "tests/platform/packs/zip_fixture.h"

namespace wy::packs {
namespace {

using testing::read_bytes;
using testing::write_zip;
using testing::ZipEntry;
namespace fs = std::filesystem;

class ZipUnpackTest : public testing::TempDirTest {};

TEST_F(ZipUnpackTest, APlainArchiveUnpacksWhole) {
    // The third name has a leading ./ and a doubled slash, which must come out as
    // HD/hospital/spr_a.png.
    write_zip(path("ok.zip"), {{"sd/hospital/", "", ZipEntry::folder},
                               {"sd/hospital/spr_a.png", "png bytes"},
                               {"./HD//hospital/spr_a.png", "hd bytes"},
                               {"empty.txt", ""}});
    ASSERT_EQ(unpack_zip(path("ok.zip"), path("out"), {}), "");
    EXPECT_EQ(read_bytes(path("out/sd/hospital/spr_a.png")), "png bytes");
    EXPECT_EQ(read_bytes(path("out/HD/hospital/spr_a.png")), "hd bytes");
    // read_bytes cannot tell an empty file from a missing one, so this one is checked by its
    // existence.
    EXPECT_TRUE(fs::is_regular_file(path("out/empty.txt")));
}

TEST_F(ZipUnpackTest, UnsafeArchivesAreRefusedAndNothingLands) {
    // Points into the test's own temporary folder, so a stray write would show up there.
    const std::string absolute = path("escaped-absolute.txt");
    const ZipEntry good{"sd/a.png", "0123456789"};  // comes first: a late check would write it
    // Pairs one bad entry with the part of the message that names the reason. In the limit cases
    // 11 bytes exceed 10, 10 + 10 = 20 exceed a total of 15, and two entries exceed one.
    struct Case {
        std::string name;
        ZipEntry bad;
        UnpackLimits limits;
        std::string why;
    } cases[] = {
        {"parent", {"../escaped.txt", "x"}, {}, "\"..\""},
        {"deep parent", {"sd/../../escaped.txt", "x"}, {}, "\"..\""},
        {"absolute", {absolute, "x"}, {}, "absolute"},
        {"link", {"sd/link", "/etc", ZipEntry::link}, {}, "link"},
        {"backslash", {"..\\escaped.txt", "x"}, {}, "backslash"},
        {"drive", {"C:/escaped.txt", "x"}, {}, "drive"},
        {"entry too large",
         {"sd/big.png", std::string(11, 'b')},
         {.max_entry_bytes = 10},
         "too large"},
        {"pack too large", {"sd/b.png", "0123456789"}, {.max_total_bytes = 15}, "too large"},
        {"too many entries", {"sd/b.png", "x"}, {.max_entries = 1}, "too many"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_zip(path("bad.zip"), {good, c.bad});
        std::string why = unpack_zip(path("bad.zip"), path("out"), c.limits);
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_FALSE(fs::exists(path("out")));
        // Both parent cases would land here, since out/.. and out/sd/../.. are the same folder.
        EXPECT_FALSE(fs::exists(path("escaped.txt")));
        EXPECT_FALSE(fs::exists(absolute));
    }
}

TEST_F(ZipUnpackTest, FailuresMidwayLeaveNothing) {
    write_zip(path("ok.zip"), {{"a.png", "a"}, {"b.png", "b"}});
    int asked = 0;
    // The first call answers false and the second true, so the cancel comes after one go-ahead.
    auto cancel_at_second = [&] { return ++asked > 1; };
    EXPECT_EQ(unpack_zip(path("ok.zip"), path("out"), {}, cancel_at_second), "cancelled");
    EXPECT_FALSE(fs::exists(path("out")));

    std::ofstream(path("junk.zip")) << "not an archive";
    EXPECT_NE(unpack_zip(path("junk.zip"), path("out"), {}), "");
    EXPECT_FALSE(fs::exists(path("out")));
}

}  // namespace
}  // namespace wy::packs
