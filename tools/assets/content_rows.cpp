/*
 * Fills the content rows that depend on the finished art and leaves the rows given elsewhere as
 * they stand. measure_content_rows walks a copy of the tables, taking puzzle rows from the machine
 * design, scene rows from earlier stages, and repair and dimension rows from pixel measures. The
 * pixel measures come through MachineMeasures, which loads a machine's animation and contour at
 * the first request and holds both until it is destroyed. Machine names and stages are looked up
 * in game::content_tables(), not in the tables passed in. contour_scale_mismatches changes nothing
 * and reports scales that disagree with the art.
 */
#include "tools/assets/content_rows.h"

#include <cmath>
#include <stdexcept>

#include "engine/skeleton/skeleton_sprite.h"
#include "game/core/state/room_table.h"
#include "tools/assets/given_rows.h"
#include "tools/assets/machine_art.h"
#include "tools/assets/manifest.h"
#include "tools/assets/room_walk.h"
#include "tools/assets/scene_art.h"

namespace wy::assets {
namespace {

// The first transport whose `field` is `value`: the machine whose art measures the row.
const std::string& transport_with(const std::string& value,
                                  std::string game::TransportRow::*field) {
    for (const game::TransportRow& row : game::content_tables().transports) {
        if (row.*field == value) return row.name;
    }
    throw std::runtime_error(value + ": no transport has it");
}

// The first stage the transport is played on.
std::pair<int, int> first_stage(const std::string& transport) {
    // Houses and their stages are searched in table order, so a transport played on several stages
    // takes its files from the earliest one listed.
    for (const game::House& h : game::content_tables().houses) {
        for (std::size_t s = 0; s < h.transports.size(); ++s) {
            if (h.transports[s] == transport) return {h.house, static_cast<int>(s)};
        }
    }
    throw std::runtime_error(transport + ": no stage plays it");
}

const SpriteEntry& entry_named(const std::vector<SpriteEntry>& list, const std::string& name) {
    for (const SpriteEntry& e : list) {
        if (e.name == name) return e;
    }
    throw std::runtime_error("the repair room loads no " + name);
}

std::vector<game::PuzzleRow> design_rows(const MachineDesign& d) {
    std::vector<game::PuzzleRow> rows;
    for (const MachinePart& p : d.parts) {
        rows.push_back({p.index, static_cast<int>(std::lround(p.x)),
                        static_cast<int>(std::lround(p.y)), p.depth});
    }
    return rows;
}

// A complete layer's row made to show its layer as the stage that built it left it: the last
// step of that stage, in the row's own kind of step name. Rows of layers that no earlier stage
// builds keep their animation.
std::string finished_row(const game::ContentTables& t, const game::Scene& scene,
                         const game::SceneLayer& layer) {
    const game::SceneRow& row = layer.row;
    std::optional<StepName> step = row.a ? parse_step_name(*row.a) : std::nullopt;
    // A missing c counts as not complete. Such a row, one without a readable step name, or a scene
    // without a stage keeps its text unchanged.
    if (row.c.value_or(0) != 1 || !step || !scene.stage) {
        return layer.text;
    }
    // The search runs backwards, so the nearest earlier stage wins: for stage 3 it tries 2, 1,
    // then 0. Stage 0 has nothing before it and falls through to the unchanged text.
    for (int stage = *scene.stage - 1; stage >= 0; --stage) {
        const game::Scene* earlier = t.scene(scene.house, stage);
        if (!earlier) continue;
        for (const game::SceneLayer& built : earlier->layers) {
            // Layers are matched across stages by s, and st must be 1 for the layer to count as
            // built there.
            if (built.row.s != row.s || built.row.st.value_or(0) != 1) continue;
            // The prefix comes from the earlier stage's row but the kind from this row. With
            // prefix "w_", kind "k" and 6 actions in the earlier stage, the step is "w_k_6".
            const std::string finished = built.row.pre.value_or("") + step->kind + "_" +
                                         std::to_string(scene_steps(scene.house, stage).actions);
            std::string text = layer.text;
            // The text must spell the key exactly like this, single quotes and no spaces, because
            // the replacement searches for these very characters.
            const std::string old_key = "'a':'" + *row.a + "'";
            text.replace(text.find(old_key), old_key.size(), "'a':'" + finished + "'");
            return text;
        }
    }
    return layer.text;
}

void measure_repair_row(game::RepairOffsets& row, MachineMeasures& measures) {
    const std::string& t = transport_with(row.key, &game::TransportRow::repair);
    const MachineDesign& d = machine_design(t);
    // A point of the design lies at the pose scale times itself in the skeleton, which the repair
    // game draws at its draw scale around the machine's origin.
    const double scale =
        repair_draw_scale(measures.contour_box(t), measures.pose(t, repair_alpha_ref)) *
        machine_pose_scale(d);
    // The member pointer lets one routine serve all three kinds of spot. With a contour box 300
    // high, a pose 400 high and a pose scale of 0.5, the scale is 0.375, so a spot at x = 100
    // gives 37.5 and is stored as 38.
    auto offsets = [&](Point RepairSpot::*kind) {
        game::SpotOffsets out;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const Point p = d.spots[i].*kind;
            out[i] = {static_cast<int>(std::lround(p.x * scale)),
                      static_cast<int>(std::lround(p.y * scale))};
        }
        return out;
    };
    row.rust = offsets(&RepairSpot::rust);
    row.ground = offsets(&RepairSpot::ground);
    row.paint = offsets(&RepairSpot::paint);
}

void measure_anim_dim_row(game::AnimDimEntry& entry, MachineMeasures& measures) {
    const game::AnimDim pose = measures.pose(
        transport_with(entry.keys.front(), &game::TransportRow::animation), anim_dim_alpha_ref);
    game::AnimDim& dim = entry.row.dim;
    // A measured entry takes the whole pose, offsets and top included.
    if (entry.measured) {
        dim = pose;
        return;
    }
    // A row of set values keeps its set offsets and top; the entries callers read are measured.
    dim.width = pose.width;
    dim.height = pose.height;
    dim.bb_left = pose.bb_left;
    dim.bb_right = pose.bb_right;
    dim.bb_bot = pose.bb_bot;
}

}  // namespace

std::string BuiltTree::sd_path(const std::string& pack_id, const std::string& file) const {
    // An empty folder name means the file lies in the asset folder itself. The file name is
    // lowered in both cases, so "Spr_A.png" is looked for as "sd/spr_a.png".
    const std::string folder = pack_folder(pack_id);
    return (folder.empty() ? assets_dir : packs_staging + "/" + folder) + "/sd/" + lower(file);
}

double repair_draw_scale(const PixelBox& contour_box, const game::AnimDim& pose) {
    // A pose without height gives scale 1 instead of a division by zero. The cast keeps the
    // fraction: 300 over 400 is 0.75.
    return pose.height > 0 ? double(contour_box.bottom - contour_box.top) / pose.height : 1;
}

MachineMeasures::MachineMeasures(Renderer& renderer, BuiltTree tree)
    : renderer_(renderer), tree_(std::move(tree)), measurer_(renderer) {}

// The sprites are released through the renderer, so it must outlive this object. Both ids of an
// entry are valid, as load stores only complete pairs.
MachineMeasures::~MachineMeasures() {
    for (const auto& [transport, loaded] : loaded_) {
        skeleton_sprite_delete(renderer_, loaded.animation);
        renderer_.sprite_delete(loaded.contour);
    }
}

// The reference stays good while other machines are loaded, since a std::map does not move its
// entries on insertion.
const MachineMeasures::Loaded& MachineMeasures::load(const std::string& transport) {
    auto it = loaded_.find(transport);
    if (it != loaded_.end()) return it->second;
    const auto [house, stage] = first_stage(transport);
    const std::vector<SpriteEntry> list = room_list(game::rm_g5_repair, house, stage);
    const SpriteEntry& animation = entry_named(list, "spr_g5_tran_animation");
    const SpriteEntry& contour = entry_named(list, "spr_tran_contour");
    Loaded loaded;
    std::string error;
    loaded.animation =
        skeleton_sprite_add(renderer_, tree_.sd_path(animation.pack, animation.file), 0, 0, &error);
    if (loaded.animation < 0) throw std::runtime_error(error);
    const std::string contour_path = tree_.sd_path(contour.pack, contour.file);
    loaded.contour = renderer_.sprite_add(contour_path, 1, 0, 0);
    if (loaded.contour < 0) {
        // The pair is not in the map yet, so the destructor would never release this animation.
        skeleton_sprite_delete(renderer_, loaded.animation);
        throw std::runtime_error(contour_path + ": does not load");
    }
    return loaded_.emplace(transport, loaded).first->second;
}

// The files are loaded once, but the pose is measured at each call because the result depends on
// alpha_ref: 120 for the repair rows, 100 for the dimension rows.
game::AnimDim MachineMeasures::pose(const std::string& transport, int alpha_ref) {
    return game::get_anim_dim(measurer_, load(transport).animation, "__setup", alpha_ref);
}

int MachineMeasures::contour_width(const std::string& transport) {
    return renderer_.sprite_get_width(load(transport).contour);
}

PixelBox MachineMeasures::contour_box(const std::string& transport) {
    return sprite_alpha_bbox(renderer_, load(transport).contour, 0, 0);
}

game::ContentTables measure_content_rows(const game::ContentTables& tables,
                                         MachineMeasures& measures) {
    game::ContentTables out = tables;
    for (game::PuzzleLayout& layout : out.layouts) {
        // The first transport stands for the whole layout, both for this check and for the design,
        // so the list must not be empty.
        if (given_layout(layout.transports.front())) continue;
        layout.rows = design_rows(machine_design(layout.transports.front()));
        layout.provisional = false;
    }
    for (game::Scene& scene : out.scenes) {
        for (std::size_t i = 0; i < scene.layers.size(); ++i) {
            game::SceneLayer& layer = scene.layers[i];
            // A given scene row is known by its position in the scene, so reordering layers
            // changes which rows are kept.
            if (given_scene_row(scene.house, scene.stage, static_cast<int>(i))) continue;
            layer.text = finished_row(tables, scene, layer);
            // The row is decoded again from the new text so that the two agree; the text is held
            // without its braces.
            layer.row = game::decode_scene_row("{" + layer.text + "}");
            layer.provisional = false;
        }
    }
    for (game::RepairOffsets& row : out.repair_offsets) {
        if (given_repair_row(row.key)) continue;
        measure_repair_row(row, measures);
        row.provisional = false;
    }
    for (game::AnimDimEntry& entry : out.anim_dims) {
        if (given_anim_dim_row(entry.keys.front())) continue;
        measure_anim_dim_row(entry, measures);
        entry.provisional = false;
    }
    return out;
}

std::vector<std::string> contour_scale_mismatches(const game::ContentTables& tables,
                                                  MachineMeasures& measures) {
    std::vector<std::string> lines;
    for (const game::AnimDimEntry& entry : tables.anim_dims) {
        // Every key is checked here, while measuring uses only the first, so machines that share a
        // row but differ in art show up.
        for (const std::string& key : entry.keys) {
            const std::string& t = transport_with(key, &game::TransportRow::animation);
            const double scale =
                game::anim_dim_row(measures.pose(t, anim_dim_alpha_ref), measures.contour_width(t))
                    .contour_scale;
            // The tolerance absorbs floating point noise. to_string prints six decimals, so a
            // smaller difference can be reported with two equal-looking numbers.
            if (std::abs(scale - entry.row.contour_scale) > 1e-9) {
                lines.push_back(key + ": the art gives contour scale " + std::to_string(scale) +
                                ", the row has " + std::to_string(entry.row.contour_scale));
            }
        }
    }
    return lines;
}

}  // namespace wy::assets
