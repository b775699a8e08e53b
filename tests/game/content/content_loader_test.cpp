/*
 * Tests the loading of the content tables from JSON texts. The compiled-in files must load into
 * one shared set of tables, and a set with one file swapped or removed must be refused with an
 * error that names the file and the path to the fault. The loader asks a callback for each text by
 * name, and load_error uses that callback to slip in the replacement and hands back the text of
 * the ContentError.
 */
#include <gtest/gtest.h>

#include "game/content/content_tables.h"

namespace wy::game {
namespace {

// Loads the compiled-in files with one of them replaced (or removed, for no text).
std::string load_error(const std::string& file, std::optional<std::string> text) {
    try {
        load_content_tables([&](std::string_view name) -> std::optional<std::string_view> {
            // Files other than the one under test keep their compiled-in text, so a case needs to
            // spell out a single file and the error can be traced to it.
            if (name != file) return embedded_content_file(name);
            if (!text) return std::nullopt;
            // The view points into the text parameter, which outlives the call to
            // load_content_tables, so the loader can read it without a copy.
            return std::string_view(*text);
        });
    } catch (const ContentError& e) {
        // Only ContentError is turned into a result. Another kind of exception leaves this
        // function and fails the test by itself.
        return e.what();
    }
    // An empty result means that the load succeeded. The expected errors below are not empty, so a
    // faulty text that loads anyway fails its case.
    return "";
}

TEST(ContentLoader, CompiledInTablesLoad) {
    const ContentTables& tables = content_tables();
    EXPECT_EQ(tables.houses.size(), 11u);
    // Comparing addresses shows that a second call hands out the same object instead of loading
    // the tables again.
    EXPECT_EQ(&tables, &content_tables());
}

// Paths count from zero: in the transports ["logger", 3] of the first house, the 3 is reported as
// houses[0].transports[1].
TEST(ContentLoader, FaultsNameTheFileAndTheField) {
    const struct {
        std::string file;
        // No value here stands for a file that is absent, which is reported differently from a
        // file whose text can't be parsed.
        std::optional<std::string> text;
        std::string error;
    } cases[] = {
        {"stages.json", std::nullopt, "stages.json: missing"},
        {"stages.json", "{\"houses\": [", "stages.json: not valid JSON"},
        {"stages.json",
         R"({"houses": [{"house": 0, "name": "red_house", "transports": ["logger", 3]}],
             "event_transports": [], "reverse_unlisted": []})",
         "stages.json: houses[0].transports[1]: expected a text"},
        {"stages.json", R"({"houses": [], "event_transports": []})",
         "stages.json: missing field 'reverse_unlisted'"},
        {"packs.json", R"({"houses": [{"house": 3, "pack_id": "pack_water_mill"}]})",
         "packs.json: houses[0]: missing field 'pack_name'"},
        {"puzzles.json",
         R"({"layouts": [{"transports": ["soger"], "part_indexes": [0], "depth_steps": [1, 1],
             "rows": [[0, 1, 2, 1]], "colour": 1}]})",
         "puzzles.json: layouts[0]: unknown field 'colour'"},
        {"puzzles.json",
         R"({"layouts": [{"transports": ["soger"], "part_indexes": [0], "depth_steps": [1, 1],
             "rows": [[0, 1, 2]]}]})",
         "puzzles.json: layouts[0].rows[0]: expected 4 entries, found 3"},
        {"scenes.json",
         R"({"scenes": [{"house": 0, "stage": 0, "rows": [{"row": "'s':'a','q':1"}]}]})",
         "scenes.json: scenes[0].rows[0].row: key 'q': unknown key"},
        {"scenes.json", R"({"scenes": [{"house": 0, "stage": 0, "rows": [{"row": "'s':'a"}]}]})",
         "scenes.json: scenes[0].rows[0].row: not an object"},
        {"scenes.json",
         R"({"scenes": [{"house": 13, "stage": 0, "all_stages": true, "rows": []}]})",
         "scenes.json: scenes[0]: needs either 'stage' or 'all_stages': true"},
        {"scene_sprites.json", R"({"rules": [{"file": "g4_building/{name}.json"}]})",
         "scene_sprites.json: rules[0]: needs either 'name' or 'prefix'"},
        {"build_sounds.json",
         R"({"tables": [{"house": 0, "stages": [{"action_1": 1.5}]}], "block_gaps": []})",
         "build_sounds.json: tables[0].stages[0].action_1: expected a whole number"},
        {"voices.json", R"({"narration": [], "narration_all_stages": [], "house_finished": []})",
         "voices.json: missing field 'house_name'"},
        {"repair_offsets.json",
         R"({"rows": [{"key": "g1-logger", "rust": [], "ground": [], "paint": []}]})",
         "repair_offsets.json: rows[0].rust: expected 5 entries, found 0"},
        {"repair_offsets.json",
         R"({"rows": [{"key": "k", "rust": [[0,0],[0,0],[0,0],[0,0],[0,0]],
             "ground": [[0,0],[0,0],[0,0],[0,0],[0,0]], "paint": [[0,0],[0,0],[0,0],[0,0],[0,0]],
             "same": "some"}]})",
         "repair_offsets.json: rows[0].same: expected \"all\" or \"ground_paint\""},
        {"anim_dims.json",
         R"({"rows": [{"keys": ["g1-logger"], "dims": [0, 0, 0, 0, 0, 0, 0, 0],
             "contour_scale": "x", "measured": true}]})",
         "anim_dims.json: rows[0].contour_scale: expected a number"},
        {"transports.json", R"({"transports": [{"name": "logger"}], "numbered_aliases": []})",
         "transports.json: transports[0]: missing field 'repair'"},
    };
    for (const auto& c : cases) {
        const std::string error = load_error(c.file, c.text);
        // Only the start is compared, so the loader may add detail after it, such as the place
        // where the JSON breaks off, without breaking the case.
        EXPECT_TRUE(error.starts_with(c.error))
            << "expected: " << c.error << "\n     got: " << error;
    }
}

}  // namespace
}  // namespace wy::game
