#pragma once
// The content tables as typed rows, read once from the data files under data/content/ that
// are compiled into the program. The lookups of this folder read them; the validator checks
// them; the asset tool writes the rows the art decides (a row marked provisional is one it
// has not measured yet).
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/scene_row.h"

namespace wy::game {

// A data file that does not have the shape its loader expects. The message names the file and
// the field, e.g. "stages.json: houses[3].transports[2]: expected a text".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct House {
    int house = 0;
    std::string name;
    std::vector<std::string> transports;  // by stage index
};

struct StageRef {
    int house = 0;
    int stage = 0;
};

struct EventTransport {
    int house = 0;
    int stage = 0;
    std::string transport;
};

struct TankPos {
    int dx = 0;
    int dy = 0;
    bool operator==(const TankPos&) const = default;
};

struct TransportRow {
    std::string name;
    std::optional<std::string> long_name;  // "g<number>_<word>" of a name without a number
    std::string repair;
    std::string animation;
    std::optional<std::string> collection;  // none: the default picture
    std::string voice;
    int engine_sound = 0;
    TankPos tank;
    std::string pack;
};

struct HousePack {
    int house = 0;
    std::string pack_id;
    std::string pack_name;
};

struct PuzzleRow {
    int part_index = 0;
    int x_offset = 0;
    int y_offset = 0;
    int depth_step = 0;
    bool operator==(const PuzzleRow&) const = default;
};

struct PuzzleLayout {
    std::vector<std::string> transports;  // the machines that share the layout, at least one
    std::vector<int> part_indexes;        // fixed; the rows must follow them
    int depth_min = 0;                    // fixed lowest and highest depth step
    int depth_max = 0;
    std::vector<PuzzleRow> rows;
    bool provisional = false;
};

struct SceneLayer {
    std::string text;  // the row as the game stores it, without its braces
    SceneRow row;      // the same row decoded
    bool provisional = false;
};

struct Scene {
    int house = 0;
    std::optional<int> stage;  // none: the scene of every stage of the house
    std::vector<SceneLayer> layers;
};

// How a scene sprite name becomes its file: the first rule whose `name` equals the sprite name,
// or whose `prefix` begins it, wins. In `file`, "{name}" stands for the whole name, "{rest}"
// for the name without the prefix and "{digits}" for the number its digits after the prefix
// form.
struct SceneSpriteRule {
    std::optional<std::string> name;
    std::optional<std::string> prefix;
    std::string file;
    bool house_pack = false;  // loads from the current house's pack
    std::optional<int> yo;    // vertical origin in sd pixels
};

// Animation name of the control layer -> build sound.
using BuildSounds = std::map<std::string, int, std::less<>>;

struct BuildSoundTable {
    int house = 0;
    std::optional<std::array<int, 2>> block;  // first and last number the house owns
    std::vector<BuildSounds> stages;          // by stage index
    std::optional<BuildSounds> all_stages;    // a table that ignores the stage
};

struct Narration {
    int house = 0;
    std::string prefix;
    std::vector<std::string> words;  // by stage index
};

struct HouseLine {
    int house = 0;
    std::string line;
};

// The two counts of a stage of the stage-parameter table.
struct StageCounts {
    int house = 0;
    int stage = 0;
    std::array<int, 2> counts{};
};

struct SpotOffset {
    int dx = 0;
    int dy = 0;
    bool operator==(const SpotOffset&) const = default;
};

using SpotOffsets = std::array<SpotOffset, 5>;

// Which overlay pictures of a machine share their offsets.
enum class SameOffsets { none, all, ground_paint };

struct RepairOffsets {
    std::string key;  // repair name
    SpotOffsets rust{};
    SpotOffsets ground{};
    SpotOffsets paint{};
    SameOffsets same = SameOffsets::none;
    bool provisional = false;
};

struct AnimDim {
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;
    int bb_left = 0;
    int bb_right = 0;
    int bb_top = 0;
    int bb_bot = 0;
    bool operator==(const AnimDim&) const = default;
};

struct AnimDimRow {
    AnimDim dim;
    double contour_scale = 1;
    bool operator==(const AnimDimRow&) const = default;
};

struct AnimDimEntry {
    std::vector<std::string> keys;  // animation names sharing the row, at least one
    AnimDimRow row;
    bool measured = true;  // false: set values that need not satisfy the measure's relations
    bool provisional = false;
};

// The older four-measure table: the machines it has rows for, and the machine whose row
// answers every other name.
struct OlderAnimDims {
    std::vector<std::string> transports;
    std::string fallback;
};

struct ContentTables {
    std::vector<House> houses;
    std::vector<EventTransport> event_transports;
    std::vector<StageRef> reverse_unlisted;  // uses the reverse lookup leaves out
    std::vector<TransportRow> transports;
    std::vector<std::string> numbered_aliases;  // accepted as keys, answered with themselves
    std::vector<HousePack> house_packs;
    std::vector<PuzzleLayout> layouts;
    std::vector<Scene> scenes;
    std::vector<SceneSpriteRule> scene_sprite_rules;
    std::vector<BuildSoundTable> build_sounds;
    std::vector<int> build_sound_gaps;  // numbers inside the blocks that no house table uses
    std::vector<Narration> narration;
    std::vector<HouseLine> narration_all_stages;
    std::vector<HouseLine> house_finished;
    std::vector<HouseLine> house_name;
    std::vector<int> stage_params_houses;  // houses the stage-parameter table answers
    std::vector<StageCounts> stage_counts;
    std::vector<RepairOffsets> repair_offsets;
    std::vector<AnimDimEntry> anim_dims;
    OlderAnimDims older_anim_dims;

    const House* house(int id) const;
    const TransportRow* transport(std::string_view name) const;
    const TransportRow* transport_by_long_name(std::string_view long_name) const;
    bool is_numbered_alias(std::string_view name) const;
    const PuzzleLayout* layout(std::string_view transport) const;
    const Scene* scene(int house, int stage) const;
    const SceneSpriteRule* scene_sprite_rule(std::string_view sprite) const;
    const BuildSoundTable* build_sound_table(int house) const;
    const RepairOffsets* repair(std::string_view key) const;
    const AnimDimEntry* anim_dim(std::string_view animation) const;
};

// Gives the text of a data file by its name ("stages.json"), or nothing when it is missing.
using ContentFiles = std::function<std::optional<std::string_view>(std::string_view name)>;

// The data files compiled into the program.
std::optional<std::string_view> embedded_content_file(std::string_view name);

// Reads every table from the given files; throws ContentError on the first fault.
ContentTables load_content_tables(const ContentFiles& files);

// The compiled-in tables, loaded at first use.
const ContentTables& content_tables();

}  // namespace wy::game
