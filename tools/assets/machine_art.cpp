#include "tools/assets/machine_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "game/content/content_tables.h"
#include "game/content/transport_animations.h"
#include "tools/assets/random.h"
#include "tools/assets/text.h"

namespace wy::assets {
namespace {

const Colour window_blue{170, 215, 240, 255};
const Colour tyre_grey{55, 55, 62, 255};

Colour outline_of(Colour c) { return c.shade(-0.65); }

// The shape unturned, centred in a picture of its size plus the margin, outlined.
Canvas shape_picture(const PartShape& s, Colour fill, double k, bool details) {
    const double w = s.w * k, h = s.h * k, m = art_margin * k;
    Canvas c(static_cast<int>(std::ceil(w + 2 * m)), static_cast<int>(std::ceil(h + 2 * m)));
    const double x = m, y = m, cx = m + w / 2, cy = m + h / 2;
    switch (s.form) {
        case PartForm::box:
            c.fill_rect(x, y, w, h, fill);
            break;
        case PartForm::round_box:
            c.fill_round_rect(x, y, w, h, std::min(w, h) * 0.3, fill);
            break;
        case PartForm::ellipse:
        case PartForm::drum:
            c.fill_ellipse(cx, cy, w / 2, h / 2, fill);
            break;
        case PartForm::wheel:
            c.fill_circle(cx, cy, w / 2, tyre_grey);
            break;
        case PartForm::cab:
            c.fill_polygon(
                {{x + w * 0.35, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y + h * 0.45}},
                fill);
            break;
        case PartForm::arm:
            c.fill_round_rect(x, y, w, h, h / 2, fill);
            break;
    }
    c.outline_mask(std::max(2, static_cast<int>(std::lround(2.5 * k))), outline_of(fill));
    if (!details) return c;
    switch (s.form) {
        case PartForm::wheel:
            c.fill_circle(cx, cy, w * 0.22, fill);
            c.fill_circle(cx, cy, w * 0.07, outline_of(fill));
            for (int i = 0; i < 5; ++i) {
                double a = i * 2 * 3.14159265358979 / 5;
                c.fill_circle(cx + std::cos(a) * w * 0.15, cy + std::sin(a) * w * 0.15, w * 0.025,
                              outline_of(fill));
            }
            break;
        case PartForm::cab:
            c.fill_polygon({{x + w * 0.42, y + h * 0.12},
                            {x + w * 0.85, y + h * 0.12},
                            {x + w * 0.85, y + h * 0.48},
                            {x + w * 0.18, y + h * 0.48}},
                           window_blue);
            break;
        case PartForm::drum:
            for (int i = -2; i <= 2; ++i) {
                c.line({cx + i * w * 0.16 - w * 0.08, cy - h * 0.38},
                       {cx + i * w * 0.16 + w * 0.08, cy + h * 0.38}, 4 * k, fill.shade(-0.3));
            }
            break;
        case PartForm::arm:
            c.fill_circle(x + h / 2, cy, h * 0.22, outline_of(fill));
            c.fill_circle(x + w - h / 2, cy, h * 0.22, outline_of(fill));
            break;
        default:
            c.fill_rect(cx - w * 0.3, y + h * 0.18, w * 0.6, std::max(3.0, h * 0.08),
                        fill.shade(0.35));
    }
    return c;
}

// Draws the shape turned by its angle with its centre at (x, y) of `target`.
void place(Canvas& target, const Canvas& shape, double angle, double x, double y) {
    Affine m = Affine::translate(x, y) * Affine::rotate(angle) *
               Affine::translate(-shape.width() / 2.0, -shape.height() / 2.0);
    target.draw(shape, m);
}

// Parts back to front: by depth step, then table order.
std::vector<const MachinePart*> draw_order(const MachineDesign& d) {
    std::vector<const MachinePart*> order;
    for (const MachinePart& p : d.parts) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [](const MachinePart* a, const MachinePart* b) {
        return a->depth < b->depth;
    });
    return order;
}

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

Canvas part_canvas(const PartShape& s, double k) {
    const Point half = part_half_extent(s);
    return centred_canvas({half.x + art_margin, half.y + art_margin}, k);
}

// Every part in colour where the design puts it, back to front, on a contour-sized picture.
Canvas paint_parts(const MachineDesign& d, double k) {
    Canvas c = machine_canvas(d, k);
    for (const MachinePart* p : draw_order(d)) {
        const PartShape& s = d.shape(p->index);
        place(c, shape_picture(s, d.colour, k, true), s.angle, c.width() / 2.0 + p->x * k,
              c.height() / 2.0 + p->y * k);
    }
    return c;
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

void name_label(Canvas& c, const std::string& name, double x, double y, double k, double width) {
    draw_text(
        c, name, x, y,
        {static_cast<int>(24 * k), {25, 25, 30, 255}, true, static_cast<int>(std::lround(3 * k))},
        width);
}

}  // namespace

Canvas paint_contour(const MachineDesign& d, double k) {
    Canvas c = machine_canvas(d, k);
    const Colour pale = d.colour.shade(0.78);
    for (const MachinePart* p : draw_order(d)) {
        const PartShape& s = d.shape(p->index);
        place(c, shape_picture(s, pale, k, false), s.angle, c.width() / 2.0 + p->x * k,
              c.height() / 2.0 + p->y * k);
    }
    c.recolour(pale);
    c.outline_mask(std::max(3, static_cast<int>(4 * k)), outline_of(d.colour));
    name_label(c, d.transport, c.width() / 2.0, c.height() / 2.0, k, c.width() * 0.8);
    return c;
}

Canvas paint_part(const MachineDesign& d, int index, double k) {
    const PartShape& s = d.shape(index);
    Canvas c = part_canvas(s, k);
    place(c, shape_picture(s, d.colour, k, true), s.angle, c.width() / 2.0, c.height() / 2.0);
    draw_text(c, std::to_string(index), c.width() / 2.0, c.height() / 2.0,
              {static_cast<int>(16 * k), {20, 20, 20, 255}, true, static_cast<int>(2 * k)});
    return c;
}

Canvas paint_part_silhouette(const MachineDesign& d, int index, double k) {
    const PartShape& s = d.shape(index);
    Canvas c = part_canvas(s, k);
    place(c, shape_picture(s, {70, 70, 80, 255}, k, false), s.angle, c.width() / 2.0,
          c.height() / 2.0);
    c.recolour({60, 60, 75, 255}, 0.6);
    return c;
}

Canvas paint_machine(const MachineDesign& d, double k, double scale) {
    const double ks = k * scale;
    Canvas c = paint_parts(d, ks);
    name_label(c, d.transport, c.width() / 2.0, c.height() / 2.0 + 78 * ks, ks, c.width() * 0.8);
    return c;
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

    std::vector<std::string> wheel_bones;
    std::map<int, bool> drawn;
    int n = 0;
    for (const MachinePart* p : draw_order(d)) {
        const std::string image = dir + "/part_" + std::to_string(p->index) + ".png";
        if (!drawn[p->index]) {
            drawn[p->index] = true;
            art.images.emplace_back(image, paint_part(d, p->index, pixels));
        }
        const std::string slot = "part" + std::to_string(n++);
        if (d.shape(p->index).form == PartForm::wheel) {
            const std::string bone = "wheel" + std::to_string(wheel_bones.size());
            sk.bones.push_back({bone, "body", f * p->x, f * p->y});
            wheel_bones.push_back(bone);
            sk.slots.push_back({slot, bone, image});
        } else {
            sk.slots.push_back({slot, "body", image, f * p->x, f * p->y});
        }
    }
    Canvas label(static_cast<int>(std::min(300.0, d.right - d.left) * pixels),
                 static_cast<int>(40 * pixels));
    label.fill_round_rect(0, 0, label.width(), label.height(), 10 * pixels, {255, 255, 255, 220});
    name_label(label, d.transport, label.width() / 2.0, label.height() / 2.0, pixels,
               label.width() * 0.9);
    art.images.emplace_back(dir + "/label.png", label);
    // The name plate sits on the machine, inside the pose's box, so measures of the pose are
    // the machine's.
    sk.slots.push_back({"label", "body", dir + "/label.png", f * (d.left + d.right) / 2,
                        f * (d.top + d.bottom) / 2});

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
