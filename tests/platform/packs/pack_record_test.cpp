// The local record of installed packs, asset_packs.json, read from a damaged or hostile save
// folder.
#include "platform/packs/pack_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/files/fs.h"
#include "engine/files/keep_aside.h"
#include "tests/engine/files/temp_dir.h"

namespace wy::packs {
namespace {

using PackRecordTest = wy::testing::TempDirTest;

// Nested empty JSON arrays: a depth of 2 gives [[]].
std::string lists(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST_F(PackRecordTest, DamagedRecordsAreKeptAsideAndReplaced) {
    const std::string record = path("asset_packs.json");
    // In order: nesting 100000 deep, a file cut off inside a string, binary bytes, an id that is
    // not a string, and a top level that is not an object. The binary case passes its length of 10
    // because its first byte is zero and would otherwise end the string at once.
    const std::string cases[] = {
        "{\"id\":\"local-1\",\"packs\":" + lists(100000) + "}",
        "{\"id\":\"local-1\",\"packs\":[\"hosp",
        std::string("\0\xff\x01garbage", 10),
        "{\"id\":5,\"packs\":[\"hospital\"]}",
        "[\"hospital\"]",
    };
    ASSERT_TRUE(files::make_directory(path("hospital")));
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        SCOPED_TRACE(n);
        { std::ofstream(record, std::ios::binary) << cases[n]; }
        PackRecord damaged(dir().string());
        EXPECT_TRUE(damaged.id().empty());
        EXPECT_FALSE(damaged.covers("hospital"));
        // Each round leaves one more kept copy, so round n finds its bytes under number n: 0 for
        // the first case, 4 for the last.
        EXPECT_EQ(files::read_file(files::kept_copy_name(record, static_cast<int>(n))), cases[n]);
        ASSERT_TRUE(damaged.refresh());
        EXPECT_EQ(PackRecord(dir().string()).id(), damaged.id());
    }
}

TEST_F(PackRecordTest, ARecordThatCannotBeKeptAsideIsNeverWrittenOver) {
    const std::string record = path("asset_packs.json");
    files::write_file_atomic(record, "damaged");
    // With the copy names used up there is nowhere to keep the damaged file, so add and refresh
    // must fail and leave its bytes alone.
    for (int n = 0; n < files::max_kept_copies; ++n) {
        files::write_file_atomic(files::kept_copy_name(record, n), "older");
    }
    PackRecord held(dir().string());
    EXPECT_FALSE(held.add("hospital"));
    EXPECT_FALSE(held.refresh());
    EXPECT_EQ(files::read_file(record), "damaged");
}

TEST_F(PackRecordTest, OnlyValidPackNamesAreRead) {
    // A bad entry costs only itself: the number, the path and the nested list are skipped. A packs
    // value that is not a list reads as no packs.
    files::write_file_atomic(
        path("asset_packs.json"),
        "{\"id\":\"local-1\",\"packs\":[\"hospital\",7,\"../x\",[\"house\"]]}");
    PackRecord r(dir().string());
    EXPECT_EQ(r.id(), "local-1");
    EXPECT_EQ(r.packs(), std::vector<std::string>{"hospital"});
    files::write_file_atomic(path("asset_packs.json"),
                             "{\"id\":\"local-2\",\"packs\":\"hospital\"}");
    EXPECT_TRUE(PackRecord(dir().string()).packs().empty());
    EXPECT_FALSE(files::file_exists(path("asset_packs.json.corrupt")));
}

}  // namespace
}  // namespace wy::packs
