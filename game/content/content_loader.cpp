// Turns the data files into typed tables. Each reader accepts exactly the documented shape
// (data/content/README.md): unknown fields, missing fields and wrong types are errors.
#include <algorithm>

#include "embedded/content_files.h"
#include "game/content/content_reader.h"
#include "game/content/content_tables.h"

namespace wy::game {
namespace {

StageRef read_stage_ref(const ContentField& f) {
    f.only_keys({"house", "stage"});
    return {f.at("house").as_int(), f.at("stage").as_int()};
}

HouseLine read_house_line(const ContentField& f) {
    f.only_keys({"house", "line"});
    return {f.at("house").as_int(), f.at("line").as_text()};
}

// Keeps the file's order, which matters because the lookup by house takes the first match.
std::vector<HouseLine> read_house_lines(const ContentField& f) {
    std::vector<HouseLine> lines;
    for (const ContentField& item : f.items()) lines.push_back(read_house_line(item));
    return lines;
}

// The names a row is found by; the first is its key in messages.
std::vector<std::string> read_keys(const ContentField& f) {
    std::vector<std::string> names = f.as_texts();
    // The lookups find these rows by searching their names, so a row without one could never be
    // reached.
    if (names.empty()) f.fail("expected at least one name");
    return names;
}

// An absent flag means false, but one that is present must be a boolean: a text or a number there
// fails the load instead of counting as false.
bool read_provisional(const ContentField& f) {
    const std::optional<ContentField> flag = f.find("provisional");
    return flag && flag->as_bool();
}

// Fills three lists in file order. The position of a name in a house's 'transports' is its stage
// index, so inserting one in the middle moves the later stages up by one.
void read_stages(const ContentField& root, ContentTables& t) {
    root.only_keys({"houses", "event_transports", "reverse_unlisted"});
    for (const ContentField& f : root.at("houses").items()) {
        f.only_keys({"house", "name", "transports"});
        t.houses.push_back(
            {f.at("house").as_int(), f.at("name").as_text(), f.at("transports").as_texts()});
    }
    for (const ContentField& f : root.at("event_transports").items()) {
        f.only_keys({"house", "stage", "transport"});
        t.event_transports.push_back(
            {f.at("house").as_int(), f.at("stage").as_int(), f.at("transport").as_text()});
    }
    for (const ContentField& f : root.at("reverse_unlisted").items()) {
        t.reverse_unlisted.push_back(read_stage_ref(f));
    }
}

void read_transports(const ContentField& root, ContentTables& t) {
    root.only_keys({"transports", "numbered_aliases"});
    for (const ContentField& f : root.at("transports").items()) {
        f.only_keys({"name", "long_name", "repair", "animation", "collection", "voice",
                     "engine_sound", "tank", "pack"});
        TransportRow row;
        row.name = f.at("name").as_text();
        // Stays unset when absent, and the lookup by long name never matches such a row.
        if (const auto long_name = f.find("long_name")) row.long_name = long_name->as_text();
        row.repair = f.at("repair").as_text();
        row.animation = f.at("animation").as_text();
        if (const auto collection = f.find("collection")) row.collection = collection->as_text();
        row.voice = f.at("voice").as_text();
        row.engine_sound = f.at("engine_sound").as_int();
        // The exact length is checked here, which makes the two index reads below valid: [12, -30]
        // becomes dx 12, dy -30.
        const std::vector<int> tank = f.at("tank").as_ints(2);
        row.tank = {tank[0], tank[1]};
        row.pack = f.at("pack").as_text();
        t.transports.push_back(std::move(row));
    }
    t.numbered_aliases = root.at("numbered_aliases").as_texts();
}

void read_packs(const ContentField& root, ContentTables& t) {
    root.only_keys({"houses"});
    for (const ContentField& f : root.at("houses").items()) {
        f.only_keys({"house", "pack_id", "pack_name"});
        t.house_packs.push_back(
            {f.at("house").as_int(), f.at("pack_id").as_text(), f.at("pack_name").as_text()});
    }
}

// Checks shapes alone: whether the rows follow part_indexes or stay within the depth bounds is not
// compared here.
void read_puzzles(const ContentField& root, ContentTables& t) {
    root.only_keys({"layouts"});
    for (const ContentField& f : root.at("layouts").items()) {
        f.only_keys({"transports", "part_indexes", "depth_steps", "rows", "provisional"});
        PuzzleLayout layout;
        layout.transports = read_keys(f.at("transports"));
        layout.part_indexes = f.at("part_indexes").as_ints();
        const std::vector<int> depth = f.at("depth_steps").as_ints(2);
        layout.depth_min = depth[0];
        layout.depth_max = depth[1];
        for (const ContentField& r : f.at("rows").items()) {
            // The order is part index, x, y, depth step: [3, 120, -40, 2] is part 3 at x 120, y
            // -40, depth step 2. A row of three numbers fails with its own path, such as
            // layouts[4].rows[2].
            const std::vector<int> v = r.as_ints(4);
            layout.rows.push_back({v[0], v[1], v[2], v[3]});
        }
        layout.provisional = read_provisional(f);
        t.layouts.push_back(std::move(layout));
    }
}

void read_scenes(const ContentField& root, ContentTables& t) {
    root.only_keys({"scenes"});
    for (const ContentField& f : root.at("scenes").items()) {
        f.only_keys({"house", "stage", "all_stages", "rows"});
        Scene scene;
        scene.house = f.at("house").as_int();
        const std::optional<ContentField> stage = f.find("stage");
        const std::optional<ContentField> all_stages = f.find("all_stages");
        // Exactly one of the two must hold. A stage with 'all_stages' absent or false compares
        // true with false and passes. Both set compares true with true, neither compares false
        // with false, and so both cases fail; 'all_stages': false on its own counts as neither.
        if (stage.has_value() == (all_stages && all_stages->as_bool())) {
            f.fail("needs either 'stage' or 'all_stages': true");
        }
        // Left unset for a scene of all stages, which ContentTables::scene takes as a match for
        // every stage.
        if (stage) scene.stage = stage->as_int();
        for (const ContentField& r : f.at("rows").items()) {
            r.only_keys({"row", "provisional"});
            const ContentField text = r.at("row");
            SceneLayer layer;
            layer.text = text.as_text();
            // The stored text has no braces, so they are added to give the decoder a whole object.
            // Its std::invalid_argument is turned into a ContentError that names the place, such
            // as scenes[2].rows[0].row.
            try {
                layer.row = decode_scene_row("{" + layer.text + "}");
            } catch (const std::invalid_argument& e) {
                text.fail(e.what());
            }
            layer.provisional = read_provisional(r);
            scene.layers.push_back(std::move(layer));
        }
        t.scenes.push_back(std::move(scene));
    }
}

// Rules keep their file order and the first match wins at lookup, so a rule for one full name has
// to stand before a prefix rule that would also match it.
void read_scene_sprites(const ContentField& root, ContentTables& t) {
    root.only_keys({"rules"});
    for (const ContentField& f : root.at("rules").items()) {
        f.only_keys({"name", "prefix", "file", "house_pack", "yo"});
        SceneSpriteRule rule;
        if (const auto name = f.find("name")) rule.name = name->as_text();
        if (const auto prefix = f.find("prefix")) rule.prefix = prefix->as_text();
        // Two set or two unset values compare equal, so exactly one gets through. The lookup
        // depends on it: it reads the prefix without a check whenever the name is unset.
        if (rule.name.has_value() == rule.prefix.has_value()) {
            f.fail("needs either 'name' or 'prefix'");
        }
        rule.file = f.at("file").as_text();
        if (const auto pack = f.find("house_pack")) rule.house_pack = pack->as_bool();
        if (const auto yo = f.find("yo")) rule.yo = yo->as_int();
        t.scene_sprite_rules.push_back(std::move(rule));
    }
}

BuildSounds read_build_sounds(const ContentField& f) {
    BuildSounds sounds;
    for (const auto& [key, value] : f.members()) sounds.emplace(key, value.as_int());
    return sounds;
}

void read_build_sound_tables(const ContentField& root, ContentTables& t) {
    root.only_keys({"tables", "block_gaps"});
    for (const ContentField& f : root.at("tables").items()) {
        f.only_keys({"house", "block", "stages", "all_stages"});
        BuildSoundTable table;
        table.house = f.at("house").as_int();
        if (const auto block = f.find("block")) {
            const std::vector<int> v = block->as_ints(2);
            table.block = std::array<int, 2>{v[0], v[1]};
        }
        const std::optional<ContentField> stages = f.find("stages");
        const std::optional<ContentField> all_stages = f.find("all_stages");
        // Here 'all_stages' is the sound map itself, not a flag as in the scenes, so presence
        // alone decides. An empty map is accepted and leaves every animation with general_sound.
        if (stages.has_value() == all_stages.has_value()) {
            f.fail("needs either 'stages' or 'all_stages'");
        }
        if (stages) {
            // The list position becomes the stage index, so a stage without sounds needs an empty
            // object to hold its place: [{}, {"action_1": 7}] gives the sound 7 to stage 1.
            for (const ContentField& s : stages->items()) {
                table.stages.push_back(read_build_sounds(s));
            }
        } else {
            table.all_stages = read_build_sounds(*all_stages);
        }
        t.build_sounds.push_back(std::move(table));
    }
    t.build_sound_gaps = root.at("block_gaps").as_ints();
}

void read_voices(const ContentField& root, ContentTables& t) {
    root.only_keys(
        {"narration", "narration_all_stages", "house_finished", "house_name", "stage_params"});
    for (const ContentField& f : root.at("narration").items()) {
        f.only_keys({"house", "prefix", "words"});
        t.narration.push_back(
            {f.at("house").as_int(), f.at("prefix").as_text(), f.at("words").as_texts()});
    }
    t.narration_all_stages = read_house_lines(root.at("narration_all_stages"));
    t.house_finished = read_house_lines(root.at("house_finished"));
    t.house_name = read_house_lines(root.at("house_name"));
    const ContentField params = root.at("stage_params");
    params.only_keys({"houses", "counts"});
    t.stage_params_houses = params.at("houses").as_ints();
    for (const ContentField& f : params.at("counts").items()) {
        f.only_keys({"house", "stage", "counts"});
        // A list of any other length fails here, before the two index reads.
        const std::vector<int> counts = f.at("counts").as_ints(2);
        t.stage_counts.push_back(
            {f.at("house").as_int(), f.at("stage").as_int(), {counts[0], counts[1]}});
    }
}

SpotOffsets read_spots(const ContentField& f) {
    SpotOffsets spots;
    // spots.size() is the fixed five of SpotOffsets, so a list of four or six fails before the
    // loop indexes it. Spot i of the file stays spot i of the array.
    const std::vector<ContentField> items = f.items(spots.size());
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const std::vector<int> v = items[i].as_ints(2);
        spots[i] = {v[0], v[1]};
    }
    return spots;
}

SameOffsets read_same(const ContentField& f) {
    const std::string same = f.as_text();
    if (same == "all") return SameOffsets::all;
    if (same == "ground_paint") return SameOffsets::ground_paint;
    // fail never returns, so no return is needed after it. The text "none" is refused as well: a
    // row says it by leaving the field out.
    f.fail("expected \"all\" or \"ground_paint\"");
}

void read_repair_offsets(const ContentField& root, ContentTables& t) {
    root.only_keys({"rows"});
    for (const ContentField& f : root.at("rows").items()) {
        f.only_keys({"key", "rust", "ground", "paint", "same", "provisional"});
        RepairOffsets row;
        row.key = f.at("key").as_text();
        row.rust = read_spots(f.at("rust"));
        row.ground = read_spots(f.at("ground"));
        row.paint = read_spots(f.at("paint"));
        // The sharing is only recorded; the three offset lists are read separately and not
        // compared.
        if (const auto same = f.find("same")) row.same = read_same(*same);
        row.provisional = read_provisional(f);
        t.repair_offsets.push_back(std::move(row));
    }
}

void read_anim_dims(const ContentField& root, ContentTables& t) {
    root.only_keys({"rows", "older_rows"});
    for (const ContentField& f : root.at("rows").items()) {
        f.only_keys({"keys", "dims", "contour_scale", "measured", "provisional"});
        AnimDimEntry entry;
        entry.keys = read_keys(f.at("keys"));
        // The eight numbers follow the field order of AnimDim, where the bb values run left,
        // right, top, bot: [200, 100, 50, 40, 5, 190, 8, 95] sets bb_right to 190 and bb_top to 8.
        const std::vector<int> d = f.at("dims").as_ints(8);
        entry.row.dim = {d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]};
        entry.row.contour_scale = f.at("contour_scale").as_number();
        entry.measured = f.at("measured").as_bool();
        entry.provisional = read_provisional(f);
        t.anim_dims.push_back(std::move(entry));
    }
    const ContentField older = root.at("older_rows");
    older.only_keys({"transports", "fallback"});
    t.older_anim_dims = {older.at("transports").as_texts(), older.at("fallback").as_text()};
}

struct TableFile {
    std::string_view name;
    void (*read)(const ContentField&, ContentTables&);
};

// Each reader fills members that no other reader touches, so the order decides only which fault is
// reported first. A new data file needs an entry here to be loaded.
constexpr TableFile table_files[] = {
    {"stages.json", read_stages},
    {"transports.json", read_transports},
    {"packs.json", read_packs},
    {"puzzles.json", read_puzzles},
    {"scenes.json", read_scenes},
    {"scene_sprites.json", read_scene_sprites},
    {"build_sounds.json", read_build_sound_tables},
    {"voices.json", read_voices},
    {"repair_offsets.json", read_repair_offsets},
    {"anim_dims.json", read_anim_dims},
};

}  // namespace

std::optional<std::string_view> embedded_content_file(std::string_view name) {
    for (const embedded::EmbeddedFile& file : embedded::content_files()) {
        if (file.name == name) return file.data;
    }
    return std::nullopt;
}

// Each file is parsed and read before the next is asked for, and a fault throws, so half-filled
// tables are never returned.
ContentTables load_content_tables(const ContentFiles& files) {
    ContentTables tables;
    for (const TableFile& file : table_files) {
        const std::optional<std::string_view> text = files(file.name);
        if (!text) throw ContentError(std::string(file.name) + ": missing");
        // ContentField keeps a pointer into this object, so it has to be a named local that
        // outlives the reader call; the readers copy out what they keep.
        const nlohmann::json json = ContentField::parse_file(file.name, *text);
        file.read(ContentField(json, std::string(file.name)), tables);
    }
    return tables;
}

// The static local is built once, even when several threads make the first call together. If
// loading throws, it stays unbuilt and the next call tries again.
const ContentTables& content_tables() {
    static const ContentTables tables = load_content_tables(embedded_content_file);
    return tables;
}

}  // namespace wy::game
