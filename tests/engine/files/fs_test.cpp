/*
 * Exercises the file helpers on a real temporary folder, one for each test, and finds the default
 * save folder from environment variables. Much of it concerns atomic writes: content goes to a
 * temporary file first and is then renamed over the target, so a failure leaves the old file
 * whole. Tests compare the complete directory listing to show that no temporary file stays behind.
 * ScopedEnv at the end changes the environment for one test and puts it back.
 */
#include "engine/files/fs.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "tests/engine/files/temp_dir.h"

namespace wy::files {
namespace {

using Fs = wy::testing::TempDirTest;
using Names = std::vector<std::string>;

TEST_F(Fs, AtomicWriteReplacesContentAndLeavesNoTemporaryFile) {
    // The length is given because the text holds a zero byte, where a plain C string would end.
    // With the line break and the 0xff byte it checks that content is written and read back
    // unchanged.
    const std::string binary("a\0b\n\xff", 5);
    ASSERT_TRUE(write_file_atomic(path("f"), "first"));
    ASSERT_TRUE(write_file_atomic(path("f"), binary));
    EXPECT_EQ(read_file(path("f")), binary);
    EXPECT_EQ(list_directory(dir().string()), Names{"f"});
}

TEST_F(Fs, WriteFailingAfterTheTemporaryFileKeepsTheOldFile) {
    ASSERT_TRUE(write_file_atomic(path("f"), "old"));
    {
        // Declared before the hook, which writes to it through a reference.
        std::optional<std::string> temp_content;
        // Runs after the temporary file is written and before the rename. Returning false makes
        // the write fail at that point, the closest a test gets to a crash between the two steps.
        ScopedBeforeRenameHook fail([&](const std::string& temp) {
            temp_content = read_file(temp);
            return false;
        });
        EXPECT_FALSE(write_file_atomic(path("f"), "new"));
        EXPECT_EQ(temp_content, "new");  // the failure came after the temporary file was whole
    }
    EXPECT_EQ(read_file(path("f")), "old");
    EXPECT_EQ(list_directory(dir().string()), Names{"f"});
    EXPECT_TRUE(write_file_atomic(path("f"), "new"));  // the hook is gone with its guard
    EXPECT_EQ(read_file(path("f")), "new");
}

TEST_F(Fs, WriteThatCannotRenameOrCreateFailsCleanly) {
    ASSERT_TRUE(make_directory(path("taken")));
    ASSERT_TRUE(write_file_atomic(path("taken/inside"), "x"));
    EXPECT_FALSE(write_file_atomic(path("taken"), "bytes"));  // a folder stands in the way
    EXPECT_EQ(read_file(path("taken/inside")), "x");
    // An atomic write doesn't create missing parent folders, and an empty path fails too.
    EXPECT_FALSE(write_file_atomic(path("missing/f"), "bytes"));
    EXPECT_FALSE(write_file_atomic("", "bytes"));
    EXPECT_EQ(list_directory(dir().string()), Names{"taken"});
}

TEST_F(Fs, StaleTemporaryFilesAreRemovedAndNothingElse) {
    const std::string own = std::to_string(::getpid());
    const std::string gone = "999999999";  // above any process id the system hands out
    // The names have the form target.tmp.process.counter. Both must go: their process is no longer
    // there to finish them, and the counter may have more than one digit.
    const Names stale = {"player.map.tmp." + gone + ".0", "settings.ini.tmp." + gone + ".17"};
    // Each name misses the pattern in one respect or belongs to a running process, so deleting it
    // could lose a user's file or break a write.
    const Names kept = {
        "player.map",
        "player.map.tmp." + own + ".3",    // a write of this process may be under way
        "player.map.tmp." + gone,          // no counter
        "player.map.tmp.x" + gone + ".0",  // not a process id
        "player.map.tmp." + gone + ".1a",
        ".tmp." + gone + ".0",  // no target name
        "notes.tmp",
        "player.map.corrupt",
    };
    for (const auto& names : {stale, kept}) {
        for (const std::string& name : names) ASSERT_TRUE(write_file_atomic(path(name), "x"));
    }
    // A folder or a link with a temporary name is not a file this writer made.
    ASSERT_TRUE(make_directory(path("pack.tmp." + gone + ".1")));
    ASSERT_TRUE(write_file_atomic(path("pack.tmp." + gone + ".1/inner"), "x"));
    // The name fits the pattern and the link leads to a regular file, so this fails if the
    // clean-up follows links when it checks the type.
    std::filesystem::create_symlink(path("player.map"), path("link.tmp." + gone + ".2"));

    EXPECT_EQ(remove_stale_temp_files(dir().string()), 2);
    Names expected = kept;
    expected.push_back("pack.tmp." + gone + ".1");
    expected.push_back("link.tmp." + gone + ".2");
    // list_directory returns names in sorted order, so the expected list has to be sorted before
    // comparing.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(list_directory(dir().string()), expected);
    EXPECT_TRUE(file_exists(path("pack.tmp." + gone + ".1/inner")));
    EXPECT_EQ(remove_stale_temp_files(path("missing")), 0);
}

TEST_F(Fs, FileAndFolderOperations) {
    // Creates the missing parents a and a/b as well.
    ASSERT_TRUE(make_directory(path("a/b/c")));
    EXPECT_TRUE(directory_exists(path("a/b/c")));
    EXPECT_FALSE(file_exists(path("a/b")));

    ASSERT_TRUE(write_file_atomic(path("a/z"), "zed"));
    ASSERT_TRUE(write_file_atomic(path("a/m"), "old"));
    EXPECT_EQ(list_directory(path("a")), (Names{"b", "m", "z"}));
    EXPECT_TRUE(list_directory(path("none")).empty());

    EXPECT_TRUE(file_copy(path("a/z"), path("a/m")));  // overwrites
    EXPECT_EQ(read_file(path("a/m")), "zed");
    // A source that is missing or is a folder makes the copy fail before the target is touched, so
    // a/m still reads "zed" below.
    EXPECT_FALSE(file_copy(path("a/none"), path("a/m")));
    EXPECT_FALSE(file_copy(path("a/b"), path("a/m")));
    EXPECT_EQ(read_file(path("a/m")), "zed");

    EXPECT_TRUE(file_delete(path("a/m")));
    EXPECT_FALSE(file_exists(path("a/m")));
    EXPECT_FALSE(file_delete(path("a/m")));
    EXPECT_FALSE(file_delete(path("a/b")));  // folders are not files
    EXPECT_TRUE(directory_exists(path("a/b")));
    // nullopt means that there is no readable file, which callers can tell apart from an empty
    // file.
    EXPECT_EQ(read_file(path("a/m")), std::nullopt);
    EXPECT_EQ(read_file(path("a/b")), std::nullopt);
}

TEST_F(Fs, OneLineFiles) {
    ASSERT_TRUE(write_line_file(path("Rate_click"), "+"));
    // The line is stored without a line break at its end.
    EXPECT_EQ(read_file(path("Rate_click")), "+");
    EXPECT_EQ(read_line_file(path("Rate_click")), "+");

    // Only the first line is returned, with both the CR and the LF removed.
    ASSERT_TRUE(write_file_atomic(path("two"), "first\r\nsecond\n"));
    EXPECT_EQ(read_line_file(path("two")), "first");
    ASSERT_TRUE(write_file_atomic(path("empty"), ""));
    EXPECT_EQ(read_line_file(path("empty")), "");
    EXPECT_EQ(read_line_file(path("missing")), std::nullopt);
}

// Sets an environment variable for the life of the guard.
class ScopedEnv {
public:
    // Copies the old value, because the pointer from getenv may stop being valid once the variable
    // is changed. No old value is remembered as such.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        set(value);
    }
    // Puts the old value back, or removes the variable if it wasn't set before.
    ~ScopedEnv() { set(old_ ? old_->c_str() : nullptr); }
    void set(const char* value) const {
        if (value) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultSaveDir, FollowsTheUsersDataFolder) {
    // HOME is set as well, since the fallback path is built from it. Both guards restore the
    // environment even if a check fails.
    ScopedEnv home("HOME", "/home/kid");
    ScopedEnv xdg("XDG_DATA_HOME", "/data");
    EXPECT_EQ(default_save_dir(), "/data/workyard");
    xdg.set("relative");  // not absolute, so ignored
    EXPECT_EQ(default_save_dir(), "/home/kid/.local/share/workyard");
    xdg.set(nullptr);
    EXPECT_EQ(default_save_dir(), "/home/kid/.local/share/workyard");
}

}  // namespace
}  // namespace wy::files
