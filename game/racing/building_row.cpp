/*
 * Builds the row of houses along a seasonal track: the variant standing in each slot, the images
 * and the centres. Both builders fill order, then load the images, then call place; that sequence
 * matters, because place reads each slot's size through order and spr. The length of order must
 * equal num, since place walks num slots. The decoration anchors are left empty.
 */
#include "game/racing/building_row.h"

#include <numeric>

#include "engine/runtime/runtime.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/util/dlog.h"

namespace wy::game {
namespace {

constexpr double shift = 120;  // everything on the track is drawn this much higher
constexpr double ground_line = 460;

// Fisher-Yates from the last slot down. It only swaps entries, so each variant still appears as
// often as before.
void shuffle(std::vector<int>& order) {
    for (int k = static_cast<int>(order.size()) - 1; k >= 1; --k) {
        int j = rt().random().irandom(k);
        std::swap(order[static_cast<std::size_t>(k)], order[static_cast<std::size_t>(j)]);
    }
}

void load_images(BuildingRow& row, const std::string& season, const std::string& global_prefix,
                 int variants) {
    row.spr.clear();
    for (int v = 0; v < variants; ++v) {
        // Names count from 1 and variants from 0, so variant 0 loads build_1_1.png.
        row.spr.push_back(
            load_sprite(global_prefix + std::to_string(v + 1), row_house_file(season, v)));
    }
}

double width_of(const BuildingRow& row, int slot) {
    return rt().renderer().sprite_get_width(row.spr[static_cast<std::size_t>(row.order[slot])]);
}

double height_of(const BuildingRow& row, int slot) {
    return rt().renderer().sprite_get_height(row.spr[static_cast<std::size_t>(row.order[slot])]);
}

// Places slot 0 at x0 and each next slot gap(i) px after the previous, all on the ground line.
template <class Gap>
void place(BuildingRow& row, double x0, Gap gap) {
    row.x_coord.assign(static_cast<std::size_t>(row.num), 0);
    row.y_coord.assign(static_cast<std::size_t>(row.num), 0);
    for (int i = 0; i < row.num; ++i) {
        auto s = static_cast<std::size_t>(i);
        // These are centres, so the distance is half of both widths plus the gap: widths 200 and
        // 100 with a gap of 10 put them 160 apart.
        row.x_coord[s] =
            i == 0 ? x0
                   : row.x_coord[s - 1] + (width_of(row, i - 1) + width_of(row, i)) / 2 + gap(i);
        row.y_coord[s] = ground_line - height_of(row, i) / 2 - shift;
    }
}

}  // namespace

std::string row_house_file(const std::string& season, int variant) {
    return "g6_racing/season/" + season + "/build_" + std::to_string(variant + 1) + "_1.png";
}

BuildingRow halloween_row() {
    BuildingRow row;
    row.num = 2 * halloween_variants;
    for (int pass = 0; pass < 2; ++pass) {
        for (int v = 0; v < halloween_variants; ++v) row.order.push_back(v);
    }
    shuffle(row.order);
    load_images(row, "halloween", "spr_racing_halloween_build_", halloween_variants);
    place(row, 110, [](int) { return 10.0; });
    return row;
}

BuildingRow diwali_row(const std::string& first_challenge) {
    BuildingRow row;
    row.num = 2 * diwali_variants;
    // Slots 0 to 7 get variants 8 to 15, slots 8 to 23 get all sixteen, and slots 24 to 31 get 0
    // to 7, so each variant appears twice.
    for (int v = 8; v < 16; ++v) row.order.push_back(v);
    for (int v = 0; v < 16; ++v) row.order.push_back(v);
    for (int v = 0; v < 8; ++v) row.order.push_back(v);
    bool garland = first_challenge == "lever_garland_with_bulbs";
    // The close gaps go by slot, not by variant, so they suit the fixed order, where slots 8 to 15
    // hold variants 0 to 7.
    if (!garland) shuffle(row.order);
    std::string text;
    for (int v : row.order) {
        if (!text.empty()) text += ',';
        text += std::to_string(v);
    }
    dlog("$ORDER$: " + text);
    load_images(row, "india", "spr_racing_india_build_", diwali_variants);
    static constexpr double close_gaps[] = {-10, -6, -9, 0, -13, -10, 0};  // slots 9 to 15
    place(row, 90, [garland](int i) {
        if (!garland) return 2.0;
        return i >= 9 && i <= 15 ? close_gaps[i - 9] : 2.0;
    });
    return row;
}

}  // namespace wy::game
