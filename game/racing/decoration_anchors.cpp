/*
 * Computes where decorations hang on a row of houses. A season's table, found by decoration kind,
 * gives each house variant either hand-set offsets or just a count that spread() turns into an
 * even layout. get_assemble_coord() picks between the two and applies the table's downward shift,
 * and row_anchors() adds the result to the house centres. The ghost and ridgepole anchors don't
 * use these tables.
 */
#include "game/racing/decoration_anchors.h"

#include <algorithm>
#include <map>

namespace wy::game {
namespace {

// The length of counts decides which variants exist, even for those with a hand-set row. A variant
// found in rows takes that row whole and its count is not read, so keep the two in agreement when
// editing.
struct Table {
    std::vector<int> counts;                  // anchors per variant
    std::map<int, std::vector<Offset>> rows;  // variants whose offsets are fixed by hand
    double lower = 0;                         // every offset moved down by this much
};

struct Bounds {
    double dx_min, dx_max, dy_min, dy_max;
};
constexpr Bounds diwali_bounds{-110, 110, -119, 63};
constexpr Bounds halloween_bounds{-130, 150, -105, 110};

// Initialised at run time and copied by diwali_tables() on its first call, so that call must not
// come from another file's static initialiser. The counts cover 16 variants, 0 to 15.
const Table diwali_base{
    {1, 3, 2, 1, 1, 3, 2, 2, 3, 5, 2, 2, 2, 1, 2, 2},
    {{0, {{0, -16}}}, {9, {{-69, 27}, {69, 27}, {0, -92}, {-72, -52}, {69, -50}}}}};

const std::map<std::string, Table, std::less<>>& diwali_tables() {
    static const std::map<std::string, Table, std::less<>> tables = [] {
        std::map<std::string, Table, std::less<>> t;
        t["choose_flags"] = diwali_base;
        t["choose_flashlight_2"] = diwali_base;
        // A copy of the base with its own shift: variant 0 hangs at (0, -16) in the base, at (0,
        // 4) here and at (0, -6) in low10.
        Table low20 = diwali_base;
        low20.lower = 20;
        t["choose_flashlight_1"] = low20;
        Table low10 = diwali_base;
        low10.lower = 10;
        t["choose_garland"] = low10;
        t["choose_flashlight_0"] = {{3, 8, 5, 3, 3, 7, 4, 5, 8, 9, 6, 5, 4, 4, 6, 6},
                                    {{0, {{-35, -28}, {35, -25}, {-1, -25}}}}};
        t["lever_garland_with_bulbs"] = {{2, 6, 4, 6, 2, 5, 4, 4, 8, 11, 7, 6, 6, 4, 6, 4},
                                         {{0, {{-23, -21}, {24, -21}}},
                                          {9,
                                           {{-23, -96},
                                            {27, -96},
                                            {-97, -58},
                                            {-47, -57},
                                            {2, -58},
                                            {52, -57},
                                            {96, 21},
                                            {46, 21},
                                            {-98, 21},
                                            {-49, 21},
                                            {-1, 21}}}}};
        return t;
    }();
    return tables;
}

const std::map<std::string, Table, std::less<>>& halloween_tables() {
    static const std::map<std::string, Table, std::less<>> tables = [] {
        std::map<std::string, Table, std::less<>> t;
        // The season's tables list 11 variants, 0 to 10, and only variant 0 has hand-set offsets.
        t["choose_flags"] = {{2, 1, 1, 1, 2, 1, 2, 2, 1, 1, 2}, {{0, {{-35, -62}, {-4, 37}}}}};
        t["choose_garland"] = {
            {7, 5, 5, 5, 7, 5, 6, 4, 5, 5, 7},
            {{0, {{87, -93}, {50, -80}, {7, -86}, {-31, -77}, {-71, -82}, {-3, 30}, {-54, 83}}}}};
        Table bulbs{{3, 2, 2, 3, 2, 2, 4, 3, 3, 2, 3}, {{0, {{-45, -68}, {44, -68}, {1, 33}}}}};
        t["choose_garland_with_bulbs"] = bulbs;
        t["choose_paper_garland"] = bulbs;
        t["choose_silhouette"] = {{5, 3, 3, 4, 3, 3, 5, 5, 3, 5, 3},
                                  {{0, {{-3, -48}, {85, -61}, {-83, -61}, {66, 22}, {-66, 25}}}}};
        return t;
    }();
    return tables;
}

// Offsets for a variant without hand-set ones: rows of up to four across the house's face,
// the first under the roof, kept inside the season's bounds.
std::vector<Offset> spread(int count, int variant, const Bounds& b) {
    std::vector<Offset> out;
    // Based on the nearer side bound, so the rows stay centred even where the bounds are lopsided:
    // 77 for diwali, 0.7 * 130 = 91 for halloween.
    const double span = std::min(-b.dx_min, b.dx_max) * 0.7;
    for (int j = 0; j < count; ++j) {
        int row = j / 4, in_row = std::min(count - row * 4, 4), col = j % 4;
        // A lone anchor goes to the middle, which also avoids dividing by zero. With diwali bounds
        // a row of three gives -77, 0 and 77; five anchors make a full row of four and one at 0
        // beneath it.
        double dx = in_row == 1 ? 0 : -span + 2 * span * col / (in_row - 1);
        // Rows are 45 apart, and the variant moves the whole layout by 0, 4 or 8: variant 1 starts
        // at -66, its second row at -21.
        double dy = -70 + 45 * row + 4 * (variant % 3);
        out.push_back({std::clamp(dx, b.dx_min, b.dx_max), std::clamp(dy, b.dy_min, b.dy_max)});
    }
    return out;
}

}  // namespace

std::vector<Offset> get_assemble_coord(bool diwali, const std::string& kind, int variant) {
    const auto& tables = diwali ? diwali_tables() : halloween_tables();
    auto it = tables.find(kind);
    // The variant is checked against counts before counts is indexed below; an unknown kind or
    // variant yields an empty list, so such a house simply gets no anchors.
    if (it == tables.end() || variant < 0 || variant >= static_cast<int>(it->second.counts.size()))
        return {};
    const Table& t = it->second;
    auto row = t.rows.find(variant);
    std::vector<Offset> out = row != t.rows.end()
                                  ? row->second
                                  : spread(t.counts[static_cast<std::size_t>(variant)], variant,
                                           diwali ? diwali_bounds : halloween_bounds);
    // Applied after spread() has clamped, and to hand-set rows as well, so a shifted offset is not
    // held to the season's bounds again.
    for (Offset& o : out) o.dy += t.lower;
    return out;
}

std::vector<std::pair<double, double>> row_anchors(const BuildingRow& row, bool diwali,
                                                   const std::string& kind,
                                                   const std::vector<int>& slots) {
    std::vector<int> used = slots;
    if (used.empty()) {
        for (int i = 0; i < row.num; ++i) used.push_back(i);
    }
    std::vector<std::pair<double, double>> out;
    for (int i : used) {
        // Slots outside the row are skipped, while a slot listed twice gives its anchors twice.
        // Only order is checked for length, so x_coord and y_coord must be at least as long.
        if (i < 0 || i >= static_cast<int>(row.order.size())) continue;
        auto s = static_cast<std::size_t>(i);
        for (const Offset& o : get_assemble_coord(diwali, kind, row.order[s]))
            out.emplace_back(row.x_coord[s] + o.dx, row.y_coord[s] + o.dy);
    }
    return out;
}

// The points run from right to left, x falling from 5592 to 133; the reference stays valid because
// the list is static.
const std::vector<std::pair<double, double>>& ghost_anchors() {
    static const std::vector<std::pair<double, double>> points = {
        {5592, 111}, {5418, 108}, {5257, 106}, {5004, 102}, {4810, 111}, {4637, 109}, {4457, 115},
        {4277, 122}, {4108, 115}, {3948, 114}, {3775, 116}, {3577, 101}, {3368, 112}, {3213, 110},
        {2993, 111}, {2796, 107}, {2643, 122}, {1566, 129}, {1379, 109}, {1235, 110}, {1089, 107},
        {905, 124},  {665, 109},  {475, 115},  {304, 105},  {133, 117}};
    return points;
}

std::vector<std::pair<double, double>> ridgepole_anchors(
    const std::vector<std::pair<double, double>>& pillars, double pillar_height) {
    std::vector<std::pair<double, double>> out;
    for (const auto& [px, py] : pillars) {
        // Measured from the pillar's top, taking py as its centre: a pillar at (500, 300) of
        // height 200 gives y = 250 and x = 100, 500 and 900.
        double y = py - pillar_height / 2 + 50;
        for (double dx : {-400.0, 0.0, 400.0}) out.emplace_back(px + dx, y);
    }
    return out;
}

}  // namespace wy::game
