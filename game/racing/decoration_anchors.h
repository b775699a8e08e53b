#pragma once
// Where the decorations of a seasonal race hang: offsets from each house's centre per
// decoration kind and house variant, and the anchor lists built from them.
#include <string>
#include <utility>
#include <vector>

#include "game/racing/building_row.h"

namespace wy::game {

struct Offset {
    double dx = 0, dy = 0;
    bool operator==(const Offset&) const = default;
};

// The offsets of the kind on the variant; none for a kind the season has no table for.
// `diwali` picks the season's table set.
std::vector<Offset> get_assemble_coord(bool diwali, const std::string& kind, int variant);

// Every slot's offsets added to its centre, slot by slot; `slots` limits the slots used
// (empty: all).
std::vector<std::pair<double, double>> row_anchors(const BuildingRow& row, bool diwali,
                                                   const std::string& kind,
                                                   const std::vector<int>& slots = {});

// The 26 fixed points the ghosts of lever_ghost float at.
const std::vector<std::pair<double, double>>& ghost_anchors();

// Three anchors about each ridgepole pillar.
std::vector<std::pair<double, double>> ridgepole_anchors(
    const std::vector<std::pair<double, double>>& pillars, double pillar_height);

}  // namespace wy::game
