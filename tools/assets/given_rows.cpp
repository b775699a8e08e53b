/*
 * Answers, by lookup in short fixed lists, whether a content row is given by the design and so
 * must not be overwritten with measured values. Names must match exactly, and a name or scene that
 * is not listed counts as measured.
 */
#include "tools/assets/given_rows.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace wy::assets {
namespace {

constexpr std::array<std::string_view, 3> layouts = {"soger", "logger", "g47_moving_truck"};
constexpr std::array<std::string_view, 4> repair_rows = {"g1-logger", "g9-flatbed-truck",
                                                         "g99_ambulance", "g87_move_tree"};
constexpr std::array<std::string_view, 6> anim_dim_rows = {
    "g1-logger", "g4-excavator", "spr_a_concrete_pump", "Pzl_gml55_paver", "g82_minivan", "g99"};

// Stands for a scene without a stage. It is not a wildcard: a house listed with it matches only
// when no stage is passed.
constexpr int every_stage = -1;
// Scenes given in full, by house and stage.
constexpr std::array<std::pair<int, int>, 9> scenes = {
    {{0, 0}, {0, 10}, {0, 17}, {1, 3}, {2, 13}, {3, 0}, {5, 10}, {7, 2}, {13, every_stage}}};
// Single rows given in scenes that are otherwise the art's: house, stage, row.
constexpr std::array<std::tuple<int, int, int>, 3> scene_rows = {{{0, 6, 2}, {4, 5, 1}, {4, 6, 1}}};

template <class List, class Value>
bool listed(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool given_layout(std::string_view transport) { return listed(layouts, transport); }

bool given_repair_row(std::string_view repair_name) { return listed(repair_rows, repair_name); }

bool given_anim_dim_row(std::string_view animation) { return listed(anim_dim_rows, animation); }

bool given_scene_row(int house, std::optional<int> stage, int row) {
    const int s = stage.value_or(every_stage);
    // A scene listed as a whole answers for whichever row is asked; otherwise the single row must
    // be listed, as with house 0, stage 6, row 2, its third row.
    return listed(scenes, std::pair{house, s}) || listed(scene_rows, std::tuple{house, s, row});
}

}  // namespace wy::assets
