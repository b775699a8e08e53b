// What goes to the log and the one-line files of the save folder.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/util/dlog.h"
#include "game/core/util/text_files.h"
#include "tests/engine/files/temp_dir.h"

namespace wy::game::test {
namespace {

using nlohmann::json;

class SaveFolderTest : public wy::testing::TempDirTest {
protected:
    // The rt member is built before this body runs, so global is reset with the runtime already in
    // place, and gtest makes a new fixture for each test.
    SaveFolderTest() { global = GlobalState{}; }
    Runtime rt{{.seed = 1, .save_dir = dir().string()}};
};

TEST_F(SaveFolderTest, DlogWritesEachValueAsALine) {
    dlog("a", 2, 0.5, Value("v"), std::string("s"));
    scr_lol();
    EXPECT_EQ(rt.log().lines(), (std::vector<std::string>{"a", "2", "0.5", "v", "s", "lol"}));
    // The first value given to dlog is also the first line of crash.log; later lines of that file
    // are not checked here.
    std::ifstream crash(path("crash.log"));
    std::string first;
    std::getline(crash, first);
    EXPECT_EQ(first, "a");
}

TEST_F(SaveFolderTest, OneLineFiles) {
    EXPECT_EQ(f_read_file("Rate_click"), "");
    EXPECT_EQ(f_read_file("Rate_click", "none"), "none");
    // Without a text the file gets a single blank, which tells a written file from a missing one,
    // read as "".
    f_write_file("Rate_click");
    EXPECT_EQ(f_read_file("Rate_click"), " ");
    f_write_file("Rate_click", "yes");
    EXPECT_EQ(f_read_file("Rate_click", "none"), "yes");
}

}  // namespace
}  // namespace wy::game::test
