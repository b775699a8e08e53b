// Damaged and hostile save files: cut off, binary, wrong types, huge numbers, deep nesting.
// Each one, alone in an otherwise good save, must leave a game that starts, reaches the map
// (the language screen when the language itself is lost), takes random play there and in the
// room that reads the file, and keeps what the other files hold.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "platform/packs/curl_pack_service.h"
#include "tests/engine/files/map_bytes.h"
#include "tests/game/compose/played_game_fixture.h"

namespace wy::game::test {
namespace {

using wy::testing::nested_body;
using wy::testing::protected_map_bytes;

// Names what is checked at the end: progress is house 2 at stage 12, album is the excavator entry
// at 1. Rows that damage player.map itself but keep progress carry "2":12 among their bad entries,
// so there the good entry must survive beside its neighbours.
enum class Kept { progress, album };  // the other file whose content must survive

// One damaged file and what to expect of the game with it. The name also becomes the test's name,
// so two rows must still differ once their punctuation is turned into underscores. The house and
// stage matter only when a room is given.
struct HostileFile {
    const char* name;
    const char* file;
    // Written to the file as it stands; a std::string because the contents may hold zero bytes.
    std::string bytes;
    Kept kept;
    bool may_ask_language = false;  // a first start's language screen is fine too
    int room = -1;  // a room that reads the file, visited after the map; -1 for none
    int house = 0, stage = 0;
};

// The length is passed because the text begins with a zero byte: without it the string would end
// there and be empty.
const std::string junk("\0\x89\xff\xfe\n\x01WYMAP\x80", 11);
// Deep enough that a reader which calls itself once per level would need a hundred thousand stack
// frames.
constexpr int deep = 100000;

std::vector<HostileFile> hostile_files() {
    // Used in two forms: wrapped by protected_map_bytes for the .map files, so that the damage
    // lies in the JSON inside, and bare for asset_packs.json, which is plain JSON.
    const std::string nested = nested_body(deep);
    // Fields left out at the end of a row take the defaults of HostileFile. A value such as 1e300
    // is a well-formed number but fits no integer type, so it gets past the parser and tests the
    // code that converts it. The cut-off player.map is wrapped first and then shortened to 22
    // bytes, so there the wrapping itself is broken.
    return {
        {"cut-off player.map", "player.map", protected_map_bytes("{\"2\":12}").substr(0, 22),
         Kept::album},
        {"binary player.map", "player.map", junk, Kept::album},
        {"deeply nested player.map", "player.map", protected_map_bytes(nested), Kept::album},
        {"wrong types in player.map", "player.map",
         protected_map_bytes("{\"0\":\"five\",\"1\":[2],\"2\":12,\"last_played_house\":\"x\","
                             "\"last_played_stage\":{},\"collection_first_enter\":[]}"),
         Kept::progress, false, rm_menu, 1},
        {"negative and huge stages", "player.map",
         protected_map_bytes("{\"0\":-5,\"1\":-1e300,\"2\":12,\"3\":1e300,"
                             "\"last_played_house\":-1e300,\"last_played_stage\":-3}"),
         Kept::progress, false, rm_menu, 3},
        {"unknown houses", "player.map",
         protected_map_bytes("{\"99\":5,\"-1\":3,\"abc\":2,\"100\":7,\"2\":12,"
                             "\"last_played_house\":99,\"last_played_stage\":1e300}"),
         Kept::progress, false, rm_menu, 0},
        {"wrong types in collection.map", "collection.map",
         protected_map_bytes("{\"serial\":\"x\",\"1\":5,\"2\":[\"a\"],\"excavator\":\"1\"}"),
         Kept::progress, false, rm_collection},
        {"unknown machines and a huge serial in collection.map", "collection.map",
         protected_map_bytes("{\"serial\":1e300,\"1\":\"no_such\",\"2\":\"excavator\","
                             "\"3\":\"\",\"excavator\":1,\"no_such\":1e300}"),
         Kept::progress, false, rm_menu_map},
        {"binary collection.map", "collection.map", junk, Kept::progress},
        {"deeply nested collection.map", "collection.map", protected_map_bytes(nested),
         Kept::progress},
        {"huge and negative settings", "settings.ini",
         "[main]\nlang=en\nmusic=1e300\nsound=-5\n[game]\nlast_house=-7\nlevel=1e300\n"
         "level0=-3\nlevel2=1e300\ng4_help=1e300\n[rate]\nrunCnt=abc\nrated=-1e300\n",
         Kept::album, false, rm_g4_building, 0, 3},
        {"huge groups of the tests in settings", "settings.ini",
         "[main]\nlang=en\n[ab_test_collection_1]\ntype=1e300\ngroup=-1e300\n"
         "[ab_test_menu]\ngroup=1e300\n[ab_test_new_year]\ngroup=nan\n",
         Kept::progress},
        {"binary settings", "settings.ini", "\xff\xfe[main]\nlang=en\n\x80\0\n[game]\nlast_house=2",
         Kept::progress, true},
        {"cut-off settings", "settings.ini", "[main]\nlang=e", Kept::progress, true},
        {"a line of a megabyte in settings", "settings.ini",
         "[main]\nlang=en\n[game]\nlast_house=" + std::string(1 << 20, '9') + "\n", Kept::progress},
        {"wrong types in rateUs.map", "rateUs.map",
         protected_map_bytes("{\"rateus_on_pause\":\"x\",\"rateus_on_parental_enter_cnt\":[1],"
                             "\"rateus_on_menu_new\":{},\"rateus_on_pause_off\":-1e300}"),
         Kept::progress, false, rm_parental_d},
        {"binary rateUs.map", "rateUs.map", junk, Kept::progress},
        {"wrong types in loaded_pack.map", "loaded_pack.map",
         protected_map_bytes("{\"house\":\"1\",\"hospital\":[1],\"voice_en\":{},"
                             "\"house/pack_forge\":1e300,\"voice_ru\":-1e300}"),
         Kept::progress, false, rm_menu, 3},
        {"binary loaded_pack.map", "loaded_pack.map", junk, Kept::progress, true},
        {"deeply nested loaded_pack.map", "loaded_pack.map", protected_map_bytes(nested),
         Kept::progress, true},
        {"wrong types in zoppa.map", "zoppa.map",
         protected_map_bytes("{\"ads\":[5,{\"link\":5,\"img\":7},{\"img\":null}],"
                             "\"pause\":\"x\",\"sec\":-1e300}"),
         Kept::progress},
        {"binary zoppa.map", "zoppa.map", junk, Kept::progress},
        {"wrong types in custom_metrics.map", "custom_metrics.map",
         protected_map_bytes("{\"0\":\"x\",\"1\":[1],\"stage_1\":{},\"house_2\":1e300}"),
         Kept::progress, false, rm_menu, 2},
        {"deeply nested custom_metrics.map", "custom_metrics.map", protected_map_bytes(nested),
         Kept::progress},
        {"cut-off asset_packs.json", "asset_packs.json", "{\"id\":\"local-1\",\"packs\":[\"ho",
         Kept::progress},
        {"wrong types in asset_packs.json", "asset_packs.json",
         "{\"id\":7,\"packs\":{\"house\":1}}", Kept::progress},
        {"hostile names in asset_packs.json", "asset_packs.json",
         "{\"id\":\"x\",\"packs\":[\"../../etc\",\"/\",\"\",7,null,\"house\",\"voice_ru\"]}",
         Kept::progress, false, rm_menu, 3},
        {"deeply nested asset_packs.json", "asset_packs.json", nested, Kept::progress},
        {"binary asset_packs.json", "asset_packs.json", junk, Kept::progress},
    };
}

class HostileSave : public PlayedGameTest, public ::testing::WithParamInterface<HostileFile> {
protected:
    void TearDown() override {
        PlayedGameTest::TearDown();
        device_packs.reset();  // after the game that used it
    }
    // Owned here because the game's options take only a raw pointer. It stays null for rows that
    // damage another file than asset_packs.json.
    std::unique_ptr<packs::CurlPackService> device_packs;
};

TEST_P(HostileSave, StillLeadsToTheMapAndKeepsTheOtherFiles) {
    const HostileFile& c = GetParam();
    // The whole good save comes first and the damaged file then replaces its one member; in the
    // other order the good copy would overwrite the damage.
    write_played_save();
    write_text(save_file(c.file), c.bytes);
    // asset_packs.json is read by the device's own pack service (without a source: offline).
    // The other files play with the fixture's pack service, which fails a download at once:
    // the device's answers come from its own thread, at a frame that depends on the load.
    if (c.file == std::string("asset_packs.json")) {
        // Made before the game starts, since the options callback below picks up the pointer, and
        // given the same save folder, where the damaged file lies.
        device_packs = std::make_unique<packs::CurlPackService>(
            packs::PackServiceConfig{.source = "", .save_dir = save_dir()});
    }
    start_on_built_assets([&](GameOptions& o) {
        if (device_packs) o.platform.packs = device_packs.get();
    });
    // Nothing after this makes sense without a first screen, so a failure stops the test here. The
    // later checks are EXPECTs, which let the final look at the kept file run even after an
    // unhealthy spell of play.
    ASSERT_TRUE(reach_first_screen()) << "room " << room_name(rt().room());
    // Rows with the flag set may be on either screen, and play starts from whichever it is.
    if (!c.may_ask_language) {
        EXPECT_EQ(rt().room(), rm_menu_map);
    }
    play(7, 90);
    EXPECT_TRUE(healthy()) << "in " << room_name(rt().room());
    if (c.room >= 0 && !rt().ended()) {
        // Set before the room change so that the room finds them when it starts. For example, the
        // row with huge and negative settings enters rm_g4_building with house 0 and stage 3.
        global.cur_house = c.house;
        global.cur_stage = c.stage;
        // With the album on, the map's album button reads collection.map too.
        global.collection_on = 1;
        room_goto_f(c.room);
        EXPECT_TRUE(bot->wait_room(c.room, 120)) << "room " << room_name(rt().room());
        play(11, 150);
        EXPECT_TRUE(healthy()) << "in " << room_name(rt().room());
    }
    if (c.kept == Kept::progress) {
        // Checked after all the play, so a value that was read correctly but lost in a later save
        // fails too. Progress is looked up both through the game's own getter and in the player
        // map the bot gives.
        EXPECT_EQ(get_progress(2), 12);
        // A missing key gives a null JSON value, which does not equal 12, so a lost entry shows up
        // as a failed comparison.
        EXPECT_EQ(bot->player_map().value("2", nlohmann::json()), 12);
    } else {
        EXPECT_EQ(bot->collection_map().value("excavator", nlohmann::json()), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, HostileSave, ::testing::ValuesIn(hostile_files()),
                         [](const ::testing::TestParamInfo<HostileFile>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "cut-off player.map" becomes "cut_off_player_map".
                             std::string name;
                             // The cast in the loop is needed because isalnum is undefined for
                             // negative values, which a plain char can have.
                             for (const char* ch = info.param.name; *ch; ++ch)
                                 name += std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : '_';
                             return name;
                         });

}  // namespace
}  // namespace wy::game::test
