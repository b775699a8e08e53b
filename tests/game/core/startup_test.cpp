// Start-up on a clean install and on stored files: the run counter, the settings, the house
// order, the migration of older progress, the current house and an unreadable player.map.
#include <gtest/gtest.h>

#include "engine/files/fs.h"
#include "engine/files/json_parse.h"
#include "engine/files/keep_aside.h"
#include "game/core/house_lists.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "tests/engine/files/map_bytes.h"
#include "tests/game/core/game_fixture.h"

namespace wy::game::test {
namespace {

using nlohmann::json;

// The game is not started by the fixture, so that a test can first write the files which start-up
// reads.
class StartupTest : public GameTest {};

TEST_F(StartupTest, CleanInstall) {
    start_game();
    // Read back from the disk, so these checks show what start-up saved, while the globals show
    // what it holds in memory.
    files::IniFile ini = settings();
    EXPECT_EQ(ini.read_string("rate", "runCnt", ""), "1");
    EXPECT_EQ(ini.read_string("rate", "newUserGLobal", ""), "true");
    EXPECT_EQ(global.runCount, 1);
    EXPECT_EQ(global.current_mod, "XX");
    EXPECT_EQ(global.first_run, 1);
    EXPECT_EQ(global.first_run_for_tutorial, 1);
    EXPECT_EQ(global.is_user_new_global, 1);
    EXPECT_EQ(global.sound, 1);
    EXPECT_EQ(global.music, 1);
    EXPECT_EQ(global.cur_house, 0);
    EXPECT_EQ(global.cur_stage, 0);
    EXPECT_EQ(global.first_init, 0);
    EXPECT_EQ(global.first_session, 1);

    // The position lists follow the order list: entry 4 is house 3, so that house stands at 1207,
    // 230. include_build is indexed by house id instead, and its closing 0 belongs to house 8. A
    // change to the order has to move the positions with it.
    EXPECT_EQ(global.buildings_order_list, (std::vector<int>{0, 1, 2, 4, 3, 6, 5, 7, 8}));
    EXPECT_EQ(global.include_build, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(global.pos_x_list,
              (std::vector<double>{498, 590, 863, 1132, 1207, 1479, 1585, 1953, 1923}));
    EXPECT_EQ(global.pos_y_list,
              (std::vector<double>{452, 230, 366, 460, 230, 457, 233, 221, 461}));
    EXPECT_EQ(global.buildings_cnt, 9);
    EXPECT_EQ(global.events_name, -1);

    // The keys start-up adds are in memory only; nothing saved player.map.
    json expected = {{"collection_tutorial_progress", "0"},
                     {"collection_first_enter", "0"},
                     {"racing_pitstop_tutorial_progress", "0"},
                     {"racing_puzzle_tutorial", "1"},
                     {"racing_pick_tutorial", "1"},
                     {"racing_choose_tutorial", "1"},
                     {"racing_lever_tutorial", "1"},
                     {"racing_analytics_global_cycle", "0"},
                     {"first_menu_click", "1"},
                     {"first_new_year_enter", "1"}};
    EXPECT_EQ(global.progress, expected);
    EXPECT_FALSE(std::filesystem::exists(save_file("player.map")));
    EXPECT_EQ(global.transport_list.size(), 36u);
    EXPECT_TRUE(std::filesystem::exists(save_file("collection.map")));
    EXPECT_EQ(read_map("loaded_pack.map")["voice_en"], 1);
    EXPECT_EQ(read_map("loaded_pack.map")["voice_de"], 0);

    // Start-up's log lines, in their order.
    const auto& lines = rt().log().lines();
    // Gives the first place of a line, or the end of the log when it is missing.
    auto at = [&](const char* line) { return std::find(lines.begin(), lines.end(), line); };
    std::vector<std::string> expected_lines = {"startupSet", "BEGIN TEST:", "END TEST",
                                               "Remote assets scan.",
                                               "<<startupset global.current_mod = XX"};
    for (std::size_t i = 0; i < expected_lines.size(); ++i) {
        // Presence has to be asserted before the order is compared: the end of the log lies after
        // each line, so a missing line would pass the order check.
        ASSERT_NE(at(expected_lines[i].c_str()), lines.end()) << expected_lines[i];
        EXPECT_TRUE(i == 0 || at(expected_lines[i - 1].c_str()) < at(expected_lines[i].c_str()))
            << expected_lines[i];
    }
    EXPECT_EQ(lines.front(), "startupSet");
    EXPECT_EQ(packs.scan_calls(), 1);
    EXPECT_FALSE(device.saving);  // the screen stays awake while the game runs
}

TEST_F(StartupTest, StoredSettings) {
    struct Case {
        const char* ini;
        int run_count, sound, music, is_user_new_global;
        const char* language;
    };
    // The run counter is the stored number plus one: 4 gives 5, abc counts as 0 and gives 1, and "
    // 1 2 " loses its spaces, reads as 12 and gives 13. With sound=0 the music is off too,
    // although music=1 is stored, while music=0 leaves the sound on. A player with an earlier
    // count is not new unless newUserGLobal says true.
    const Case cases[] = {
        {"[rate]\nrunCnt=4\n[main]\nlang=de\n", 5, 1, 1, 0, "de"},
        {"[main]\nsound=0\nmusic=1\nlang=en\n", 1, 0, 0, 1, "en"},
        {"[main]\nmusic=0\n", 1, 1, 0, 1, "XX"},
        {"[rate]\nrunCnt=abc\n", 1, 1, 1, 1, "XX"},
        {"[rate]\nrunCnt= 1 2 \nnewUserGLobal=true\n", 13, 1, 1, 1, "XX"},
        // A language code is used in file paths: anything but the game's codes reads as none.
        {"[main]\nlang=../../etc\n", 1, 1, 1, 1, "XX"},
        {"[main]\nlang=DE\n", 1, 1, 1, 1, "XX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        write_settings(c.ini);
        start_game();
        EXPECT_EQ(global.runCount, c.run_count);
        EXPECT_EQ(settings().read_string("rate", "runCnt", ""), std::to_string(c.run_count));
        EXPECT_EQ(global.sound, c.sound);
        EXPECT_EQ(global.music, c.music);
        EXPECT_EQ(global.is_user_new_global, c.is_user_new_global);
        EXPECT_EQ(global.current_mod, c.language);
        // Follows the language and not the counter: the second row is on run 1 but has a language,
        // so it does not count as a first run.
        EXPECT_EQ(global.first_run, c.language == std::string("XX") ? 1 : 0);
        // The game goes before its settings file, and the file before the next row, so that
        // neither the counter nor the language carries over.
        game.reset();
        std::filesystem::remove(save_file("settings.ini"));
    }
}

TEST_F(StartupTest, MigratesOlderProgress) {
    struct Case {
        const char* ini;
        std::vector<int> progress;  // houses 0 to 3 afterwards
        bool saved;
    };
    // The old level is a total over the houses in turn: 25 fills the 18 stages of house 0 and
    // leaves 7 for house 1. A house's own key wins over the total, so level0=5 gives 5 and not 12.
    // A negative count becomes 0, and level=0 has nothing to move, so nothing is saved.
    const Case cases[] = {
        {"[game]\nlevel=25\n", {18, 7, 0, 0}, true},
        {"[game]\nlevel=12\nlevel0=5\n", {5, 0, 0, 0}, true},
        {"[game]\nlevel=0\n", {0, 0, 0, 0}, false},
        {"[game]\nlevel2=4\nlevel3=-1\n", {0, 0, 4, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        write_settings(c.ini);
        start_game();
        for (int house = 0; house < 4; ++house) {
            EXPECT_EQ(get_progress(house), c.progress[static_cast<std::size_t>(house)]) << house;
        }
        EXPECT_EQ(std::filesystem::exists(save_file("player.map")), c.saved);
        files::IniFile ini = settings();
        // The moved keys are gone; a migration that moved nothing leaves the file as it was.
        for (const char* key : {"level", "level0", "level1", "level2"}) {
            EXPECT_FALSE(c.saved && ini.key_exists("game", key)) << key;
        }
        // Only the level=0 row still has its key, because there was nothing to move; level2=4
        // never had one.
        EXPECT_EQ(ini.key_exists("game", "level"), !c.saved);
        game.reset();
        std::filesystem::remove(save_file("settings.ini"));
        std::filesystem::remove(save_file("player.map"));
    }
}

TEST_F(StartupTest, MigrationSavesProgressBeforeItRemovesTheOldKeys) {
    // A count already stored in player.map is never lowered; a lower one is raised.
    write_map("player.map", {{"0", 10}, {"1", 2}, {"2", 9}});
    // Each house ends with the larger of its two counts: 10 and 18 give 18, 2 and 7 give 7, 9 and
    // 4 give 9. The key level2 is removed as well, although its lower count was not used.
    write_settings("[main]\nlang=en\n[game]\nlevel=25\nlevel2=4\n");
    start_game();
    for (auto [house, stages] : {std::pair{0, 18}, {1, 7}, {2, 9}}) {
        EXPECT_EQ(read_map("player.map")[std::to_string(house)], stages) << house;
    }
    EXPECT_FALSE(settings().key_exists("game", "level"));
    EXPECT_FALSE(settings().key_exists("game", "level2"));
    game.reset();

    // player.map can't be written: the old keys stay for the next start.
    std::filesystem::remove(save_file("player.map"));
    write_settings("[main]\nlang=en\n[game]\nlevel=12\nlevel0=5\n");
    {
        const std::string target = save_file("player.map") + ".tmp.";
        // The hook is asked just before a temporary file is renamed to its target, and false makes
        // that save fail. Only temporaries of player.map match the prefix, so other files can
        // still be saved. The hook ends with this block, which lets the later start save again.
        files::ScopedBeforeRenameHook fail(
            [&](const std::string& temp) { return !temp.starts_with(target); });
        start_game();
    }
    EXPECT_EQ(get_progress(0), 5);  // played on in memory
    EXPECT_FALSE(std::filesystem::exists(save_file("player.map")));
    // Saving comes before removing the keys. In the other order this failed save would leave the
    // five stages in memory only, and they would be lost when the game closes.
    EXPECT_EQ(settings().read_real("game", "level", -1), 12);
    EXPECT_EQ(settings().read_real("game", "level0", -1), 5);
    EXPECT_EQ(settings().read_string("main", "lang", ""), "en");
    game.reset();

    // The next start moves them.
    start_game();
    // Same result as a first migration: level0 gives 5, and once it is on disk both keys may go.
    EXPECT_EQ(read_map("player.map")["0"], 5);
    EXPECT_FALSE(settings().key_exists("game", "level"));
    EXPECT_FALSE(settings().key_exists("game", "level0"));
}

TEST_F(StartupTest, CurrentHouseIsFirstUnfinishedById) {
    struct Case {
        json progress;
        int house;
    };
    // A house is finished when its count reaches its number of stages: 18, 14, 14, 12, 7, 13, 8
    // and 13 for houses 0 to 7. The lowest id that falls short is chosen, and 0 when none does. In
    // the last row 99 reads as 18, so house 0 is finished, and -4 reads as 0, which makes house 1
    // the current one.
    const Case cases[] = {
        {json::object(), 0},
        {{{"0", 18}, {"1", 3}}, 1},
        {{{"0", 18}, {"1", 14}, {"2", 14}, {"3", 12}}, 4},
        // Every house done: house 8 has no stages and is never chosen.
        {{{"0", 18}, {"1", 14}, {"2", 14}, {"3", 12}, {"4", 7}, {"5", 13}, {"6", 8}, {"7", 13}}, 0},
        // Stored values outside a house's stages are clamped when read.
        {{{"0", 99}, {"1", -4}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress.dump());
        write_map("player.map", c.progress);
        start_game();
        EXPECT_EQ(global.cur_house, c.house);
        // The stage is not taken from the stored count here: the second row has three stages of
        // house 1 done and still gives 0.
        EXPECT_EQ(global.cur_stage, 0);
        game.reset();
    }
}

TEST_F(StartupTest, StoredMapsAndFlags) {
    write_map("player.map", {{"collection_first_enter", "1"},
                             {"collection_tutorial_progress", "2"},
                             {"racing_pitstop_tutorial_progress", "3"},
                             {"racing_lever_tutorial", "0"},
                             {"last_played_house", 4},
                             {"last_played_stage", 2}});
    write_map("rateUs.map", {{"rateus_on_parental_enter", 1}, {"rateus_on_parental_enter_cnt", 3}});
    start_game();

    // A stored "1" moves on to "2" during start-up and is saved at once. This value stays a
    // string, while the tutorial progress below is turned from a string into a number.
    EXPECT_EQ(global.collection_first_enter, "2");
    EXPECT_EQ(read_map("player.map")["collection_first_enter"], "2");
    EXPECT_EQ(global.collection_tutorial_progress, 2);
    EXPECT_EQ(global.collection_after_parade_run, 0);
    EXPECT_EQ(global.racing_pitstop_tutorial_progress, 3);
    EXPECT_EQ(global.racing_pitstop_tutorial, 0);
    EXPECT_EQ(global.racing_lever_tutorial, 0);
    // This key is not in the stored map, so it gets its start value of 1, unlike the lever key,
    // whose stored 0 is kept.
    EXPECT_EQ(global.racing_puzzle_tutorial, 1);
    EXPECT_EQ(global.last_played_house, 4);
    EXPECT_EQ(global.last_played_stage, 2);

    EXPECT_EQ(global.rateus_on_parental_enter, 1);
    // The stored count of 3 sets the off flag although rateus_on_parental_enter itself stays 1.
    // The flag is written back to rateUs.map, so it holds for the next start too.
    EXPECT_EQ(global.rateus_on_parental_enter_off, 1);
    EXPECT_EQ(read_map("rateUs.map")["rateus_on_parental_enter_off"], 1);
}

TEST_F(StartupTest, AbsentRateUsMapStartsAtZeroUnsaved) {
    start_game();
    // All seven entries are created in memory, but a start that changes none of them writes no
    // file.
    EXPECT_EQ(global.rateus_map.size(), 7u);
    EXPECT_EQ(global.rateus_on_menu_new, 0);
    EXPECT_FALSE(std::filesystem::exists(save_file("rateUs.map")));
}

TEST_F(StartupTest, CorruptProgressIsKeptAside) {
    const std::string damaged = "not a protected map";
    // Plain text does not have the form of a protected map, so each load fails and the retries run
    // to their end.
    write_text(save_file("player.map"), damaged);
    start_game();

    EXPECT_EQ(waits.size(), 5u);  // six loads, five pauses between them
    for (int ms : waits) {
        EXPECT_GE(ms, 150);
        EXPECT_LE(ms, 350);
    }
    EXPECT_TRUE(logged("Player progress corrupted!"));
    // Nothing is taken over from the damaged file: house 0 has no entry at all, not even a 0.
    EXPECT_EQ(global.progress.count("0"), 0u);
    std::ifstream kept(save_file("player.map.corrupt"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);

    // The first save after start-up replaces the damaged file, the copy stays.
    set_progress(0, 1);
    // Saving is allowed again because the damaged bytes already have their copy.
    EXPECT_EQ(read_map("player.map")["0"], 1);
    EXPECT_TRUE(std::filesystem::exists(save_file("player.map.corrupt")));

    // A later damage is kept beside the first one.
    game.reset();
    write_text(save_file("player.map"), "damaged again");
    start_game();
    EXPECT_EQ(files::read_file(save_file("player.map.corrupt")), damaged);
    // The first copy's name is taken, so the next one gets a number; overwriting it would lose the
    // earlier bytes.
    EXPECT_EQ(files::read_file(save_file("player.map.corrupt.1")), "damaged again");
}

TEST_F(StartupTest, DamagedAndHostileSaveFiles) {
    using wy::testing::nested_body;
    using wy::testing::protected_map_bytes;
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
        bool kept_aside;  // found damaged: a copy of the bytes is kept beside it
        std::function<void()> check;
    };
    // A reader that calls itself for each level could run out of stack at this depth, so such a
    // file has to end up as damaged and not bring the game down.
    const std::string deep = protected_map_bytes(nested_body(200000));
    // An array and not a pointer, because the text contains a zero byte: sizeof less one gives the
    // whole length without the closing zero, where a plain C string would end after two bytes.
    constexpr char garbled_settings[] =
        "\xff\xfe\0\n[main]\nlang=\"ru\"\n\x80\x81\n[rate]\nrated=\"1\"\nrunCnt=1e300\n";
    const Case cases[] = {
        {"deep player.map", "player.map", deep, true, [] { EXPECT_EQ(get_progress(0), 0); }},
        {"cut-off player.map", "player.map", protected_map_bytes("{\"0\":5}").substr(0, 25), true,
         [] {}},
        {"overflowing number in player.map", "player.map", protected_map_bytes("{\"0\":1e999}"),
         true, [] { EXPECT_EQ(get_progress(0), 0); }},
        {"garbage player.map", "player.map", std::string("\0\x89\xff\n\x01", 5), true, [] {}},
        {"huge numbers in player.map", "player.map",
         protected_map_bytes("{\"0\":1e300,\"1\":-1e300,\"last_played_house\":1e300,"
                             "\"last_played_stage\":-1e300,\"collection_tutorial_progress\":1e300,"
                             "\"racing_pitstop_tutorial_progress\":\"1e999\","
                             "\"first_menu_click\":\"-1e300\"}"),
         false,
         [] {
             // Stage counts are clamped to the house, so 1e300 reads as 18 and -1e300 as 0, while
             // plain integers are clamped to the int limits. House 0 then counts as finished,
             // which makes house 1 the current one. The file is valid, so no copy is made.
             EXPECT_EQ(get_progress(0), 18);
             EXPECT_EQ(get_progress(1), 0);
             EXPECT_EQ(global.last_played_house, INT_MAX);
             EXPECT_EQ(global.last_played_stage, INT_MIN);
             EXPECT_EQ(global.collection_tutorial_progress, INT_MAX);
             EXPECT_EQ(global.cur_house, 1);
         }},
        {"wrong types in player.map", "player.map",
         protected_map_bytes("{\"0\":[18],\"1\":{\"a\":1},\"last_played_house\":[1],"
                             "\"collection_first_enter\":{\"x\":[]},\"first_menu_click\":null}"),
         false,
         [] {
             // Values of the wrong type don't make the file damaged; each one reads as its own
             // default. A null counts as stored, so first_menu_click becomes 0 and not the 1 that
             // a missing key would get.
             EXPECT_EQ(get_progress(0), 0);
             EXPECT_EQ(global.last_played_house, 0);
             EXPECT_EQ(global.collection_first_enter, "0");
             EXPECT_EQ(global.first_menu_click, 0);
         }},
        {"deep rateUs.map", "rateUs.map", deep, true,
         [] { EXPECT_EQ(global.rateus_on_parental_enter_cnt, 0); }},
        {"huge rateUs.map counts", "rateUs.map",
         protected_map_bytes("{\"rateus_on_parental_enter_cnt\":1e300,\"rateus_on_pause\":-1e300}"),
         false,
         [] {
             // The off flag is still derived after the clamping, so a huge count works like any
             // count that is high enough.
             EXPECT_EQ(global.rateus_on_parental_enter_cnt, INT_MAX);
             EXPECT_EQ(global.rateus_on_parental_enter_off, 1);
             EXPECT_EQ(global.rateus_on_pause, INT_MIN);
         }},
        {"deep collection.map", "collection.map", deep, true,
         [this] { EXPECT_EQ(read_map("collection.map")["serial"], 0); }},
        // A serial count that would walk two billion entries, and one below zero.
        {"huge collection serial", "collection.map",
         protected_map_bytes("{\"serial\":1e300,\"g138_excavator\":1,\"excavator\":0,"
                             "\"1\":\"g138_excavator\",\"2\":\"truck1\"}"),
         false,
         [this] {
             // The item stored as g138_excavator is renamed to excavator: its 1 replaces the 0
             // under the new name, and entry 1 now holds the new name too.
             const json map = read_map("collection.map");
             EXPECT_EQ(map["excavator"], 1);
             EXPECT_EQ(map["1"], "excavator");
             EXPECT_EQ(map["serial"], 1e300);  // kept as stored
         }},
        {"negative collection serial", "collection.map",
         protected_map_bytes("{\"serial\":-1e300,\"g138_excavator\":1,\"excavator\":0}"), false,
         [this] { EXPECT_EQ(read_map("collection.map")["excavator"], 1); }},
        {"garbage loaded_pack.map", "loaded_pack.map", "\xff\xfe\x00garbage", true,
         [this] { EXPECT_EQ(read_map("loaded_pack.map")["voice_en"], 1); }},
        {"garbage around settings", "settings.ini",
         std::string(garbled_settings, sizeof garbled_settings - 1), true,
         [this] {
             // The file counts as damaged and is copied, but the lines that can be read are still
             // used, and the quotes around the values are dropped.
             EXPECT_EQ(global.current_mod, "ru");
             EXPECT_EQ(global.rated, 1);
             // 1e300 is clamped to INT_MAX, and counting this run must not push it over the limit.
             EXPECT_EQ(global.runCount, INT_MAX);
             EXPECT_EQ(settings().read_string("main", "lang", ""), "ru");
             EXPECT_EQ(settings().read_string("rate", "rated", ""), "1");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_text(save_file(c.file), c.bytes);
        start_game();
        // A few steps with the loaded values, so that one which only does harm while the game runs
        // shows up here too.
        step(5);
        // These two are the same as on a clean install, which shows that start-up ran to its end
        // whatever the file held.
        EXPECT_EQ(global.buildings_cnt, 9);
        EXPECT_EQ(global.transport_list.size(), 36u);
        if (c.kept_aside) {
            // The copy is compared byte for byte, so it must be made before anything is saved over
            // the file. The rows that are merely odd have no copy.
            EXPECT_EQ(files::read_file(save_file(std::string(c.file) + ".corrupt")), c.bytes);
        } else {
            EXPECT_FALSE(std::filesystem::exists(save_file(std::string(c.file) + ".corrupt")));
        }
        c.check();
        game.reset();
        // The whole folder goes, because a .corrupt file left behind would push the next copy to a
        // numbered name.
        std::filesystem::remove_all(save_dir());
    }
}

TEST_F(StartupTest, ADamagedFileThatCannotBeKeptAsideIsNeverWrittenOver) {
    for (const char* name : {"player.map", "collection.map", "loaded_pack.map"}) {
        write_text(save_file(name), "damaged");
        // Each name a copy could get is taken, so start-up has nowhere to put the damaged files.
        for (int n = 0; n < files::max_kept_copies; ++n) {
            write_text(files::kept_copy_name(save_file(name), n), "an older copy");
        }
    }
    start_game();
    EXPECT_TRUE(logged("Player progress corrupted!"));
    set_progress(0, 3);  // played on in memory
    EXPECT_EQ(get_progress(0), 3);
    // The save is refused while no copy of the damaged file exists, since it would destroy the
    // only one. Progress above is played on in memory in the same way.
    EXPECT_FALSE(save_loaded_pack());
    for (const char* name : {"player.map", "collection.map", "loaded_pack.map"}) {
        EXPECT_EQ(files::read_file(save_file(name)), "damaged") << name;
    }

    // The next start, with room to keep the file, keeps it and saves again.
    game.reset();
    // Frees a single name, so the copy can only land there. The 7 has to stay below
    // files::max_kept_copies.
    std::filesystem::remove(files::kept_copy_name(save_file("player.map"), 7));
    start_game();
    EXPECT_EQ(files::read_file(files::kept_copy_name(save_file("player.map"), 7)), "damaged");
    // The same call that left the file alone before now writes it, because the damaged bytes have
    // been kept.
    set_progress(0, 3);
    EXPECT_EQ(read_map("player.map")["0"], 3);
}

TEST_F(StartupTest, StaleTemporaryFilesAreRemovedAtStart) {
    // Has the form of a temporary file whose save stopped before the rename. The clean-up must
    // pick out the .tmp. names only, since the kept copy also starts with player.map.
    write_text(save_file("player.map.tmp.999999999.4"), "half a save");
    write_text(save_file("player.map.corrupt"), "kept");
    start_game();
    EXPECT_FALSE(std::filesystem::exists(save_file("player.map.tmp.999999999.4")));
    EXPECT_TRUE(std::filesystem::exists(save_file("player.map.corrupt")));
}

TEST_F(StartupTest, HouseOrderRebuilds) {
    start_game();
    // The tutorial puts house 13 in front of the nine others, with its own position at the head of
    // both position lists, so the count becomes 10.
    global.is_tutorial_on = 1;
    houses_lists_creation_func();
    EXPECT_EQ(global.buildings_cnt, 10);
    EXPECT_EQ(global.buildings_order_list.front(), 13);
    EXPECT_EQ(global.pos_x_list.front(), 176);
    EXPECT_EQ(global.pos_y_list.front(), 244);

    struct Case {
        int group;
        std::vector<int> order;
    };
    // Groups 1 to 3 order the same eight houses differently and leave out house 8. The last row
    // brings back the usual order of nine.
    const Case cases[] = {
        {1, {0, 1, 2, 4, 3, 6, 5, 7}},
        {2, {4, 2, 1, 3, 6, 5, 7, 0}},
        {3, {2, 6, 1, 3, 4, 5, 0, 7}},
        {4, {0, 1, 2, 4, 3, 6, 5, 7, 8}},
    };
    global.is_tutorial_on = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        // On for groups 1 to 3 and off for the last row, so that row shows the usual order
        // returning once the switch is off.
        global.ab_test_menu = c.group <= 3;
        global.ab_test_menu_group = c.group;
        // A value other than -1, so that the check below can see the rebuild reset it.
        global.events_numb = 1;
        houses_lists_creation_func();
        EXPECT_EQ(global.buildings_order_list, c.order);
        EXPECT_EQ(global.buildings_cnt, static_cast<int>(c.order.size()));
        // Only a lower bound, because this list is indexed by house id and may be longer than the
        // order.
        EXPECT_GE(global.include_build.size(), c.order.size());
        EXPECT_EQ(global.events_numb, -1);
        EXPECT_EQ(global.events_name, -1);
    }
}

TEST_F(StartupTest, AbGroupIsReadAfterTheFirstBuild) {
    write_settings("[ab_test_menu]\ngroup=2\n[main]\nlang=en\n");
    start_game();
    EXPECT_EQ(global.ab_test_menu_group, 2);
    // Group 2 has eight houses, so nine shows that the list was built before the group was read.
    // Only a later rebuild, as in HouseOrderRebuilds, puts a group's order in place.
    EXPECT_EQ(global.buildings_cnt, 9);  // the first build never applies a group
}

TEST_F(StartupTest, SkippableTutorialReportsItsSkip) {
    start_game();
    // Both flags are set after start-up, so it is the rebuild below that sends the events.
    global.is_tutorial_skippable = 1;
    global.first_tutor = 1;
    houses_lists_creation_func();
    // On the first run the event goes out under both of its names.
    json params = {{"tutorial", "skip_tutorial"}};
    auto events = analytics();
    // The size is asserted first, because size() - 2 is unsigned and would wrap round with fewer
    // than two events.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2],
              (json{{"event", "first_step_1session"}, {"params", params}}));
    EXPECT_EQ(events.back(), (json{{"event", "first_step_all_sessions"}, {"params", params}}));
}

}  // namespace
}  // namespace wy::game::test
