/*
 * Checks that keep_aside copies a file to a numbered name beside it, reusing a copy that already
 * holds the same bytes, and returns false when the bytes cannot be kept.
 */
#include "engine/files/keep_aside.h"

#include <gtest/gtest.h>

#include "engine/files/fs.h"
#include "tests/engine/files/temp_dir.h"

namespace wy::files {
namespace {

using KeepAside = wy::testing::TempDirTest;

TEST_F(KeepAside, EveryDamagedVersionIsKeptOnceUnderItsOwnNumber) {
    const std::string file = path("player.map");
    EXPECT_TRUE(keep_aside(file));  // nothing to keep
    EXPECT_EQ(list_directory(dir().string()), std::vector<std::string>{});

    // The second "first" and the second "third" match copies already on disk, so five calls leave
    // three copies, numbered in order of first appearance.
    for (const char* bytes : {"first", "second", "first", "third", "third"}) {
        ASSERT_TRUE(write_file_atomic(file, bytes));
        EXPECT_TRUE(keep_aside(file)) << bytes;
    }
    EXPECT_EQ(read_file(path("player.map.corrupt")), "first");
    EXPECT_EQ(read_file(path("player.map.corrupt.1")), "second");
    EXPECT_EQ(read_file(path("player.map.corrupt.2")), "third");
    EXPECT_FALSE(file_exists(path("player.map.corrupt.3")));
    EXPECT_EQ(read_file(file), "third");  // the file itself is left alone
}

TEST_F(KeepAside, FailsWhenTheFileCannotBeReadOrCopied) {
    ASSERT_TRUE(make_directory(path("folder.map")));
    EXPECT_FALSE(keep_aside(path("folder.map")));

    ASSERT_TRUE(write_file_atomic(path("player.map"), "bytes"));
    {
        // Returning false from the hook stops the copy before its rename.
        ScopedBeforeRenameHook full_disk([](const std::string&) { return false; });
        EXPECT_FALSE(keep_aside(path("player.map")));
    }
    // The copies hold "0", "1" and so on, so none matches "bytes" and no number is free.
    for (int n = 0; n < max_kept_copies; ++n) {
        ASSERT_TRUE(write_file_atomic(kept_copy_name(path("player.map"), n), std::to_string(n)));
    }
    EXPECT_FALSE(keep_aside(path("player.map")));  // every numbered place is taken
}

}  // namespace
}  // namespace wy::files
