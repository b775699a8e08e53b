#include "tools/assets/machine_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "game/content/content_tables.h"
#include "game/content/transport_animations.h"
#include "tools/assets/random.h"
#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

Colour outline_of(Colour c) { return c.shade(-0.65); }

// A picture around a centre, `half` sd pixels to each side rounded up to whole pixels, so the
// sides are even at scale 1 and 2: the centre the loader puts the origin at is the centre the
// art is drawn around, and HD is exactly twice sd.
Canvas centred_canvas(Point half, double k) {
    return Canvas(static_cast<int>(2 * std::ceil(half.x) * k),
                  static_cast<int>(2 * std::ceil(half.y) * k));
}

// A picture centred on the machine's centre that holds every part.
Canvas machine_canvas(const MachineDesign& d, double k) {
    return centred_canvas(contour_half_size(d), k);
}

// The whole machine drawn at scale k on its contour-sized picture, kept for reuse.
const Canvas& paint_parts(const MachineDesign& d, double k) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, double>, Canvas> drawn;
    std::lock_guard lock(mutex);
    auto it = drawn.find({d.transport, k});
    if (it == drawn.end()) {
        const Point half = contour_half_size(d);
        Canvas c = render_machine(d.plan, k, std::ceil(half.x), std::ceil(half.y));
        it = drawn.emplace(std::pair{d.transport, k}, std::move(c)).first;
    }
    return it->second;
}

// The pixels of the machine at scale k that belong to part row `row`, on a picture centred on
// the part's centre.
Canvas cut_part(const MachineDesign& d, std::size_t row, double k) {
    const MachinePart& part = d.parts[row];
    auto belongs = [&](const Canvas& whole, double scale, int x, int y) {
        return whole.at(x, y).a > 0 &&
               part_at(d, {(x + 0.5 - whole.width() / 2.0) / scale,
                           (y + 0.5 - whole.height() / 2.0) / scale}) == static_cast<int>(row);
    };
    // The half size is measured at scale 1, so HD is exactly twice sd.
    const Canvas& sd = paint_parts(d, 1);
    double hx = 1, hy = 1;
    for (int y = 0; y < sd.height(); ++y) {
        for (int x = 0; x < sd.width(); ++x) {
            if (!belongs(sd, 1, x, y)) continue;
            hx = std::max(hx, std::fabs(x + 0.5 - sd.width() / 2.0 - part.x) + 1);
            hy = std::max(hy, std::fabs(y + 0.5 - sd.height() / 2.0 - part.y) + 1);
        }
    }
    const Canvas& whole = paint_parts(d, k);
    Canvas c = centred_canvas({hx + art_margin, hy + art_margin}, k);
    const int ox =
        static_cast<int>(std::lround(whole.width() / 2.0 + part.x * k - c.width() / 2.0));
    const int oy =
        static_cast<int>(std::lround(whole.height() / 2.0 + part.y * k - c.height() / 2.0));
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const int sx = x + ox, sy = y + oy;
            if (sx >= 0 && sy >= 0 && sx < whole.width() && sy < whole.height() &&
                belongs(whole, k, sx, sy)) {
                c.set(x, y, whole.at(sx, sy));
            }
        }
    }
    return c;
}

// The first row of a part index.
std::size_t row_of(const MachineDesign& d, int index) {
    for (std::size_t r = 0; r < d.parts.size(); ++r) {
        if (d.parts[r].index == index) return r;
    }
    return 0;
}

// The contour picture's width over the scale, as pixels spanned, over the pixels the parts
// span at alpha above 100.
double pose_scale_of(const MachineDesign& d) {
    int left, top, right, bottom;
    if (!paint_parts(d, 1).opaque_box(101, left, top, right, bottom)) return 1;
    const game::AnimDimEntry* row =
        game::content_tables().anim_dim(game::get_tran_animation(d.transport));
    const double contour_scale = row ? row->row.contour_scale : 1;
    // A measured width is the last pixel column less the first: one less than the pixels.
    const double contour_width = machine_canvas(d, 1).width();
    return (contour_width / contour_scale + 1) / (right - left + 1);
}

}  // namespace

Canvas paint_contour(const MachineDesign& d, double k) {
    Canvas c = paint_parts(d, k);
    c.recolour(d.colour.shade(0.78));
    c.outline_mask(std::max(3, static_cast<int>(4 * k)), outline_of(d.colour));
    return c;
}

Canvas paint_part(const MachineDesign& d, int index, double k) {
    Canvas c = cut_part(d, row_of(d, index), k);
    // A thin edge along the cut shows where one piece ends.
    c.outline_mask(std::max(1, static_cast<int>(std::lround(1.5 * k))), outline_of(d.colour));
    return c;
}

Canvas paint_part_silhouette(const MachineDesign& d, int index, double k) {
    Canvas c = cut_part(d, row_of(d, index), k);
    c.recolour({60, 60, 75, 255}, 0.6);
    return c;
}

Canvas paint_machine(const MachineDesign& d, double k, double scale) {
    return paint_parts(d, k * scale);
}

Canvas paint_collection(const MachineDesign& d, double k, bool shadow) {
    Canvas c = paint_machine(d, k, 0.6);
    if (shadow) c.recolour({0, 0, 0, 255}, 0.35);
    return c;
}

Canvas paint_repair(const MachineDesign& d, int spot, RepairKind kind, double k) {
    const double size = d.spots[static_cast<std::size_t>(spot)].size * k;
    Canvas c(static_cast<int>(std::ceil(size)), static_cast<int>(std::ceil(size)));
    // The three kinds of one spot share their outline, so paint covers ground covers rust.
    Random rng(d.transport + "/spot" + std::to_string(spot));
    const double cx = size / 2, cy = size / 2;
    struct Lobe {
        double x, y, r;
    };
    std::vector<Lobe> lobes;
    for (int i = 0; i < 6; ++i) {
        double a = rng.uniform(0, 6.283), dist = rng.uniform(0.05, 0.22) * size;
        lobes.push_back(
            {cx + std::cos(a) * dist, cy + std::sin(a) * dist, rng.uniform(0.16, 0.26) * size});
    }
    static const Colour base[] = {{168, 82, 32, 235}, {196, 198, 204, 240}, {0, 0, 0, 0}};
    Colour fill = kind == RepairKind::paint ? d.colour.shade(0.1) : base[static_cast<int>(kind)];
    for (const Lobe& l : lobes) c.fill_circle(l.x, l.y, l.r, fill);
    Canvas detail(c.width(), c.height());
    if (kind == RepairKind::rust) {
        for (int i = 0; i < 14; ++i) {
            detail.fill_circle(rng.uniform(0.2, 0.8) * size, rng.uniform(0.2, 0.8) * size,
                               rng.uniform(0.02, 0.05) * size, {110, 48, 18, 255});
        }
    } else if (kind == RepairKind::ground) {
        for (int i = 0; i < 6; ++i) {
            double y = rng.uniform(0.25, 0.75) * size;
            detail.line({0.2 * size, y}, {0.8 * size, y + rng.uniform(-0.1, 0.1) * size}, 1.5 * k,
                        {140, 142, 150, 255});
        }
    } else {
        detail.fill_ellipse(cx - 0.1 * size, cy - 0.12 * size, 0.14 * size, 0.07 * size,
                            {255, 255, 255, 170});
    }
    // Details only where the spot is.
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            if (c.at(x, y).a > 0) c.blend(x, y, detail.at(x, y), c.at(x, y).a / 255.0);
        }
    }
    return c;
}

double machine_pose_scale(const MachineDesign& d) {
    static std::mutex mutex;
    static std::map<std::string, double> scales;
    std::lock_guard lock(mutex);
    auto it = scales.find(d.transport);
    if (it == scales.end()) it = scales.emplace(d.transport, pose_scale_of(d)).first;
    return it->second;
}

SkeletonArt machine_skeleton(const MachineDesign& d, const std::string& dir, double k) {
    SkeletonArt art;
    Skeleton& sk = art.skeleton;
    // Positions are in skeleton units (the tree's scale k comes with the file), pictures in
    // the tree's pixels.
    const double f = machine_pose_scale(d), pixels = k * f;
    sk.bones = {{"root"}, {"body", "root"}};
    // A faint shadow under the wheels, left out by measures at alpha 100 and above.
    Canvas shadow(static_cast<int>((d.right - d.left) * pixels), static_cast<int>(30 * pixels));
    shadow.fill_ellipse(shadow.width() / 2.0, shadow.height() / 2.0, shadow.width() / 2.0,
                        shadow.height() / 2.0, {0, 0, 0, 70});
    art.images.emplace_back(dir + "/shadow.png", shadow);
    sk.slots.push_back(
        {"shadow", "root", dir + "/shadow.png", f * (d.left + d.right) / 2, f * (d.bottom - 8)});

    // The body without its wheels, then each wheel on a bone of its own so it can turn.
    const Point half = contour_half_size(d);
    art.images.emplace_back(dir + "/body.png", render_machine(d.plan, pixels, std::ceil(half.x),
                                                              std::ceil(half.y), false));
    sk.slots.push_back({"body", "body", dir + "/body.png"});
    std::vector<std::string> wheel_bones;
    std::map<double, std::string> wheel_images;
    for (const Wheel& w : d.wheels) {
        auto [it, fresh] = wheel_images.emplace(
            w.r, dir + "/wheel_" + std::to_string(wheel_images.size()) + ".png");
        if (fresh) {
            VectorCanvas v(static_cast<int>(2 * std::ceil((w.r + 4) * pixels)),
                           static_cast<int>(2 * std::ceil((w.r + 4) * pixels)));
            v.translate(v.width() / 2.0, v.height() / 2.0);
            v.scale(pixels, pixels);
            draw_wheel(v, {0, 0, w.r});
            art.images.emplace_back(it->second, v.to_canvas());
        }
        const std::string bone = "wheel" + std::to_string(wheel_bones.size());
        sk.bones.push_back({bone, "body", f * w.x, f * w.y});
        sk.slots.push_back({bone, bone, it->second});
        wheel_bones.push_back(bone);
    }

    auto spin = [&](double seconds, double turns) {
        std::vector<SkBoneTrack> tracks;
        for (const std::string& b : wheel_bones) {
            tracks.push_back({b, {{0, 0}, {seconds, -360 * turns}}, {}, {}});
        }
        return tracks;
    };
    SkAnimation setup{"__setup", 0, {}, {}};
    SkAnimation action{"action", 2.4, spin(2.4, 3), {}};
    action.bones.push_back({"root", {}, {{0, 0, 0}, {0.35, -25, 0}, {2.4, 1400, 0}}, {}});
    SkAnimation parade{"parade", 1.2, spin(1.2, 1), {}};
    parade.bones.push_back({"body", {}, {{0, 0, 0}, {0.6, 0, -5}, {1.2, 0, 0}}, {}});
    SkAnimation idle{"idle", 1.6, {}, {}};
    idle.bones.push_back({"body", {}, {{0, 0, 0}, {0.8, 0, -3}, {1.6, 0, 0}}, {}});
    sk.animations = {setup, action, parade, idle};
    return art;
}

}  // namespace wy::assets
