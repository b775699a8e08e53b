/*
 * Checks the content tables against each other and collects each broken rule as a data file, a row
 * key and a message, so an empty list means that no checked rule is broken. validate_content
 * builds a Validator around the tables, and its run() calls the checks in turn; they read the same
 * tables and add to one shared problem list, so none depends on another's result. The key helpers
 * at the top spell scene rows alike for the checks and for content_provisional_rows, which lists
 * the rows flagged as provisional. layer_steps and actions_without_rest stand apart from the
 * tables: the first turns animation names into step flags, the second reads those flags.
 */
#include "game/content/content_validator.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace wy::game {
namespace {

// Bounds of the puzzle offsets and the repair spots over every machine.
constexpr int puzzle_x_min = -301, puzzle_x_max = 294;
constexpr int puzzle_y_min = -165, puzzle_y_max = 205;
// Highest part index, inclusive. Counting from 0 this gives nine indexes, which agrees with the
// limit of 9 rows per layout in check_puzzles.
constexpr int puzzle_part_max = 8;
// Both ends are allowed values: a dx of 306 passes and 307 is reported.
constexpr int spot_dx_min = -303, spot_dx_max = 306;
constexpr int spot_dy_min = -170, spot_dy_max = 203;
// A pose is measured on a 1024 x 1024 surface around its origin.
constexpr int measure_half = 512;

std::string scene_key(const Scene& scene) {
    std::string key = "house " + std::to_string(scene.house);
    // Tests whether a stage is present, not its value, so stage 0 still gives "house 3 stage 0"
    // while a scene for the whole house gives "house 3".
    return scene.stage ? key + " stage " + std::to_string(*scene.stage) : key;
}

// Rows count from 0 in the order of scene.layers, so inserting a layer changes the keys of the
// layers after it.
std::string layer_key(const Scene& scene, std::size_t layer) {
    return scene_key(scene) + " row " + std::to_string(layer);
}

// "g" followed by a number and an underscore, the form of the longer machine names.
bool has_number_prefix(std::string_view name) {
    if (!name.starts_with('g')) return false;
    // Starts at 1 to step over the 'g'. For "g12_crane" the loop stops at 3, where the underscore
    // is; for "g_crane" it stays at 1 and the name is refused.
    std::size_t digits = 1;
    // The cast is needed because isdigit is undefined for negative char values, which bytes
    // outside ASCII can have.
    while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits]))) {
        ++digits;
    }
    // The size test must come before the index: "g12" ends with its digits and has no character
    // left to compare.
    return digits > 1 && digits < name.size() && name[digits] == '_';
}

// A longer machine name: the number prefix and a lower-case word.
bool is_long_name(std::string_view name) {
    // Must come first: it guarantees that an underscore exists, so the find below gives a real
    // position and the word starts right after the number.
    if (!has_number_prefix(name)) return false;
    const std::string_view word = name.substr(name.find('_') + 1);
    // Digits and further underscores are allowed in the word too, so "g7_big_crane2" passes, while
    // "g7_Crane" and "g7_" do not.
    return !word.empty() && std::ranges::all_of(word, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Gives the same text as scene_key for a scene with a stage, so problems about one stage carry the
// same key whether or not a Scene is at hand.
std::string stage_key(int house, int stage) {
    return "house " + std::to_string(house) + " stage " + std::to_string(stage);
}

// One pass over one set of tables. The checks return nothing and report through problem(); most go
// on after a fault, so a single bad row can give several problems.
class Validator {
public:
    explicit Validator(const ContentTables& t) : t_(t) {}

    std::vector<ContentProblem> run() {
        // The order of the calls decides only the order of the problems in the result.
        check_stages();
        check_transports();
        check_long_names();
        check_packs();
        check_puzzles();
        check_scenes();
        check_scene_sprite_rules();
        check_build_sounds();
        check_voices();
        check_stage_params();
        check_repair_offsets();
        check_anim_dims();
        check_older_anim_dims();
        // A member is not moved out by a plain return, so the move avoids copying the list. It
        // also leaves problems_ unspecified, which makes run() good for one call per Validator.
        return std::move(problems_);
    }

private:
    void problem(std::string file, std::string key, std::string message) {
        problems_.push_back({{std::move(file), std::move(key)}, std::move(message)});
    }

    // An unknown house counts as having 0 stages. Range tests of the form stage >=
    // stage_count(house) therefore reject any stage of such a house without a null check of their
    // own.
    int stage_count(int house) const {
        const House* h = t_.house(house);
        return h ? static_cast<int>(h->transports.size()) : 0;
    }

    void check_stages() {
        std::set<int> ids;
        for (const House& h : t_.houses) {
            const std::string key = "house " + std::to_string(h.house);
            // insert() returns false in its second member when the value was already there; the
            // other duplicate checks in this class work the same way.
            if (!ids.insert(h.house).second) problem("stages.json", key, "house listed twice");
            if (h.transports.empty()) problem("stages.json", key, "no stages");
            for (const std::string& name : h.transports) {
                if (!t_.transport(name)) {
                    problem("stages.json", key, "transport '" + name + "' has no row");
                }
            }
        }
        for (const EventTransport& e : t_.event_transports) {
            const House* h = t_.house(e.house);
            // The order matters: the house pointer and both stage bounds are tested before
            // transports is indexed, so a bad event row is reported rather than read out of range.
            if (!h || e.stage < 0 || e.stage >= stage_count(e.house) ||
                h->transports[e.stage] != e.transport) {
                problem("stages.json", stage_key(e.house, e.stage),
                        "event transport is not the stage's transport");
            }
        }
        for (const StageRef& r : t_.reverse_unlisted) {
            if (r.stage < 0 || r.stage >= stage_count(r.house)) {
                problem("stages.json", stage_key(r.house, r.stage), "unlisted use of no stage");
            }
        }
    }

    // The reverse of the lookup in check_stages: that one finds stages naming a transport without
    // a row, this one finds rows that no house names.
    bool used_by_a_stage(const std::string& transport) const {
        return std::ranges::any_of(t_.houses, [&](const House& h) {
            return std::ranges::find(h.transports, transport) != h.transports.end();
        });
    }

    void check_transports() {
        std::set<std::string> names;
        for (const TransportRow& row : t_.transports) {
            // Binds the file and this row's name, so the tests below only supply a message. None
            // of them ends the iteration, and each fault of the row is reported.
            const auto fault = [&](const std::string& message) {
                problem("transports.json", row.name, message);
            };
            if (!names.insert(row.name).second) fault("listed twice");
            if (!used_by_a_stage(row.name)) fault("no stage uses it");
            if (!t_.layout(row.name)) fault("no puzzle layout");
            if (row.repair.empty() || !t_.repair(row.repair)) fault("repair name has no offsets");
            if (!t_.anim_dim(row.animation)) fault("animation has no dimension row");
            // "default" is accepted without an entry in house_packs; any other pack must match a
            // pack_id there.
            if (row.pack != "default" &&
                std::ranges::none_of(t_.house_packs,
                                     [&](const HousePack& p) { return p.pack_id == row.pack; })) {
                fault("unknown pack '" + row.pack + "'");
            }
            // Machines share an engine sound only as one machine under two names.
            for (const TransportRow& other : t_.transports) {
                // Rows are told apart by address, not by name, so two rows with the same name are
                // still compared. Each pair is met from both sides, and a conflict is reported
                // once under either machine.
                if (&other != &row && other.engine_sound == row.engine_sound &&
                    (other.tank != row.tank || other.voice != row.voice)) {
                    fault("shares its engine sound with '" + other.name + "'");
                }
            }
        }
        for (const std::string& alias : t_.numbered_aliases) {
            if (t_.transport(alias)) problem("transports.json", alias, "alias is a transport");
        }
    }

    // Every name without a number has a longer name of its own; names with one keep theirs.
    void check_long_names() {
        std::set<std::string> long_names;
        for (const TransportRow& row : t_.transports) {
            const auto fault = [&](const std::string& message) {
                problem("transports.json", row.name, message);
            };
            // Numbered names leave the loop here, so they never enter long_names; a clash between
            // a long name and a numbered machine is caught by the transport lookup at the end.
            if (has_number_prefix(row.name)) {
                if (row.long_name) fault("a numbered name has a long name");
                continue;
            }
            if (!row.long_name) {
                fault("no long name");
                continue;
            }
            // A badly formed long name still goes through the two uniqueness tests, so it may be
            // reported more than once.
            if (!is_long_name(*row.long_name)) fault("long name is not g<number>_<word>");
            if (!long_names.insert(*row.long_name).second) fault("long name used twice");
            if (t_.transport(*row.long_name)) {
                fault("long name is another machine's name");
            }
        }
    }

    void check_packs() {
        std::set<std::string> ids;
        for (const HousePack& p : t_.house_packs) {
            // Pack ids must be unique over all houses, not just within one, because a transport
            // row refers to its pack by id alone.
            if (!t_.house(p.house)) problem("packs.json", p.pack_id, "house has no stages");
            if (!ids.insert(p.pack_id).second) problem("packs.json", p.pack_id, "listed twice");
        }
    }

    void check_puzzles() {
        for (const TransportRow& row : t_.transports) {
            const auto count = std::ranges::count_if(t_.layouts, [&](const PuzzleLayout& l) {
                return std::ranges::find(l.transports, row.name) != l.transports.end();
            });
            // Only surplus layouts are reported here; a transport with none is already reported by
            // check_transports.
            if (count > 1) problem("puzzles.json", row.name, "more than one layout");
        }
        for (const PuzzleLayout& layout : t_.layouts) {
            // A layout goes by its first transport, so the transports list must not be empty:
            // front() has no element to return then.
            const std::string& key = layout.transports.front();
            const auto fault = [&](const std::string& message) {
                problem("puzzles.json", key, message);
            };
            for (const std::string& name : layout.transports) {
                if (!t_.transport(name)) fault("'" + name + "' is not a transport");
            }
            std::vector<int> indexes, depths;
            for (const PuzzleRow& r : layout.rows) {
                indexes.push_back(r.part_index);
                if (r.part_index < 0 || r.part_index > puzzle_part_max)
                    fault("part index out of range");
                if (r.x_offset < puzzle_x_min || r.x_offset > puzzle_x_max ||
                    r.y_offset < puzzle_y_min || r.y_offset > puzzle_y_max) {
                    fault("offset out of range");
                }
                depths.push_back(r.depth_step);
            }
            // Compares length and order as well as values: rows with parts 0, 2, 1 do not match
            // part_indexes 0, 1, 2.
            if (indexes != layout.part_indexes) fault("rows do not follow the part indexes");
            if (layout.rows.size() < 5 || layout.rows.size() > 9) fault("not 5 to 9 rows");
            // The empty test guards the min and max calls, which need at least one element. The
            // declared range must be exact: steps 1, 2 and 4 fit depth_min 1 and depth_max 4, but
            // not a depth_max of 5.
            if (depths.empty() || layout.depth_min < 1 ||
                std::ranges::min(depths) != layout.depth_min ||
                std::ranges::max(depths) != layout.depth_max) {
                fault("depth steps do not span " + std::to_string(layout.depth_min) + "-" +
                      std::to_string(layout.depth_max));
            }
        }
    }

    void check_scenes() {
        for (const House& h : t_.houses) {
            // Goes from the stages to the scenes to find stages without one; the loop below goes
            // the other way and finds scenes that belong to no stage.
            for (int stage = 0; stage < stage_count(h.house); ++stage) {
                if (!t_.scene(h.house, stage)) {
                    problem("scenes.json", stage_key(h.house, stage), "no scene");
                }
            }
        }
        std::set<std::pair<int, int>> seen;
        for (const Scene& scene : t_.scenes) {
            const std::string key = scene_key(scene);
            // -1 stands for a scene without a stage. A house may thus have both a general scene
            // and scenes for single stages, since {3, -1} and {3, 0} differ, but not two general
            // ones.
            const int stage = scene.stage.value_or(-1);
            if (!seen.insert({scene.house, stage}).second) {
                problem("scenes.json", key, "scene listed twice");
            }
            if (scene.stage && (*scene.stage < 0 || *scene.stage >= stage_count(scene.house))) {
                problem("scenes.json", key, "scene of no stage");
            }
            if (!scene.stage && stage_count(scene.house) == 0) {
                problem("scenes.json", key, "scene of a house without stages");
            }
            check_scene_layers(scene);
        }
    }

    void check_scene_layers(const Scene& scene) {
        if (scene.layers.size() < 2 || scene.layers.size() > 9) {
            problem("scenes.json", scene_key(scene), "not 2 to 9 rows");
        }
        int controls = 0;
        std::set<std::string> sprites;
        // The index is kept because it is part of the row key that each fault carries.
        for (std::size_t i = 0; i < scene.layers.size(); ++i) {
            const SceneRow& row = scene.layers[i].row;
            const auto fault = [&](const std::string& message) {
                problem("scenes.json", layer_key(scene, i), message);
            };
            // A missing ct or st counts as 0, and only the value 1 switches the flag on.
            const bool control = row.ct.value_or(0) == 1;
            const bool staged = row.st.value_or(0) == 1;
            if (control) {
                ++controls;
                if (!staged) fault("control row is not staged");
                if (row.pre) fault("control row has a prefix");
            }
            // A row with t = 1 needs both flags; a control row that is not staged gives this fault
            // in addition to the one above.
            if (row.t.value_or(0) == 1 && !(control && staged)) {
                fault("trigger outside a staged control row");
            }
            if (row.x || row.y || row.f) fault("x, y or f set");
            // The set is local to the call, so a sprite name must be unique within a scene but may
            // return in another one.
            if (!sprites.insert(row.s).second) fault("sprite named twice");
            const SceneSpriteRule* rule = t_.scene_sprite_rule(row.s);
            // A sprite for which no rule is found is treated as not being a picture, so it is not
            // held to the test below.
            const bool picture = rule && rule->file.ends_with(".png");
            // t, ct and st are tested for presence here, not for their value, so an explicit 0
            // counts as a key as well.
            if (picture && (row.l || row.t || row.ct || row.st || row.pre || row.a || row.c)) {
                fault("picture row has keys beside 's'");
            }
        }
        // Counted over all layers and judged after the loop, so a scene without layers is reported
        // here too.
        if (controls != 1) problem("scenes.json", scene_key(scene), "not one control row");
    }

    void check_scene_sprite_rules() {
        for (const SceneSpriteRule& rule : t_.scene_sprite_rules) {
            std::string file = rule.file;
            // Cuts out each known placeholder wherever it occurs, so a brace that is left means an
            // unknown one. "{name}_{rest}.png" shrinks to "_.png" and passes; "{nam}.png" keeps
            // its braces and is reported with the original pattern.
            for (std::string_view placeholder : {"{name}", "{rest}", "{digits}"}) {
                for (auto at = file.find(placeholder); at != std::string::npos;
                     at = file.find(placeholder)) {
                    file.erase(at, placeholder.size());
                }
            }
            const bool known_type = file.ends_with(".png") || file.ends_with(".json");
            if (file.find_first_of("{}") != std::string::npos || !known_type) {
                problem("scene_sprites.json", rule.name.value_or(rule.prefix.value_or("")),
                        "bad file pattern '" + rule.file + "'");
            }
        }
        // The empty test protects back(). A last rule that has no prefix at all compares unequal
        // and is reported as well.
        if (t_.scene_sprite_rules.empty() || t_.scene_sprite_rules.back().prefix != "") {
            problem("scene_sprites.json", "", "last rule does not take every name");
        }
    }

    // Keys run "action_1".. and "idle_1".. without gaps; actions have sounds of their own,
    // idle keys share one to three sounds that no action uses.
    void check_build_sound_keys(const std::string& key, const BuildSounds& sounds) {
        const auto fault = [&](const std::string& message) {
            problem("build_sounds.json", key, message);
        };
        std::size_t actions = 0, idles = 0;
        while (sounds.contains("action_" + std::to_string(actions + 1))) ++actions;
        while (sounds.contains("idle_" + std::to_string(idles + 1))) ++idles;
        // The two counts cover only keys numbered without a gap from 1, so any other key makes the
        // total too small. With action_1, action_2, action_4 and idle_1 the counts are 2 and 1,
        // which is not the map's size of 4.
        if (actions == 0 || actions + idles != sounds.size())
            fault("keys are not action_N, idle_N");
        std::set<int> action_sounds, idle_sounds;
        for (const auto& [name, sound] : sounds) {
            (name.starts_with("action_") ? action_sounds : idle_sounds).insert(sound);
        }
        // A set drops repeats, so it is smaller than the number of actions when two of them use
        // the same sound.
        if (action_sounds.size() != actions) fault("two actions share a sound");
        if (idles > 0 && (idle_sounds.empty() || idle_sounds.size() > 3)) {
            fault("not one to three idle sounds");
        }
        for (int sound : idle_sounds) {
            if (action_sounds.contains(sound)) fault("an idle key shares an action's sound");
        }
    }

    // The stages' runs follow one another from the block's first number to its last, each a
    // run of consecutive numbers that skips the gaps.
    void check_block(const BuildSoundTable& table) {
        const std::string key = "house " + std::to_string(table.house);
        // Needs a table with a block; check_build_sounds calls this only when there is one. Both
        // numbers belong to the block.
        const auto [first, last] = *table.block;
        const std::set<int> gaps(t_.build_sound_gaps.begin(), t_.build_sound_gaps.end());
        // The next number expected, carried across the stages. With block 10-14 and gap 12, stage
        // 0 using 10 and 11 moves it to 12; stage 1 must then start at 13, and after 14 it stands
        // at 15, one past the end.
        int next = first;
        for (std::size_t stage = 0; stage < table.stages.size(); ++stage) {
            std::set<int> used;
            // The set puts the stage's sounds in ascending order and merges the idle keys that
            // share one, so key order and sharing do not break the run.
            for (const auto& entry : table.stages[stage]) used.insert(entry.second);
            for (int sound : used) {
                while (gaps.contains(next)) ++next;
                if (sound != next) {
                    problem("build_sounds.json", stage_key(table.house, static_cast<int>(stage)),
                            "run does not continue at " + std::to_string(next));
                    // Stops at the first break, because every later number would be compared with
                    // a wrong expectation.
                    return;
                }
                ++next;
            }
        }
        while (gaps.contains(next)) ++next;
        if (next != last + 1) problem("build_sounds.json", key, "runs do not fill the block");
    }

    void check_build_sounds() {
        for (const House& h : t_.houses) {
            if (!t_.build_sound_table(h.house)) {
                problem("build_sounds.json", "house " + std::to_string(h.house), "no table");
            }
        }
        for (const BuildSoundTable& table : t_.build_sounds) {
            const std::string key = "house " + std::to_string(table.house);
            // A table with one set of sounds for all stages is exempt from the stage count;
            // otherwise it needs one entry per stage of its house.
            if (table.all_stages) {
                check_build_sound_keys(key, *table.all_stages);
            } else if (static_cast<int>(table.stages.size()) != stage_count(table.house)) {
                problem("build_sounds.json", key, "stage count differs from the house's");
            }
            for (std::size_t s = 0; s < table.stages.size(); ++s) {
                check_build_sound_keys(stage_key(table.house, static_cast<int>(s)),
                                       table.stages[s]);
            }
            if (table.block) check_block(table);
            for (const BuildSoundTable& other : t_.build_sounds) {
                // Two closed ranges overlap when each starts no later than the other ends. 10-20
                // and 20-30 share 20 and are reported, once for each table; 10-19 and 20-30 are
                // not.
                if (&other != &table && table.block && other.block &&
                    (*table.block)[0] <= (*other.block)[1] &&
                    (*other.block)[0] <= (*table.block)[1]) {
                    problem("build_sounds.json", key, "block overlaps another");
                }
            }
        }
        // check_block skips gap numbers wherever it meets them, so a gap that lies in no block
        // would have no effect; it is reported under the number itself.
        for (int gap : t_.build_sound_gaps) {
            const bool inside = std::ranges::any_of(t_.build_sounds, [&](const BuildSoundTable& b) {
                return b.block && (*b.block)[0] <= gap && gap <= (*b.block)[1];
            });
            if (!inside)
                problem("build_sounds.json", std::to_string(gap), "gap outside every block");
        }
    }

    void check_voices() {
        for (const House& h : t_.houses) {
            const std::string key = "house " + std::to_string(h.house);
            const auto has = [&](const std::vector<HouseLine>& lines) {
                return std::ranges::any_of(lines,
                                           [&](const HouseLine& l) { return l.house == h.house; });
            };
            // Searches by the house member. An entry found here must have one word per stage, and
            // the list for all stages is consulted only for houses without such an entry.
            const auto narration = std::ranges::find(t_.narration, h.house, &Narration::house);
            if (narration != t_.narration.end()) {
                if (narration->words.size() != h.transports.size()) {
                    problem("voices.json", key, "word count differs from the stage count");
                }
            } else if (!has(t_.narration_all_stages)) {
                problem("voices.json", key, "no narration");
            }
            if (!has(t_.house_finished)) problem("voices.json", key, "no house-finished line");
        }
    }

    void check_stage_params() {
        for (int house : t_.stage_params_houses) {
            if (stage_count(house) == 0) {
                problem("voices.json", "house " + std::to_string(house),
                        "stage parameters of a house without stages");
            }
        }
        std::set<std::pair<int, int>> seen;
        for (const StageCounts& row : t_.stage_counts) {
            const auto fault = [&](const std::string& message) {
                problem("voices.json", stage_key(row.house, row.stage), message);
            };
            // A row of counts is accepted only if its house is listed in stage_params_houses and
            // the stage exists there; either alone is not enough.
            if (std::ranges::find(t_.stage_params_houses, row.house) ==
                    t_.stage_params_houses.end() ||
                row.stage < 0 || row.stage >= stage_count(row.house)) {
                fault("counts of a stage the table does not cover");
            }
            if (!seen.insert({row.house, row.stage}).second) fault("counts listed twice");
            // The limits are inclusive and differ by position: {3, 1} and {9, 8} pass, {2, 1} and
            // {3, 9} do not.
            if (row.counts[0] < 3 || row.counts[0] > 9 || row.counts[1] < 1 || row.counts[1] > 8) {
                fault("counts outside 3-9 and 1-8");
            }
        }
    }

    void check_repair_offsets() {
        std::set<std::string> keys;
        for (const RepairOffsets& row : t_.repair_offsets) {
            const auto fault = [&](const std::string& message) {
                problem("repair_offsets.json", row.key, message);
            };
            if (!keys.insert(row.key).second) fault("listed twice");
            // Searches by repair name, since several transports may point to the same offsets; one
            // user is enough.
            if (std::ranges::none_of(t_.transports,
                                     [&](const TransportRow& t) { return t.repair == row.key; })) {
                fault("no transport has this repair name");
            }
            // Loops over pointers so that the three lists are not copied. The message does not
            // name the list, so a row with several bad spots repeats it.
            for (const SpotOffsets* spots : {&row.rust, &row.ground, &row.paint}) {
                for (const SpotOffset& s : *spots) {
                    if (s.dx < spot_dx_min || s.dx > spot_dx_max || s.dy < spot_dy_min ||
                        s.dy > spot_dy_max) {
                        fault("offset out of range");
                    }
                }
            }
            // The lists are compared as a whole and checked against the row's marker. If all three
            // are equal, the marker ground_paint is reported, because it also requires rust to
            // differ from ground.
            const bool ground_is_paint = row.ground == row.paint;
            const bool rust_is_ground = row.rust == row.ground;
            if (row.same == SameOffsets::all && !(ground_is_paint && rust_is_ground)) {
                fault("pictures should share their offsets");
            }
            if (row.same == SameOffsets::ground_paint && !(ground_is_paint && !rust_is_ground)) {
                fault("only ground metal and paint should share their offsets");
            }
            if (row.same == SameOffsets::none && ground_is_paint) {
                fault("ground metal and paint share offsets unmarked");
            }
        }
    }

    void check_anim_dims() {
        std::set<std::string> keys;
        for (const AnimDimEntry& entry : t_.anim_dims) {
            // The entry is reported under its first key, so keys must not be empty. The set above
            // spans all entries and also finds an animation listed in two of them.
            const std::string& key = entry.keys.front();
            const auto fault = [&](const std::string& message) {
                problem("anim_dims.json", key, message);
            };
            for (const std::string& k : entry.keys) {
                if (!keys.insert(k).second) fault("'" + k + "' listed twice");
                if (std::ranges::none_of(t_.transports,
                                         [&](const TransportRow& t) { return t.animation == k; })) {
                    fault("'" + k + "' is no transport's animation");
                }
            }
            const AnimDim& d = entry.row.dim;
            if (entry.row.contour_scale <= 0) fault("contour scale not above 0");
            // What follows compares measured values with each other, so entries not marked as
            // measured stop here; the contour scale is checked for both kinds.
            if (!entry.measured) continue;
            // The box edges are relative to the pose's origin, and the offsets are the distance
            // from the top left corner to it. With bb_left -40 and bb_right 60, width must be 100
            // and xoffset 40.
            if (d.width != d.bb_right - d.bb_left || d.height != d.bb_bot - d.bb_top ||
                d.xoffset != -d.bb_left || d.yoffset != -d.bb_top) {
                fault("measures are inconsistent");
            }
            // The surface reaches from -512 to 511 on either axis, so an edge at -512 still fits
            // while a right or bottom edge at 512 does not.
            if (d.width <= 0 || d.height <= 0 || d.bb_left < -measure_half ||
                d.bb_top < -measure_half || d.bb_right >= measure_half ||
                d.bb_bot >= measure_half) {
                fault("box does not fit the measuring surface");
            }
        }
    }

    void check_older_anim_dims() {
        const OlderAnimDims& older = t_.older_anim_dims;
        std::set<std::string> names;
        for (const std::string& name : older.transports) {
            const TransportRow* row = t_.transport(name);
            if (!row) {
                // The transport must be found before its animation can be looked up, so a name
                // gets one of these two faults at most.
                problem("anim_dims.json", name, "older row of no transport");
            } else if (!t_.anim_dim(row->animation)) {
                problem("anim_dims.json", name, "older row without a fixed row");
            }
            if (!names.insert(name).second) problem("anim_dims.json", name, "listed twice");
        }
        // Runs after the loop because it needs the complete set of names.
        if (!names.contains(older.fallback)) {
            problem("anim_dims.json", older.fallback, "fallback has no older row");
        }
    }

    // Held by reference, so the tables must outlive the Validator and stay unchanged during run().
    const ContentTables& t_;
    std::vector<ContentProblem> problems_;
};

}  // namespace

LayerSteps layer_steps(const std::vector<std::string>& animations, std::string_view prefix) {
    LayerSteps steps;
    for (std::string_view name : animations) {
        if (!name.starts_with(prefix)) continue;
        const std::string_view rest = name.substr(prefix.size());
        const bool action = rest.starts_with("actio"), idle = rest.starts_with("idle_");
        if (!action && !idle) continue;
        // Stays 0 for a name without digits. Such a name sets flag 0, which changes neither
        // maximum and is not read by actions_without_rest.
        int n = 0;
        for (char c : rest) {
            if (c < '0' || c > '9') continue;
            n = n * 10 + (c - '0');
            // Leaving early keeps a long row of digits from overflowing n: it is at most 31 before
            // a digit is added, so it never exceeds 319. "idle_407" stops at 40 and is then
            // dropped by the test after the loop.
            if (n > max_layer_step) break;
        }
        if (n > max_layer_step) continue;
        if (action) {
            // n is between 0 and 31 here, which fits the array's max_layer_step + 1 slots.
            steps.actions[static_cast<std::size_t>(n)] = true;
            steps.max_action = std::max(steps.max_action, n);
        } else {
            steps.idles[static_cast<std::size_t>(n)] = true;
            steps.max_idle = std::max(steps.max_idle, n);
        }
    }
    return steps;
}

std::vector<int> actions_without_rest(const LayerSteps& steps) {
    std::vector<int> missing;
    // Stops before max_action, as nothing has to follow the last step. With actions 1, 2, 3 and
    // only idle 1, the result is 2; step 3 is left out. Numbers that have no action are passed
    // over.
    for (int n = 1; n < steps.max_action; ++n) {
        if (steps.actions[static_cast<std::size_t>(n)] && !steps.idles[static_cast<std::size_t>(n)])
            missing.push_back(n);
    }
    return missing;
}

std::vector<ContentProblem> validate_content(const ContentTables& tables) {
    // The Validator is a temporary that lives until run() has returned its list, so each call
    // starts with no problems.
    return Validator(tables).run();
}

std::vector<ContentRowRef> content_provisional_rows(const ContentTables& tables) {
    std::vector<ContentRowRef> rows;
    for (const PuzzleLayout& layout : tables.layouts) {
        // Uses the key under which check_puzzles reports the layout's own faults, so both lists
        // can be matched by comparing ContentRowRef values.
        if (layout.provisional) rows.push_back({"puzzles.json", layout.transports.front()});
    }
    for (const Scene& scene : tables.scenes) {
        for (std::size_t i = 0; i < scene.layers.size(); ++i) {
            // Provisional is a flag of the single layer, so one scene can contribute several rows.
            if (scene.layers[i].provisional) rows.push_back({"scenes.json", layer_key(scene, i)});
        }
    }
    for (const RepairOffsets& row : tables.repair_offsets) {
        if (row.provisional) rows.push_back({"repair_offsets.json", row.key});
    }
    for (const AnimDimEntry& entry : tables.anim_dims) {
        if (entry.provisional) rows.push_back({"anim_dims.json", entry.keys.front()});
    }
    return rows;
}

}  // namespace wy::game
