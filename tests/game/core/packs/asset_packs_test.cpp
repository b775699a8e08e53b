// The record of the packs on the device, the folders of pack ids, and what a cancel may add.
#include "game/core/packs/asset_packs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/files/fs.h"
#include "engine/files/keep_aside.h"
#include "engine/files/protected_map.h"
#include "engine/packs/fake_pack_service.h"
#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/state/language_codes.h"
#include "tests/engine/files/map_bytes.h"
#include "tests/engine/files/temp_dir.h"

namespace wy::game::test {
namespace {

// Gives each test an empty save folder, a scripted pack service and a reset global state. The
// tests write a map file or set global.loaded_pack, call the pack functions, then compare the map
// in memory, the map on disk and the house flags.
class AssetPacksTest : public wy::testing::TempDirTest {
protected:
    AssetPacksTest()
        : runtime(RuntimeOptions{.save_dir = dir().string()}, Platform{.packs = &packs}) {
        // global outlives a single test, so without this reset one test's map, ios flag and house
        // flags would leak into the next.
        global = GlobalState{};
        // Nine flags cover houses 0 to 8, enough for the highest house a pack includes here, 7.
        global.include_build.assign(9, 0);  // so that every flag set shows
    }

    std::string map_file() const { return path(loaded_pack_file); }
    void write_map(const nlohmann::json& map) const {
        ASSERT_TRUE(files::save_protected_map(map_file(), map));
    }
    // Turns the flags into the list of house numbers that are set, so a failure prints the houses
    // themselves.
    std::vector<int> included() const {
        std::vector<int> houses;
        for (std::size_t i = 0; i < global.include_build.size(); ++i) {
            if (global.include_build[i]) houses.push_back(static_cast<int>(i));
        }
        return houses;
    }

    FakePackService packs;
    Runtime runtime;
};

TEST_F(AssetPacksTest, AFirstRunMakesAndSavesAFreshMap) {
    // The result tells the two starts apart: 0 when a fresh map had to be made, 1 when a stored
    // one was read.
    EXPECT_EQ(assets_packs_init(), 0);
    nlohmann::json expected = {{"house", 0}, {"hospital", 0}};
    for (std::string_view code : language_codes) {
        // English is the one voice marked present in a fresh map.
        expected["voice_" + std::string(code)] = code == "en" ? 1 : 0;
    }
    EXPECT_EQ(global.loaded_pack, expected);
    EXPECT_EQ(files::load_protected_map(map_file()), expected);
    EXPECT_TRUE(included().empty());

    // The second start reads it back.
    EXPECT_EQ(assets_packs_init(), 1);
    EXPECT_EQ(global.loaded_pack, expected);
}

TEST_F(AssetPacksTest, OnIosEveryPackIsPresent) {
    global.ios = 1;
    EXPECT_EQ(assets_packs_init(), 0);
    for (const auto& [name, present] : global.loaded_pack.items()) EXPECT_EQ(present, 1) << name;
    EXPECT_EQ(global.loaded_pack.size(), 21u);
    EXPECT_EQ(included(), (std::vector<int>{3, 5, 6, 7}));
    // With house present on iOS the pack's folder is its bare id, without the house/ prefix used
    // elsewhere.
    EXPECT_EQ(assets_packs_get_path("pack_fountain"), "pack_fountain");

    // A stored map that lacks them gets them again, and is saved.
    write_map({{"house", 0}});
    // Returns 1 because the file was readable, even though entries were added. The next check
    // reads the file, not memory, to prove that they were saved.
    EXPECT_EQ(assets_packs_init(), 1);
    EXPECT_EQ(files::load_protected_map(map_file())->value("voice_ru", 0), 1);
}

TEST_F(AssetPacksTest, ADamagedFileCountsAsAFirstRunAndIsKeptAside) {
    // Each entry fails in its own way: plain text, nesting far too deep, an array where an object
    // is needed, a number beyond the range of a double, and raw bytes. The middle three are
    // wrapped as proper protected maps, so it is their content that must be refused. The last
    // needs an explicit length because it begins with a zero byte.
    const std::string cases[] = {
        "not a map",
        wy::testing::protected_map_bytes(wy::testing::nested_body(100000)),
        wy::testing::protected_map_bytes("[1]"),
        wy::testing::protected_map_bytes("{\"house\":1e999}"),
        std::string("\0\xff\x01", 3),
    };
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        SCOPED_TRACE(n);
        { std::ofstream(map_file(), std::ios::binary) << cases[n]; }
        EXPECT_EQ(assets_packs_init(), 0);
        EXPECT_EQ(global.loaded_pack["voice_en"], 1);
        // The folder is shared by all rounds, so the kept copies pile up and are numbered: round 0
        // leaves copy 0, round 1 copy 1. An earlier copy must not be overwritten.
        EXPECT_EQ(files::read_file(files::kept_copy_name(map_file(), static_cast<int>(n))),
                  cases[n]);
        EXPECT_EQ(files::load_protected_map(map_file()), global.loaded_pack);
    }
}

TEST_F(AssetPacksTest, HostileValuesCountAsAbsent) {
    // 1e300 does not fit an int, an object is no number and -1 is not positive, so these three
    // count as absent. The text "1" still counts as present, which is why house 7 is included.
    write_map({{"house", 1e300}, {"hospital", "1"}, {"voice_ru", {{"a", 1}}}, {"voice_de", -1}});
    EXPECT_EQ(assets_packs_init(), 1);
    EXPECT_FALSE(pack_present("house"));
    EXPECT_TRUE(pack_present("hospital"));
    EXPECT_FALSE(pack_present("voice_ru"));
    EXPECT_FALSE(pack_present("voice_de"));
    EXPECT_EQ(included(), std::vector<int>{7});
}

TEST_F(AssetPacksTest, StoredPacksIncludeTheirHouses) {
    struct Case {
        nlohmann::json map;
        std::vector<int> houses;
    };
    // house brings 3, 5 and 6, hospital brings 7, and a single pack brings its own house. A stored
    // key that joins two names with a comma matches neither of them, so it includes nothing.
    for (const Case& c :
         {Case{{{"house", 1}}, {3, 5, 6}}, Case{{{"hospital", 1}, {"house/pack_forge", 1}}, {5, 7}},
          Case{{{"house/pack_water_mill", 1}, {"house", 0}}, {3}},
          Case{{{"house,hospital", 1}, {"voice_ru", 1}}, {}}}) {
        SCOPED_TRACE(c.map.dump());
        // Starts each case without flags, so the houses found come from this map alone.
        global.include_build.assign(9, 0);
        write_map(c.map);
        EXPECT_EQ(assets_packs_init(), 1);
        EXPECT_EQ(included(), c.houses);
    }
}

TEST_F(AssetPacksTest, TheFolderOfAPackId) {
    struct Case {
        nlohmann::json map;
        const char* pack_id;
        const char* folder;
        const char* folder_on_ios;
    };
    // A pack's own entry wins and gives the same folder on both platforms. Without one, a present
    // house supplies the pack: pack_forge is then house/pack_forge, or just pack_forge on iOS. An
    // empty folder means that the pack is not there.
    const Case cases[] = {
        {{{"house/pack_forge", 1}}, "pack_forge", "house/pack_forge", "house/pack_forge"},
        {{{"house", 1}}, "pack_forge", "house/pack_forge", "pack_forge"},
        {{{"house", 1}}, "pack_water_mill", "house/pack_water_mill", "pack_water_mill"},
        {{{"house", 0}}, "pack_forge", "", ""},
        {{{"house/pack_fountain", 1}},
         "pack_fountain",
         "house/pack_fountain",
         "house/pack_fountain"},
        {{{"house/pack_fountain", 1}}, "pack_forge", "", ""},
        {{{"hospital", 1}}, "hospital", "hospital", "hospital"},
        {{{"hospital", 0}}, "hospital", "", ""},
        {{{"voice_ru", 1}}, "voice_ru", "voice_ru", "voice_ru"},
        {{{"voice_ru", 0}}, "voice_ru", "", ""},
        {{{"voice_en", 0}}, "voice_en", "voice_en", "voice_en"},  // built in, whatever the map says
        {nlohmann::json::object(), "voice_en", "voice_en", "voice_en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map.dump() + " " + c.pack_id);
        // The map is set directly, without the init, so nothing is filled in and the lookup sees
        // just these entries.
        global.loaded_pack = c.map;
        global.ios = 0;
        EXPECT_EQ(assets_packs_get_path(c.pack_id), c.folder);
        global.ios = 1;
        EXPECT_EQ(assets_packs_get_path(c.pack_id), c.folder_on_ios);
    }
}

TEST_F(AssetPacksTest, ACancelOnlyAddsWhatTheServiceHasAndSavesNothing) {
    write_map({{"house", 0}, {"hospital", 0}, {"voice_ru", 1}});
    ASSERT_EQ(assets_packs_init(), 1);
    packs.make_ready("hospital");
    packs.make_ready("house/pack_forge");
    packs.make_ready("voice_de");  // not a house pack: not asked about

    // Asks the service about house packs and raises the entries of those it has. house stays 0,
    // though one pack below it is ready and gets an entry of its own.
    assets_pack_cheak_ready();
    EXPECT_EQ(
        global.loaded_pack,
        (nlohmann::json{{"house", 0}, {"hospital", 1}, {"house/pack_forge", 1}, {"voice_ru", 1}}));
    EXPECT_EQ(files::load_protected_map(map_file())->at("hospital"), 0);  // not saved

    // The service now denies a pack already marked present; the second call must leave the mark.
    packs.make_missing("hospital");
    assets_pack_cheak_ready();
    EXPECT_EQ(global.loaded_pack["hospital"], 1);  // never taken back
}

TEST_F(AssetPacksTest, TheHousesOfARequest) {
    struct Case {
        const char* request;
        std::vector<int> houses;
    };
    // A request is split at its commas, so house,hospital yields the houses of both, unlike a
    // stored key with the same text. Unknown parts, voices and an empty request yield none.
    for (const Case& c :
         {Case{"house", {3, 5, 6}}, Case{"hospital", {7}}, Case{"house,hospital", {3, 5, 6, 7}},
          Case{"house/pack_forge", {5}}, Case{"house/pack_fountain", {6}},
          Case{"house/default", {}}, Case{"voice_ru", {}}, Case{"", {}}}) {
        EXPECT_EQ(pack_houses(c.request), c.houses) << c.request;
    }
    // A request without houses sets no flag, and none outside the list.
    global.include_build.assign(4, 0);
    include_pack_houses("voice_ru,house/default,hospital");
    EXPECT_EQ(global.include_build, (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace wy::game::test
