#include "tools/assets/machine_design.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "game/content/content_tables.h"
#include "tools/assets/given_rows.h"
#include "tools/assets/random.h"

namespace wy::assets {
namespace {

// Puzzle offsets stay inside what the puzzle accepts.
constexpr double min_x = -301, max_x = 294, min_y = -165, max_y = 205;
// Repair spot centres stay a little inside the offsets the repair tables accept, so the repair
// game's fit of the machine, a few hundredths off 1, keeps them inside.
constexpr double spot_x_min = -296, spot_x_max = 299, spot_y_min = -163, spot_y_max = 196;
// The picture the drawing is first made on, sd pixels to each side of the centre.
constexpr double sketch_half_w = 460, sketch_half_h = 340;
// The least pixels of a piece a puzzle part is made on (a cab is some 25,000).
constexpr double min_part_area = 2500;
// How far from a point the machine must be solid for the point to lie on it.
constexpr double solid_radius = 10;

// The machine drawn at scale 1 on the sketch picture.
struct Sketch {
    Canvas c;
    bool solid(Point p, double radius = solid_radius) const {
        for (int i = 0; i <= 8; ++i) {
            const double a = i * 0.7853981633974483, r = i == 8 ? 0 : radius;
            const int x = static_cast<int>(std::floor(p.x + sketch_half_w + r * std::cos(a)));
            const int y = static_cast<int>(std::floor(p.y + sketch_half_h + r * std::sin(a)));
            if (x < 0 || y < 0 || x >= c.width() || y >= c.height() || c.at(x, y).a < 200)
                return false;
        }
        return true;
    }
    Point design(int x, int y) const { return {x + 0.5 - sketch_half_w, y + 0.5 - sketch_half_h}; }
};

Sketch sketch(const MachinePlan& plan) {
    return {render_machine(plan, 1, sketch_half_w, sketch_half_h)};
}

// The box of the drawing around the centre, at alpha `alpha_min` and above.
bool drawn_box(const Sketch& s, int alpha_min, double& l, double& t, double& r, double& b) {
    int il, it, ir, ib;
    if (!s.c.opaque_box(alpha_min, il, it, ir, ib)) return false;
    l = il - sketch_half_w, t = it - sketch_half_h;
    r = ir + 1 - sketch_half_w, b = ib + 1 - sketch_half_h;
    return true;
}

// Room pixels per design pixel where the fueling game draws the machine: the mean of the
// contour picture's width and height over the pose's, the pose with its faint shadow below.
double fuel_scale(const Sketch& s) {
    double l, t, r, b;
    if (!drawn_box(s, 1, l, t, r, b)) return 1;
    const double cw = 2 * std::ceil(std::max(-l, r) + art_margin);
    const double ch = 2 * std::ceil(std::max(-t, b) + art_margin);
    return (cw / (r - l) + ch / (b + 7 - t)) / 2;
}

// Room pixels per design pixel in the repair game: the contour's visible height over the pose's
// height at the repair game's alpha reference.
double repair_scale(const Sketch& s) {
    double l, t, r, b, l2, t2, r2, b2;
    if (!drawn_box(s, 1, l, t, r, b) || !drawn_box(s, 121, l2, t2, r2, b2)) return 1;
    return (b - t) / (b2 - t2);
}

// The nearest point well inside the machine.
Point nearest_solid(const Sketch& s, Point p) {
    Point best = p;
    double best_d = 1e18;
    for (int y = 0; y < s.c.height(); y += 3) {
        for (int x = 0; x < s.c.width(); x += 3) {
            if (s.c.at(x, y).a < 250) continue;
            const Point q = s.design(x, y);
            const double d = std::hypot(q.x - p.x, q.y - p.y);
            if (d < best_d && s.solid(q, 6)) best_d = d, best = q;
        }
    }
    return best;
}

// The points the game puts on the machine: the tank point and the given rust centres, as
// design points of the drawing, with a filler cap on the tank and a side box under any point
// the machine does not cover.
void cover_given_points(MachineDesign& d) {
    const game::ContentTables& t = game::content_tables();
    const game::TransportRow* row = t.transport(d.transport);
    if (!row) return;
    const game::RepairOffsets* repair = t.repair(row->repair);
    const bool given_rust = repair && given_repair_row(repair->key);
    const Sketch base = sketch(d.plan);
    MachinePlan plan = d.plan;
    // The scales depend on the side boxes, which depend on the scales: a few rounds settle them.
    for (int round = 0; round < 4; ++round) {
        const Sketch now = sketch(plan);
        const double fs = fuel_scale(now), rs = repair_scale(now);
        std::vector<Point> points = {{row->tank.dx / fs, row->tank.dy / fs}};
        for (std::size_t i = 0; given_rust && i < 5; ++i) {
            points.push_back({repair->rust[i].dx / rs, repair->rust[i].dy / rs});
        }
        plan = d.plan;
        plan.tank_caps = {points.front()};
        for (const Point& p : points) {
            if (!base.solid(p, 12)) plan.pads.push_back({p, nearest_solid(base, p)});
        }
    }
    d.plan = plan;
}

std::map<int, int> index_counts(const std::vector<int>& indexes) {
    std::map<int, int> count;
    for (int i : indexes) ++count[i];
    return count;
}

// The part a wheel is when its index is repeated and its centre is a wheel's.
void mark_wheels(MachineDesign& d) {
    std::map<int, int> count;
    for (const MachinePart& p : d.parts) ++count[p.index];
    for (MachinePart& p : d.parts) {
        if (count[p.index] < 2) continue;
        for (std::size_t w = 0; w < d.wheels.size(); ++w) {
            if (std::hypot(d.wheels[w].x - p.x, d.wheels[w].y - p.y) < 2)
                p.wheel = static_cast<int>(w);
        }
    }
}

// The drawing's components on the sketch picture, whole wheels left out.
Components components_of(const MachineDesign& d) {
    std::vector<Wheel> whole;
    for (const MachinePart& p : d.parts) {
        if (p.wheel >= 0) whole.push_back(d.wheels[static_cast<std::size_t>(p.wheel)]);
    }
    VectorCanvas scratch(1, 1);
    const int count = draw_machine(scratch, d.plan).pieces;
    Components c =
        read_components(render_pieces(d.plan, 1, sketch_half_w, sketch_half_h), count, whole);
    // A laid-out machine with fewer big pieces than body parts has its biggest pieces halved.
    if (!given_layout(d.plan.transport)) {
        const std::size_t body = static_cast<std::size_t>(std::count_if(
            d.parts.begin(), d.parts.end(), [](const MachinePart& p) { return p.wheel < 0; }));
        const double largest = c.area.empty() ? 0 : *std::max_element(c.area.begin(), c.area.end());
        split_largest(c, body, std::max(min_part_area, largest * 0.06));
    }
    return c;
}

// Cuts the body along the drawing's seams: each body part takes the component nearest its
// centre, the others join the part they share the longest seam with.
void cut_along_seams(MachineDesign& d, const Components& components) {
    std::vector<Point> centres;
    std::vector<int> rows;
    for (std::size_t r = 0; r < d.parts.size(); ++r) {
        if (d.parts[r].wheel >= 0) continue;
        centres.push_back({d.parts[r].x, d.parts[r].y});
        rows.push_back(static_cast<int>(r));
    }
    std::vector<int> row = match_components(components, centres);
    if (row.empty()) return;
    for (int& r : row) {
        if (r >= 0) r = rows[static_cast<std::size_t>(r)];
    }
    d.seams = part_map(components, row);
}

// Puts the body parts of a laid-out machine on the drawing's largest components, one each in
// row order, so every part is a whole piece (cab, bed, boom) and the small ones join them.
void centre_on_components(MachineDesign& d, const Components& c) {
    std::vector<int> largest;
    for (int p = 0; p < c.count; ++p) {
        if (c.area[static_cast<std::size_t>(p)] > 0) largest.push_back(p);
    }
    std::stable_sort(largest.begin(), largest.end(), [&](int a, int b) {
        return c.area[static_cast<std::size_t>(a)] > c.area[static_cast<std::size_t>(b)];
    });
    std::size_t next = 0;
    for (MachinePart& p : d.parts) {
        if (p.wheel >= 0 || next >= largest.size()) continue;
        const Point at = c.centre[static_cast<std::size_t>(largest[next++])];
        p.x = std::round(std::clamp(at.x, min_x, max_x));
        p.y = std::round(std::clamp(at.y, min_y, max_y));
    }
}

// Moves each body part's centre to the middle of its pixels, so its picture, centred there,
// holds the part without empty margins. Whole numbers keep the parts on the contour's pixels.
void centre_on_pixels(MachineDesign& d, const Sketch& s) {
    constexpr double none = 1e18;
    std::vector<std::array<double, 4>> box(d.parts.size(), {none, none, -none, -none});
    for (int y = 0; y < s.c.height(); ++y) {
        for (int x = 0; x < s.c.width(); ++x) {
            if (s.c.at(x, y).a == 0) continue;
            const Point p = s.design(x, y);
            const int row = part_at(d, p);
            if (row < 0) continue;
            auto& b = box[static_cast<std::size_t>(row)];
            b = {std::min(b[0], p.x), std::min(b[1], p.y), std::max(b[2], p.x),
                 std::max(b[3], p.y)};
        }
    }
    for (std::size_t r = 0; r < d.parts.size(); ++r) {
        const auto& b = box[r];
        if (d.parts[r].wheel >= 0 || b[0] > b[2]) continue;
        d.parts[r].x = std::round(std::clamp((b[0] + b[2]) / 2, min_x, max_x));
        d.parts[r].y = std::round(std::clamp((b[1] + b[3]) / 2, min_y, max_y));
    }
}

// Lays out a machine whose layout the tool decides: repeated indexes become its wheels, the
// other parts take the drawing's main pieces in row order, then the points of the body farthest
// from every part taken.
void lay_out(MachineDesign& d, const game::PuzzleLayout& layout, const std::vector<Point>& features,
             const Sketch& s) {
    const std::map<int, int> count = index_counts(layout.part_indexes);
    d.parts.resize(layout.part_indexes.size());
    std::vector<Point> taken;
    std::vector<std::size_t> body;
    std::size_t next_wheel = 0;
    for (std::size_t r = 0; r < layout.part_indexes.size(); ++r) {
        MachinePart& p = d.parts[r];
        p.index = layout.part_indexes[r];
        if (count.at(p.index) > 1 && next_wheel < d.wheels.size()) {
            p.x = d.wheels[next_wheel].x, p.y = d.wheels[next_wheel].y;
            ++next_wheel;
            taken.push_back({p.x, p.y});
        } else {
            body.push_back(r);
        }
    }
    auto clamp = [](Point p) {
        return Point{std::round(std::clamp(p.x, min_x, max_x)),
                     std::round(std::clamp(p.y, min_y, max_y))};
    };
    auto far_enough = [&](Point p) {
        for (const Point& q : taken) {
            if (std::hypot(p.x - q.x, p.y - q.y) < 45) return false;
        }
        return true;
    };
    std::size_t f = 0;
    for (std::size_t r : body) {
        Point at{};
        bool found = false;
        while (!found && f < features.size()) {
            at = clamp(features[f++]);
            found = far_enough(at);
        }
        if (!found) {  // the solid point farthest from every part taken
            double best = -1;
            for (int y = 0; y < s.c.height(); y += 6) {
                for (int x = 0; x < s.c.width(); x += 6) {
                    if (s.c.at(x, y).a < 250) continue;
                    const Point q = clamp(s.design(x, y));
                    double dmin = 1e18;
                    for (const Point& t : taken)
                        dmin = std::min(dmin, std::hypot(q.x - t.x, q.y - t.y));
                    if (dmin > best) best = dmin, at = q;
                }
            }
        }
        d.parts[r].x = at.x, d.parts[r].y = at.y;
        taken.push_back(at);
    }
    // Depth: body pieces one step in front of another, the wheels at the front; both ends of
    // the layout's span are used.
    const int lo = layout.depth_min, hi = layout.depth_max;
    for (std::size_t k = 0; k < body.size(); ++k)
        d.parts[body[k]].depth = std::min(hi, lo + static_cast<int>(k));
    for (MachinePart& p : d.parts) {
        if (count.at(p.index) > 1) p.depth = hi;
    }
    if (!body.empty()) {
        d.parts[body.back()].depth = hi;
        d.parts[body.front()].depth = lo;
    }
}

// Whether the circle of `radius` around a point lies on part row `part`.
bool within_part(const MachineDesign& d, Point p, double radius, int part) {
    for (int i = 0; i < 8; ++i) {
        const double a = i * 0.7853981633974483;
        if (part_at(d, {p.x + radius * std::cos(a), p.y + radius * std::sin(a)}) != part)
            return false;
    }
    return true;
}

// Repair spots: the table's rows where the design gives them, else on the most solid places of
// the body, each on a part of its own while parts are left.
void place_spots(MachineDesign& d, const Sketch& s, Random& rng) {
    const game::ContentTables& t = game::content_tables();
    const game::TransportRow* row = t.transport(d.transport);
    const game::RepairOffsets* table = row ? t.repair(row->repair) : nullptr;
    if (table && given_repair_row(table->key)) {
        for (std::size_t i = 0; i < 5; ++i) {
            d.spots[i] = {{double(table->rust[i].dx), double(table->rust[i].dy)},
                          {double(table->ground[i].dx), double(table->ground[i].dy)},
                          {double(table->paint[i].dx), double(table->paint[i].dy)},
                          rng.uniform(58, 78)};
        }
        return;
    }
    // Per part: the solid places and how solid each is.
    struct Place {
        Point at;
        double clearance;  // on the machine
        double inside;     // on its own part
    };
    std::map<int, std::vector<Place>> places;
    for (int y = 0; y < s.c.height(); y += 4) {
        for (int x = 0; x < s.c.width(); x += 4) {
            if (s.c.at(x, y).a < 250) continue;
            const Point p = s.design(x, y);
            if (p.x < spot_x_min || p.x > spot_x_max || p.y < spot_y_min || p.y > spot_y_max)
                continue;
            const int part = part_at(d, p);
            if (part < 0 || d.parts[static_cast<std::size_t>(part)].wheel >= 0) continue;
            // Away from the machine's edge, and where the part allows from its seams.
            double clear = 0, inside = 0;
            while (clear < 33 && s.solid(p, clear + 3)) clear += 3;
            while (inside < clear && within_part(d, p, inside + 3, part)) inside += 3;
            if (clear >= 18) places[part].push_back({p, clear, inside});
        }
    }
    std::vector<int> order;
    for (const auto& [part, list] : places) order.push_back(part);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return places[a].size() > places[b].size(); });
    std::vector<Point> used;
    const game::SameOffsets same = table ? table->same : game::SameOffsets::none;
    for (std::size_t i = 0; i < 5; ++i) {
        Place best{{0, 0}, 18, 0};
        double best_score = -1;
        if (!order.empty()) {
            const int part = order[i % order.size()];
            for (const Place& pl : places[part]) {
                double near = 1e18;
                for (const Point& u : used)
                    near = std::min(near, std::hypot(pl.at.x - u.x, pl.at.y - u.y));
                // The most solid place well away from the spots before.
                const double score = pl.clearance + pl.inside + std::min(near, 90.0) * 0.3;
                if (score > best_score) best = pl, best_score = score;
            }
        }
        // A little of the machine's own in each place, so machines of one shape differ.
        const double jitter = std::max(0.0, best.clearance - 18) / 3;
        const Point rust{std::round(best.at.x + rng.uniform(-jitter, jitter)),
                         std::round(best.at.y + rng.uniform(-jitter, jitter))};
        used.push_back(rust);
        Point ground = same == game::SameOffsets::all ? rust : Point{rust.x + 2, rust.y - 1};
        Point paint = same == game::SameOffsets::none ? Point{ground.x - 3, ground.y + 2} : ground;
        d.spots[i] = {rust, ground, paint, std::clamp(2.3 * best.clearance, 44.0, 76.0)};
    }
}

MachineDesign make_design(const std::string& transport) {
    MachineDesign d;
    d.transport = transport;
    d.colour = machine_colour(transport);
    const game::PuzzleLayout* layout = game::content_tables().layout(transport);
    game::PuzzleLayout plain;
    if (!layout) {
        plain.transports = {transport};
        plain.part_indexes = {0, 1, 2, 3, 3};
        plain.depth_min = 1, plain.depth_max = 3;
        layout = &plain;
    }
    int axles = 2;
    for (const auto& [index, n] : index_counts(layout->part_indexes)) axles = std::max(axles, n);
    // Machines sharing a layout share their shape.
    d.plan = {layout->transports.front(), d.colour, axles, {}, {}};
    VectorCanvas scratch(1, 1);
    if (!given_layout(layout->transports.front())) {
        // A laid-out machine is centred across its contour.
        double l, t, r, b;
        if (drawn_box(sketch(d.plan), 1, l, t, r, b)) d.plan.shift = -std::round((l + r) / 2);
    }
    const MachineSketch drawn = draw_machine(scratch, d.plan);
    d.wheels = drawn.wheels;
    cover_given_points(d);
    d.plan.transport = layout->transports.front();
    const Sketch s = sketch(d.plan);
    drawn_box(s, 1, d.left, d.top, d.right, d.bottom);
    if (given_layout(layout->transports.front())) {
        for (const game::PuzzleRow& r : layout->rows) {
            d.parts.push_back({r.part_index, double(r.x_offset), double(r.y_offset), r.depth_step});
        }
    } else {
        lay_out(d, *layout, drawn.features, s);
    }
    mark_wheels(d);
    // The parts come apart along the drawing's seams; a laid-out part then sits in the middle
    // of what it was cut into.
    const Components components = components_of(d);
    if (!given_layout(d.plan.transport)) centre_on_components(d, components);
    cut_along_seams(d, components);
    if (!given_layout(d.plan.transport)) centre_on_pixels(d, s);
    Random spot_rng(transport + "/spots");
    place_spots(d, s, spot_rng);
    return d;
}

}  // namespace

Colour machine_colour(const std::string& transport) {
    // Machines a child knows by their colour.
    if (transport == "g74_fire_truck") return {214, 44, 38, 255};
    if (transport == "g99_ambulance") return {246, 246, 250, 255};
    if (transport == "truck1") return {84, 166, 74, 255};
    const auto& rows = game::content_tables().transports;
    std::size_t i = 0;
    while (i < rows.size() && rows[i].name != transport) ++i;
    // Golden-angle steps of hue keep neighbours in the table far apart.
    double hue = std::fmod(i * 137.508 + 20, 360.0);
    double s = i % 2 ? 0.75 : 0.6, v = i % 3 == 0 ? 0.92 : 0.8;
    double c = v * s, x = c * (1 - std::fabs(std::fmod(hue / 60, 2) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    if (hue < 60)
        r = c, g = x;
    else if (hue < 120)
        r = x, g = c;
    else if (hue < 180)
        g = c, b = x;
    else if (hue < 240)
        g = x, b = c;
    else if (hue < 300)
        r = x, b = c;
    else
        r = c, b = x;
    auto byte = [&](double ch) { return static_cast<std::uint8_t>(std::lround((ch + m) * 255)); };
    return {byte(r), byte(g), byte(b), 255};
}

Point contour_half_size(const MachineDesign& d) {
    return {std::max(-d.left, d.right) + art_margin, std::max(-d.top, d.bottom) + art_margin};
}

int part_at(const MachineDesign& d, Point p) {
    int best = -1;
    double best_d = 1e18;
    for (std::size_t i = 0; i < d.parts.size(); ++i) {
        const MachinePart& part = d.parts[i];
        const double dist = std::hypot(part.x - p.x, part.y - p.y);
        if (part.wheel >= 0) {
            if (dist <= d.wheels[static_cast<std::size_t>(part.wheel)].r + 2.5)
                return static_cast<int>(i);
            continue;
        }
        if (dist < best_d) best_d = dist, best = static_cast<int>(i);
    }
    const int seamed = d.seams.at(p);
    return seamed >= 0 ? seamed : best;
}

const MachineDesign& machine_design(const std::string& transport) {
    static std::mutex mutex;
    static std::map<std::string, MachineDesign> designs;
    std::lock_guard lock(mutex);
    auto it = designs.find(transport);
    if (it == designs.end()) it = designs.emplace(transport, make_design(transport)).first;
    return it->second;
}

}  // namespace wy::assets
