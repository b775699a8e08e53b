/*
 * Looks up a skeleton's parts by name with linear searches, and turns a region's placement into
 * four corner points in its bone's space.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

namespace wy {
namespace {

template <class T>
int index_of(const std::vector<T>& items, const std::string& name) {
    // The first match wins, and -1 stands for no match.
    auto it = std::find_if(items.begin(), items.end(), [&](const T& i) { return i.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

void place_region(RegionAttachment& r) {
    Affine local = Affine::place(r.x, r.y, r.rotation, r.scale_x, r.scale_y);
    // Corners are measured from the origin, so the origin lands on (x, y): width 100 with origin_x
    // 25 gives left -25 and right 75.
    double left = -r.origin_x, top = -r.origin_y;
    double right = r.width - r.origin_x, bottom = r.height - r.origin_y;
    const double xs[4] = {left, right, right, left};
    const double ys[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i) {
        auto [x, y] = local.apply(xs[i], ys[i]);
        r.corners[2 * i] = x;
        r.corners[2 * i + 1] = y;
    }
}

int SkeletonData::find_bone(const std::string& name) const { return index_of(bones, name); }
int SkeletonData::find_slot(const std::string& name) const { return index_of(slots, name); }
int SkeletonData::find_skin(const std::string& name) const { return index_of(skins, name); }
int SkeletonData::find_animation(const std::string& name) const {
    return index_of(animations, name);
}

}  // namespace wy
