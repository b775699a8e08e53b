/*
 * Pins the building scenes of each house, both as row text and as decoded rows, along with the
 * sprite files those rows lead to. A scene is looked up by house and stage as a list of
 * single-quoted object texts; decode_scene_row turns one text into fields, and mov_sprite turns
 * its sprite name and house into a file, an optional pack and an optional offset. Some tests ask
 * the lookups with fixed cases, others walk content_tables() so that a rule is checked on each
 * stored row. The tests share only these read-only tables, so they can run in any order.
 */
#include "game/content/build_scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/content/content_tables.h"
#include "game/content/scene_row.h"

namespace wy::game {
namespace {

// Each list holds one row count per stage, so its length is also the number of stages checked for
// that house. House 12 has five stages of 3, 3, 3, 4 and 3 rows, for example.
TEST(BuildScenes, RowCountsPerStage) {
    const std::map<int, std::vector<int>> counts = {
        {0, {3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 6}},
        {1, {3, 4, 5, 5, 5, 5, 5, 5, 5, 4, 4, 4, 5, 5}},
        {2, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 6}},
        {3, {7, 6, 6, 5, 6, 6, 5, 7, 7, 7, 7, 8}},
        {4, {3, 3, 6, 5, 5, 7, 3}},
        {5, {3, 3, 3, 3, 4, 4, 3, 5, 6, 7, 9, 9, 6}},
        {6, {5, 5, 4, 5, 5, 6, 5, 6}},
        {7, {3, 3, 2, 2, 2, 2, 4, 3, 3, 4, 3, 3, 4}},
        {12, {3, 3, 3, 4, 3}},
        {13, {5, 5, 5}},
        {14, {4, 5, 6}},
    };
    for (const auto& [house, rows] : counts) {
        for (int stage = 0; stage < static_cast<int>(rows.size()); ++stage) {
            EXPECT_EQ(get_build_movie(house, stage).size(), static_cast<std::size_t>(rows[stage]))
                << "house " << house << " stage " << stage;
        }
    }
    // The totals catch a scene or row added outside the counts above. Those lists name 110 stages,
    // but house 13 stores one scene for its three, which leaves 108 scenes; counting its 5 rows
    // once gives 468 rows.
    std::size_t total = 0;
    for (const Scene& scene : content_tables().scenes) total += scene.layers.size();
    EXPECT_EQ(content_tables().scenes.size(), 108u);
    EXPECT_EQ(total, 468u);
}

TEST(BuildScenes, ScenesGivenInFull) {
    // Whole texts are compared, so key order and quoting matter as well as the values. Row order
    // matters too: the background comes first in these scenes and the row with 'ct' last.
    EXPECT_EQ(get_build_movie(0, 0),
              (std::vector<std::string>{"{'s':'spr_g4_bg1'}", "{'s':'spr_g4_bg0','l':1}",
                                        "{'s':'spr_g4_tr1','t':1,'st':1,'ct':1}"}));
    EXPECT_EQ(get_build_movie(7, 2),
              (std::vector<std::string>{"{'s':'hospital_stage_3_to6_bg'}",
                                        "{'s':'hospital_s3','st':1,'ct':1}"}));
    const std::vector<std::string> forge = get_build_movie(5, 10);
    // A fatal check, because front() and back() below need a list that is not empty.
    ASSERT_EQ(forge.size(), 9u);
    EXPECT_EQ(forge.front(), "{'s':'forge_back'}");
    EXPECT_EQ(forge.back(), "{'s':'forge_g55_paver','st':1,'ct':1}");
    EXPECT_EQ(get_build_movie(1, 3).back(), "{'s':'spr_g4_pl4','st':1,'ct':1,'t':1}");
    EXPECT_EQ(get_build_movie(0, 6)[2], "{'s':'spr_g4_h7','st':1,'ct':0}");
}

// The tutorial house ignores the stage number: stage 40 gives the same scene as stage 0, where
// other houses return an empty list past their last stage.
TEST(BuildScenes, TutorialHasOneSceneForEveryStage) {
    const std::vector<std::string> scene = get_build_movie(13, 0);
    ASSERT_EQ(scene.size(), 5u);
    EXPECT_EQ(scene[1], "{'s':'tutorial_tutour_lvl_00','st':1,'ct':1}");
    EXPECT_EQ(get_build_movie(13, 2), scene);
    EXPECT_EQ(get_build_movie(13, 40), scene);
}

// An unknown house or stage gives an empty list, not an error. House 0 has stages 0 to 17 and
// house 5 has 0 to 12, so 18 and 13 are the first numbers past the end.
TEST(BuildScenes, NoSceneOutsideTheStages) {
    EXPECT_TRUE(get_build_movie(8, 0).empty());
    EXPECT_TRUE(get_build_movie(0, 18).empty());
    EXPECT_TRUE(get_build_movie(5, 13).empty());
    EXPECT_TRUE(get_build_movie(0, -1).empty());
    EXPECT_TRUE(get_build_movie(100, 0).empty());
}

// The rule runs one way only: a row with 't' must also have 'ct' at 1, but a row with 'ct' need
// not have 't', as the hospital row 'hospital_s3' shows.
TEST(BuildScenes, TriggersOnlyOnTheControlRowsOfTheFirstTwoHouses) {
    int triggers = 0;
    for (const Scene& scene : content_tables().scenes) {
        for (const SceneLayer& layer : scene.layers) {
            if (!layer.row.t) continue;
            ++triggers;
            EXPECT_TRUE(scene.house == 0 || scene.house == 1) << layer.text;
            EXPECT_EQ(layer.row.ct, 1) << layer.text;
        }
    }
    // The exact count keeps the loop from passing when no row decodes with a trigger at all.
    EXPECT_EQ(triggers, 32);
}

TEST(BuildScenes, PackHousesLoadTheirScenesFromTheirPacks) {
    // Houses listed here must load every scene sprite from exactly this pack. The hospital's pack
    // is named plain "hospital", without the "pack_" prefix of the others.
    const std::map<int, std::string> packs = {
        {3, "pack_water_mill"}, {5, "pack_forge"}, {6, "pack_fountain"}, {7, "hospital"}};
    for (const Scene& scene : content_tables().scenes) {
        const auto pack = packs.find(scene.house);
        for (const SceneLayer& layer : scene.layers) {
            const std::optional<std::string> loaded_from =
                mov_sprite(layer.row.s, scene.house).pack;
            if (pack != packs.end()) {
                EXPECT_EQ(loaded_from, pack->second) << layer.text;
            } else {
                // Both answers are accepted because one house can mix them: in house 12,
                // newyear_bg4 has no pack while newyear_s2 has "default".
                EXPECT_TRUE(!loaded_from || *loaded_from == "default") << layer.text;
            }
        }
    }
}

// Strict JSON refuses both the single quotes and a comma before the closing brace, yet the stored
// rows contain them, so the decoder has to accept both.
TEST(BuildScenes, RowsWithATrailingCommaDecode) {
    const struct {
        int stage;
        std::string sprite;
    } cases[] = {{5, "smbridge_S6_home"}, {6, "smbridge_s7_bg"}};
    for (const auto& c : cases) {
        const std::string text = "{'s':'" + c.sprite + "','st':1,}";
        const std::vector<std::string> scene = get_build_movie(4, c.stage);
        // Finding the text in the real scene first ties the case to stored data. If the table's
        // row changes, this fails instead of the test going on with a text that nothing uses.
        ASSERT_NE(std::ranges::find(scene, text), scene.end()) << text;
        const SceneRow row = decode_scene_row(text);
        EXPECT_EQ(row.s, c.sprite);
        EXPECT_EQ(row.st, 1);
        EXPECT_FALSE(row.ct);
    }
}

// Zeros are given on purpose for 'l' and 'c', and 'x' is negative with a fraction, so a decoder
// that keeps only positive or whole numbers fails.
TEST(SceneRows, DecodesEveryKey) {
    const SceneRow row = decode_scene_row(
        "{'s':'spr_g4_pool','l':0,'t':1,'ct':1,'st':1,'pre':'T2_4_','a':'idle_1','c':0,'x':-2.5,"
        "'y':3,'f':1}");
    EXPECT_EQ(row.s, "spr_g4_pool");
    EXPECT_EQ(row.l, 0);
    EXPECT_EQ(row.t, 1);
    EXPECT_EQ(row.ct, 1);
    EXPECT_EQ(row.st, 1);
    EXPECT_EQ(row.pre, "T2_4_");
    EXPECT_EQ(row.a, "idle_1");
    EXPECT_EQ(row.c, 0);
    EXPECT_EQ(row.x, -2.5);
    EXPECT_EQ(row.y, 3);
    EXPECT_EQ(row.f, 1);
    // Only 's' is required. The keys left out must read as unset, which scene code can then test
    // for directly.
    const SceneRow bare = decode_scene_row("{'s':'forge_back'}");
    EXPECT_FALSE(bare.l || bare.t || bare.ct || bare.st || bare.pre || bare.a || bare.c);
}

// Each row breaks one rule, and the message must name the key at fault. Flags take the number 0 or
// 1 only, so 2 and the text '1' both fail, and an unknown key is refused so that a misspelled one
// cannot be dropped silently.
TEST(SceneRows, RejectsMalformedRows) {
    const struct {
        std::string text;
        std::string fault;
    } cases[] = {
        {"'s':'a'", "not an object"},
        {"['s']", "not an object"},
        {"{'l':1}", "key 's': missing"},
        {"{'s':3}", "key 's': expected a text"},
        {"{'s':'a','st':2}", "key 'st': expected 0 or 1"},
        {"{'s':'a','ct':'1'}", "key 'ct': expected 0 or 1"},
        {"{'s':'a','x':'left'}", "key 'x': expected a number"},
        {"{'s':'a','pre':1}", "key 'pre': expected a text"},
        {"{'s':'a','loop':1}", "key 'loop': unknown key"},
    };
    for (const auto& c : cases) {
        try {
            decode_scene_row(c.text);
            // Reached only when the decoder did not throw. An exception of another type is not
            // caught below and fails the test as well.
            ADD_FAILURE() << c.text << " decoded";
        } catch (const std::invalid_argument& e) {
            // Looks for the fault as a part of the message, so the decoder may add more context
            // around it.
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos)
                << c.text << ": " << e.what();
        }
    }
}

// The descriptor is a fragment meant to be joined with others, hence the comma after its closing
// brace. "yo" and "pack" are written only when the sprite has them.
TEST(SceneSprites, LoadDescriptorText) {
    EXPECT_EQ(getMovSpr("spr_g4_tr18", 0),
              R"({"name":"spr_g4_tr18","file":"g4_building/spr_g4_tr18.json"},)");
    EXPECT_EQ(getMovSpr("spr_g4_bg3_tl", 1),
              R"({"name":"spr_g4_bg3_tl","file":"g4_building/pool/razrez-bg.png","yo":-82},)");
    EXPECT_EQ(
        getMovSpr("hospital_g87_1", 7),
        R"({"name":"hospital_g87_1","file":"g4_building/hospital/g87_1.json","pack":"hospital"},)");
}

// Many names follow their house's pattern: forge_s3_g3_bulldozer loses "forge_" and becomes
// s3_g3_bulldozer.json in the forge folder. Others are exceptions that no pattern gives, such as
// forge_back_1 with fon_2.png or spr_g4_pl14_2 with g18-truck.json, so a change to a rule must
// leave these intact.
TEST(SceneSprites, FilesAndPacksByRule) {
    const struct {
        std::string name;
        int house;
        std::string file;
        std::optional<std::string> pack;
    } cases[] = {
        {"spr_g4_pl13", 1, "g4_building/pool/T2_13.json", std::nullopt},
        {"spr_g4_pl4", 1, "g4_building/pool/T2_4.json", std::nullopt},
        {"spr_g4_pl_grass", 1, "g4_building/pool/grass_1.json", std::nullopt},
        {"spr_g4_pl14_2", 1, "g4_building/pool/g18-truck.json", std::nullopt},
        {"spr_g4_bg2", 0, "g4_building/spr_g4_bg2_0.png", std::nullopt},
        {"T3_7", 2, "g4_building/new_home/T3_7.json", std::nullopt},
        {"home_3", 2, "g4_building/new_home/home_3.json", std::nullopt},
        {"home3_bg1", 2, "g4_building/new_home/home3_bg1.png", std::nullopt},
        {"grass", 2, "g4_building/new_home/grass.json", std::nullopt},
        {"wtrmill_back", 3, "g4_building/water_mill/spr_mill_bg_0.png", "pack_water_mill"},
        {"wtrmill_s9_gml55_paver", 3, "g4_building/water_mill/s9_gml55_paver.json",
         "pack_water_mill"},
        {"smbridge_S1_g4_excavator", 4, "g4_building/small_bridge/S1_g4_excavator.json",
         std::nullopt},
        {"smbridge_back", 4, "g4_building/small_bridge/FON_sd.png", std::nullopt},
        {"forge_s3_g3_bulldozer", 5, "g4_building/forge/s3_g3_bulldozer.json", "pack_forge"},
        {"forge_back_1", 5, "g4_building/forge/fon_2.png", "pack_forge"},
        {"fountain_g85_water_carrier", 6, "g4_building/fountain/g85_water_carrier.json",
         "pack_fountain"},
        {"hospital_stage_3_to6_bg", 7, "g4_building/hospital/hos_stage_3_to6_bg.png", "hospital"},
        {"hospital_stage_8_bg", 7, "g4_building/hospital/stage8_bg.png", "hospital"},
        {"newyear_bg4", 12, "g4_building/new_year/bg4.png", std::nullopt},
        {"newyear_s2", 12, "g4_building/new_year/s2.json", "default"},
        {"tutorial_bg", 13, "g4_building/tutorial/bg.png", "default"},
        {"earth_day_stage_2", 14, "g4_building/earth_day/stage_2.png", "default"},
    };
    for (const auto& c : cases) {
        const MovSprite sprite = mov_sprite(c.name, c.house);
        EXPECT_EQ(sprite.name, c.name);
        EXPECT_EQ(sprite.file, c.file) << c.name;
        EXPECT_EQ(sprite.pack, c.pack) << c.name;
        // None of these sprites has a vertical offset; the case with one, -82, is in
        // LoadDescriptorText.
        EXPECT_EQ(sprite.yo, std::nullopt) << c.name;
    }
}

// The forge's own function returns rows without the outer braces, and get_build_movie adds them.
// The loop runs one stage past each end, -1 and 13, where both must be empty.
TEST(BuildScenes, ForgeScenesWithoutBraces) {
    for (int stage = -1; stage <= 13; ++stage) {
        const std::vector<std::string> rows = __forge_build_movie(stage);
        const std::vector<std::string> wrapped = get_build_movie(5, stage);
        // Fatal because the loop below indexes the wrapped rows by the size of the plain ones.
        ASSERT_EQ(rows.size(), wrapped.size()) << "stage " << stage;
        EXPECT_EQ(rows.empty(), stage < 0 || stage > 12) << "stage " << stage;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ("{" + rows[i] + "}", wrapped[i]) << "stage " << stage << " row " << i;
        }
    }
    EXPECT_EQ(__forge_build_movie(10).front(), "'s':'forge_back'");
    EXPECT_EQ(__forge_build_movie(10).back(), "'s':'forge_g55_paver','st':1,'ct':1");
}

}  // namespace
}  // namespace wy::game
