/*
 * Exercises saving and loading of a JSON object behind a one-line header that carries a version,
 * the body's length and its checksum. The tests either save through save_protected_map or put
 * bytes on disk directly, then load them and expect the same map or nullopt. A refused load must
 * leave the file as it was, and a failed save must leave the previous file in place. Each test
 * works in its own temporary folder from TempDirTest.
 */
#include "engine/files/protected_map.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/files/fs.h"
#include "engine/files/json_parse.h"
#include "tests/engine/files/map_bytes.h"
#include "tests/engine/files/temp_dir.h"

namespace wy::files {
namespace {

using nlohmann::json;
using ProtectedMap = wy::testing::TempDirTest;

// Writes bytes as they are, without the header and checks of save_protected_map. The stream is a
// temporary, so it is flushed and closed at the end of the statement, before a test reads the
// file.
void write_raw(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Pairs values that a careless format would mix up, such as the number 1 and the text "1", and
// adds null, a fraction, non-ASCII text, escapes and nested lists.
json progress_map() {
    return json{{"1", 1},
                {"one", "1"},
                {"half", 0.5},
                {"flag", true},
                {"nothing", nullptr},
                {"text", "Grüße ✓ \"quoted\"\n"},
                {"houses", {{"0", {{"stages", json::array({1, "1", json::array({2.5, "x"})})}}}}}};
}

TEST_F(ProtectedMap, RoundTripKeepsTypesAndNesting) {
    const json map = progress_map();
    ASSERT_TRUE(save_protected_map(path("player.map"), map));
    const std::optional<json> loaded = load_protected_map(path("player.map"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, map);
    EXPECT_TRUE((*loaded)["1"].is_number());
    EXPECT_TRUE((*loaded)["one"].is_string());
    const json& stages = (*loaded)["houses"]["0"]["stages"];
    EXPECT_TRUE(stages[0].is_number());
    EXPECT_TRUE(stages[1].is_string());
    EXPECT_EQ(stages[2][0], 2.5);

    // An empty object must come back as an empty map, which is different from the nullopt of a
    // failed load.
    ASSERT_TRUE(save_protected_map(path("player.map"), json::object()));
    EXPECT_EQ(load_protected_map(path("player.map")), json::object());
}

TEST_F(ProtectedMap, FileFormatIsTheDocumentedOne) {
    ASSERT_TRUE(save_protected_map(path("m"), json{{"a", 1}}));
    // The body {"a":1} is 7 bytes long, hence the 7 after the version. The eight hex digits are
    // the checksum of the body alone.
    EXPECT_EQ(read_file(path("m")), "WYMAP 1 7 561bacaf\n{\"a\":1}");

    write_raw(path("m"), "WYMAP 1 7 561bacaf\n{\"a\":1}");
    EXPECT_EQ(load_protected_map(path("m")), (json{{"a", 1}}));
    write_raw(path("m"), "WYMAP 1 2 0d4cbb29\n[]");  // sound header, but not a map
    EXPECT_EQ(load_protected_map(path("m")), std::nullopt);
}

TEST_F(ProtectedMap, DamagedFilesLoadAsNoMapAndStayUnchanged) {
    // The offsets follow the header "WYMAP 1 <length> ...": index 6 is the version digit and index
    // 8 the first digit of the length. The third byte from the end lies in the body, so flipping
    // it leaves the length right and the checksum wrong.
    const std::vector<std::pair<const char*, std::function<void(std::string&)>>> damages = {
        {"flipped body byte", [](std::string& b) { b[b.size() - 3] ^= 0x01; }},
        {"flipped header byte", [](std::string& b) { b[8] ^= 0x01; }},
        {"last byte cut off", [](std::string& b) { b.pop_back(); }},
        {"only the header", [](std::string& b) { b.erase(b.find('\n') + 1); }},
        {"half the header", [](std::string& b) { b.erase(b.find('\n') / 2); }},
        {"byte appended", [](std::string& b) { b += ' '; }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"unknown version", [](std::string& b) { b[6] = '2'; }},
        {"other magic", [](std::string& b) { b[0] = 'X'; }},
        {"plain JSON", [](std::string& b) { b.erase(0, b.find('\n') + 1); }},
    };
    ASSERT_TRUE(save_protected_map(path("good"), progress_map()));
    const std::string good = *read_file(path("good"));
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        std::string bytes = good;
        damage(bytes);
        write_raw(path("bad"), bytes);
        EXPECT_EQ(load_protected_map(path("bad")), std::nullopt);
        EXPECT_EQ(read_file(path("bad")), bytes);
    }
    EXPECT_EQ(load_protected_map(path("missing")), std::nullopt);
}

// protected_map_bytes gives each body a matching length and checksum, so a refusal here comes from
// the JSON checks and not from the header.
TEST_F(ProtectedMap, HostileBodiesBehindAValidHeaderLoadAsNoMap) {
    using wy::testing::nested_body;
    struct Case {
        const char* name;
        std::string body;
        bool loads;
    };
    // nested_body puts its lists inside an object, which is one level itself, so max_json_depth -
    // 1 lists reach the limit exactly. The garbage body needs its explicit length of 4 because it
    // starts with a zero byte.
    const Case cases[] = {
        {"nested to the limit", nested_body(max_json_depth - 1), true},
        {"nested past the limit", nested_body(max_json_depth), false},
        {"nested 100000 deep", nested_body(100000), false},
        {"a list", "[1,2]", false},
        {"NaN", "{\"0\":NaN}", false},
        {"cut-off JSON", "{\"0\":[1,", false},
        {"binary garbage", std::string("\0\xff\x01{", 4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_raw(path("m"), wy::testing::protected_map_bytes(c.body));
        EXPECT_EQ(load_protected_map(path("m")).has_value(), c.loads);
    }
}

TEST_F(ProtectedMap, SaveFailingAfterTheTemporaryFileKeepsThePreviousFile) {
    const json before{{"0", 3}};
    const json after{{"0", 4}};
    ASSERT_TRUE(save_protected_map(path("player.map"), before));
    const std::string before_bytes = *read_file(path("player.map"));
    {
        // Declared outside the hook so that what the hook loaded can be compared after the save
        // has returned.
        std::optional<json> written;
        // The hook runs when the temporary file is written but not yet renamed, and its false
        // makes the save fail there. It ends with this block, so the later save succeeds.
        ScopedBeforeRenameHook fail([&](const std::string& temp) {
            written = load_protected_map(temp);
            return false;
        });
        EXPECT_FALSE(save_protected_map(path("player.map"), after));
        EXPECT_EQ(written, after);  // the new map was complete in the temporary file
    }
    EXPECT_EQ(read_file(path("player.map")), before_bytes);
    // The failed save must also have removed its temporary file.
    EXPECT_EQ(list_directory(dir().string()), std::vector<std::string>{"player.map"});
    ASSERT_TRUE(save_protected_map(path("player.map"), after));
    EXPECT_EQ(load_protected_map(path("player.map")), after);
}

TEST_F(ProtectedMap, OnlyMapsAreSaved) {
    EXPECT_FALSE(save_protected_map(path("m"), json::array({1, 2})));
    EXPECT_FALSE(save_protected_map(path("m"), "text"));
    EXPECT_FALSE(file_exists(path("m")));
}

// The byte 0xFF cannot occur in UTF-8, so it is replaced by U+FFFD, whose encoding is EF BF BD.
// The other entries of the map are kept.
TEST_F(ProtectedMap, BrokenUtf8TextIsSavedMended) {
    ASSERT_TRUE(save_protected_map(path("m"), json{{"k", "a\xff"}, {"n", 2}}));
    EXPECT_EQ(load_protected_map(path("m")), (json{{"k", "a\xEF\xBF\xBD"}, {"n", 2}}));
}

}  // namespace
}  // namespace wy::files
