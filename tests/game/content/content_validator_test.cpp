/*
 * Tests the rules that hold between rows and files of the content tables, beyond what a single
 * JSON file can show. The compiled-in tables must pass with no problem reported; then copies of
 * them are each damaged in one way, and the validator must report the expected row and message. A
 * last test covers the reading of animation names as numbered action and idle steps, and the
 * search for actions that have no rest after them.
 */
#include "game/content/content_validator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace wy::game {
namespace {

// Puts one problem on each line as file, row key and message, so that a failed test shows what the
// validator reported. No problems give an empty text.
std::string describe(const std::vector<ContentProblem>& problems) {
    std::string text;
    for (const ContentProblem& p : problems) {
        text += p.row.file + ": " + p.row.key + ": " + p.message + "\n";
    }
    return text;
}

TEST(ContentValidator, CompiledInTablesKeepEveryRule) {
    const std::vector<ContentProblem> problems = validate_content();
    EXPECT_TRUE(problems.empty()) << describe(problems);
}

// The art has given every row it decides; a row marked again would be listed.
TEST(ContentValidator, NoRowIsLeftProvisional) {
    // The rows are gathered first so that a failure lists them by file and key rather than just
    // saying that the list isn't empty.
    std::string rows;
    for (const ContentRowRef& row : content_provisional_rows()) {
        rows += row.file + ": " + row.key + "\n";
    }
    EXPECT_TRUE(content_provisional_rows().empty()) << rows;
    // The mark goes on a copy, because content_tables() hands out one shared object that the other
    // tests read too.
    ContentTables marked = content_tables();
    marked.repair_offsets[1].provisional = true;
    // The whole list is compared, so the marked row must be found and no other row may appear
    // beside it. This relies on the compiled-in tables having no provisional row, as checked
    // above.
    EXPECT_EQ(content_provisional_rows(marked),
              (std::vector<ContentRowRef>{{"repair_offsets.json", marked.repair_offsets[1].key}}));
}

// Finds the scene to damage. The result is dereferenced without a check, so the house and stage
// must exist in the table; a case that uses a pair without a scene has undefined behaviour instead
// of a clean failure. The reference points into the given tables and becomes invalid when their
// scenes are erased or added to.
Scene& scene_of(ContentTables& t, int house, int stage) {
    return *std::ranges::find_if(
        t.scenes, [&](const Scene& s) { return s.house == house && s.stage == stage; });
}

// Compares only the first transport of each layout. A layout shared by several transports is
// therefore found under its first name and not under the others, and a name that isn't first
// anywhere must not be passed.
PuzzleLayout& layout_of(ContentTables& t, const std::string& transport) {
    return *std::ranges::find_if(
        t.layouts, [&](const PuzzleLayout& l) { return l.transports.front() == transport; });
}

// Each case makes one change that breaks a rule and names the row that must be blamed. Where a
// neighbouring rule could also apply, the values are picked to stay inside that one, so a new case
// should be checked against the existing rules in the same way.
TEST(ContentValidator, CatchesBrokenRules) {
    const struct {
        // Names the case in the failure text and has no part in the check.
        std::string rule;
        // Gets the case's own copy of the tables and may change it freely.
        std::function<void(ContentTables&)> mutate;
        // The file and key must both match exactly. The key's form depends on the file, for
        // example "house 3 stage 5" for a scene and "logger" for a transport.
        ContentRowRef row;
        std::string message;
    } cases[] = {
        {"stage with an unknown transport",
         [](ContentTables& t) { t.houses[0].transports[0] = "loger"; },
         {"stages.json", "house 0"},
         "transport 'loger' has no row"},
        {"transport without a layout",
         [](ContentTables& t) {
             // Removes the layout but leaves the transport, so the problem is reported against
             // transports.json, where the row that lacks its layout stands.
             std::erase_if(t.layouts, [](auto& l) { return l.transports[0] == "logger"; });
         },
         {"transports.json", "logger"},
         "no puzzle layout"},
        {"puzzle rows off their part indexes",
         [](ContentTables& t) { layout_of(t, "logger").rows[0].part_index = 7; },
         {"puzzles.json", "logger"},
         "rows do not follow the part indexes"},
        {"puzzle depth steps off their range",
         [](ContentTables& t) {
             // All rows get step 2, so the steps in use shrink to the single value 2 and no longer
             // reach from 1 to 4.
             for (PuzzleRow& r : layout_of(t, "hydro_hammer").rows) r.depth_step = 2;
         },
         {"puzzles.json", "hydro_hammer"},
         "depth steps do not span 1-4"},
        {"stage without a scene",
         [](ContentTables& t) {
             // The house still has its stage 5, so the key names a scene that should exist rather
             // than a row that does.
             std::erase_if(t.scenes, [](auto& s) { return s.house == 3 && s.stage == 5; });
         },
         {"scenes.json", "house 3 stage 5"},
         "no scene"},
        {"scene with two control rows",
         [](ContentTables& t) {
             // The scene already has its control row, so setting ct here gives it a second one.
             // Setting st as well keeps the new row staged, which leaves the number of control
             // rows as the rule to break.
             SceneRow& row = scene_of(t, 0, 1).layers[1].row;
             row.ct = 1;
             row.st = 1;
         },
         {"scenes.json", "house 0 stage 1"},
         "not one control row"},
        {"control row not staged",
         [](ContentTables& t) { scene_of(t, 7, 2).layers[1].row.st.reset(); },
         {"scenes.json", "house 7 stage 2 row 1"},
         "control row is not staged"},
        {"picture row with keys",
         [](ContentTables& t) { scene_of(t, 0, 0).layers[0].row.l = 1; },
         {"scenes.json", "house 0 stage 0 row 0"},
         "picture row has keys beside 's'"},
        {"sprite named twice",
         [](ContentTables& t) { scene_of(t, 0, 0).layers[1].row.s = "spr_g4_bg1"; },
         {"scenes.json", "house 0 stage 0 row 1"},
         "sprite named twice"},
        {"build sound out of its run",
         [](ContentTables& t) { t.build_sounds[0].stages[17]["action_4"] = 151; },
         {"build_sounds.json", "house 0 stage 17"},
         "run does not continue"},
        {"idle key with an action's sound",
         [](ContentTables& t) { t.build_sounds[1].stages[0]["idle_1"] = 151; },
         {"build_sounds.json", "house 1 stage 0"},
         "an idle key shares an action's sound"},
        {"gap in the action keys",
         [](ContentTables& t) { t.build_sounds[1].stages[0].erase("action_2"); },
         {"build_sounds.json", "house 1 stage 0"},
         "keys are not action_N, idle_N"},
        {"narration shorter than the house",
         [](ContentTables& t) { t.narration[0].words.pop_back(); },
         {"voices.json", "house 0"},
         "word count differs from the stage count"},
        {"repair rows that should be equal",
         [](ContentTables& t) {
             // Moves one paint spot by a single unit while rust and ground stay as they are. These
             // three sets are equal for this key, so the smallest difference must be noticed.
             std::ranges::find(t.repair_offsets, "g87_move_tree", &RepairOffsets::key)
                 ->paint[0]
                 .dx += 1;
         },
         {"repair_offsets.json", "g87_move_tree"},
         "pictures should share their offsets"},
        {"repair spot out of range",
         [](ContentTables& t) { t.repair_offsets[0].rust[0].dy = 204; },
         {"repair_offsets.json", "g1-logger"},
         "offset out of range"},
        {"inconsistent measures",
         [](ContentTables& t) { t.anim_dims[0].row.dim.width += 1; },
         {"anim_dims.json", "g1-logger"},
         "measures are inconsistent"},
        {"measures beyond the surface",
         [](ContentTables& t) {
             // The right edge and the width grow by the same 200, so the two still agree. Changing
             // the width alone, as in the case before, would be reported as inconsistent measures
             // instead of a box that is too large.
             AnimDim& d = t.anim_dims[0].row.dim;
             d.bb_right += 200;
             d.width += 200;
         },
         {"anim_dims.json", "g1-logger"},
         "box does not fit the measuring surface"},
        {"engine sound shared by two machines",
         [](ContentTables& t) { t.transports[1].engine_sound = t.transports[0].engine_sound; },
         {"transports.json", "hydro_hammer"},
         "shares its engine sound with 'logger'"},
        {"short name without a long name",
         [](ContentTables& t) { t.transports[2].long_name.reset(); },
         {"transports.json", "bulldozer"},
         "no long name"},
        {"long name of another form",
         [](ContentTables& t) { t.transports[2].long_name = "bulldozer_3"; },
         {"transports.json", "bulldozer"},
         "long name is not g<number>_<word>"},
        {"long name used twice",
         [](ContentTables& t) { t.transports[2].long_name = t.transports[0].long_name; },
         {"transports.json", "bulldozer"},
         "long name used twice"},
        {"long name that is another machine",
         [](ContentTables& t) { t.transports[2].long_name = "g55_paver"; },
         {"transports.json", "bulldozer"},
         "long name is another machine's name"},
        {"numbered name with a long name",
         [](ContentTables& t) {
             // The row is looked up by name and not by position, and the name must exist because
             // the result of the search is used unchecked.
             std::ranges::find(t.transports, "g58_pickup", &TransportRow::name)->long_name =
                 "g58_pickup_truck";
         },
         {"transports.json", "g58_pickup"},
         "a numbered name has a long name"},
        {"stage counts out of range",
         [](ContentTables& t) {
             // Of the counts 2 and 4, the 2 lies below the range 3-9 while the 4 fits the range
             // 1-8, so one bad count is enough.
             t.stage_counts.push_back({1, 3, {2, 4}});
         },
         {"voices.json", "house 1 stage 3"},
         "counts outside 3-9 and 1-8"},
        {"stage counts beyond the house",
         [](ContentTables& t) {
             // The counts 3 and 1 are both in range, which leaves the stage number 18 as the
             // fault.
             t.stage_counts.push_back({0, 18, {3, 1}});
         },
         {"voices.json", "house 0 stage 18"},
         "counts of a stage the table does not cover"},
        {"stage counts of a house the table leaves out",
         [](ContentTables& t) {
             // Stage 0 with counts in range would be fine for a covered house, so here the house
             // itself is at fault. The message is the same as for a stage past the end.
             t.stage_counts.push_back({3, 0, {3, 1}});
         },
         {"voices.json", "house 3 stage 0"},
         "counts of a stage the table does not cover"},
        {"older row of no machine",
         [](ContentTables& t) { t.older_anim_dims.transports.push_back("truck_crane"); },
         {"anim_dims.json", "truck_crane"},
         "older row of no transport"},
        {"older fallback without a row",
         [](ContentTables& t) { t.older_anim_dims.fallback = "g55_paver"; },
         {"anim_dims.json", "g55_paver"},
         "fallback has no older row"},
    };
    for (const auto& c : cases) {
        // A new copy for each case keeps one case's damage out of the next and out of the shared
        // tables.
        ContentTables tables = content_tables();
        c.mutate(tables);
        const std::vector<ContentProblem> problems = validate_content(tables);
        // One change may break several rules at once, so the expected problem only has to be among
        // those reported. Extra problems don't fail the case.
        const bool found = std::ranges::any_of(problems, [&](const ContentProblem& p) {
            return p.row == c.row && p.message.starts_with(c.message);
        });
        EXPECT_TRUE(found) << c.rule << "; reported:\n" << describe(problems);
    }
}

// How a staged layer's animation names read as building steps, and where a control layer's art
// leaves the child nowhere to tap.
TEST(LayerSteps, NamesReadAsStepsAndMissingRestsAreFound) {
    struct Case {
        std::vector<std::string> names;
        std::string prefix;
        std::vector<int> actions, idles;
        int max_action, max_idle;
        // The action numbers after which a rest is missing. The highest action is not counted:
        // actions 1 to 5 with rests 2 and 4 give 1 and 3, but not 5.
        std::vector<int> without_rest;
    };
    // The maxima are the highest numbers found, or 0 when no name carries a step, as in the last
    // case, where "idle" has no number and "walk_1" is neither an action nor an idle.
    const Case cases[] = {
        {{"action_1", "idle_1", "action_2", "idle_2", "action_3"}, "", {1, 2, 3}, {1, 2}, 3, 2, {}},
        // Digits of the prefix never count; names of other prefixes are skipped.
        {{"T2_4_action_1", "T2_4_idle_1", "T2_4_action_2", "action_7", "T3_action_5"},
         "T2_4_",
         {1, 2},
         {1},
         2,
         1,
         {}},
        // Numbers above 31 are outside the 32 steps and ignored.
        {{"action_1", "idle_1", "action_32", "idle_99", "action_123456789012"},
         "",
         {1},
         {1},
         1,
         1,
         {}},
        // A control layer without a rest after its first or second step.
        {{"action_1", "action_2", "idle_2", "action_3", "action_4", "idle_4", "action_5"},
         "",
         {1, 2, 3, 4, 5},
         {2, 4},
         5,
         4,
         {1, 3}},
        {{"setup", "idle", "walk_1"}, "", {}, {}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        const LayerSteps steps = layer_steps(c.names, c.prefix);
        std::vector<int> actions, idles;
        // The flags are turned back into lists of numbers in rising order, so the expected lists
        // must be sorted too. The loop includes max_layer_step itself and starts at 0, so a
        // wrongly set step 0 would show up.
        for (int n = 0; n <= max_layer_step; ++n) {
            if (steps.actions[static_cast<std::size_t>(n)]) actions.push_back(n);
            if (steps.idles[static_cast<std::size_t>(n)]) idles.push_back(n);
        }
        // Uses the first name as a label, so a case needs at least one name.
        const std::string what = c.names.front() + " with prefix '" + c.prefix + "'";
        EXPECT_EQ(actions, c.actions) << what;
        EXPECT_EQ(idles, c.idles) << what;
        EXPECT_EQ(steps.max_action, c.max_action) << what;
        EXPECT_EQ(steps.max_idle, c.max_idle) << what;
        EXPECT_EQ(actions_without_rest(steps), c.without_rest) << what;
    }
}

}  // namespace
}  // namespace wy::game
