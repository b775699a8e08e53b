#include "tools/assets/machine_design.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "game/content/content_tables.h"
#include "tools/assets/given_rows.h"
#include "tools/assets/random.h"

namespace wy::assets {
namespace {

constexpr double pi = 3.14159265358979323846;

// Puzzle offsets stay inside what the puzzle accepts.
constexpr double min_x = -301, max_x = 294, min_y = -165, max_y = 205;
// Repair spot centres stay a little inside the offsets the repair tables accept, so the repair
// game's fit of the machine, a few hundredths off 1, keeps them inside.
constexpr double spot_x_min = -296, spot_x_max = 299, spot_y_min = -163, spot_y_max = 196;

bool has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// The slots of a laid-out machine, front to the left: where its body parts go and their shape.
struct Slot {
    double x, y;
    PartShape shape;
};

std::vector<Slot> body_slots(const std::string& t, Random& rng) {
    const bool tool_front = has(t, "excavator") || has(t, "loader") || has(t, "bulldozer") ||
                            has(t, "snowblower") || has(t, "destroyer") || has(t, "pogruzchik") ||
                            has(t, "hammer") || has(t, "auger") || has(t, "trimming");
    const bool long_arm = has(t, "crane") || has(t, "platform") || has(t, "pump") ||
                          has(t, "pipelayer") || has(t, "tree") || has(t, "logger");
    const bool drum = has(t, "mixer") || has(t, "roller") || has(t, "soger");
    const bool cargo = has(t, "truck") || has(t, "van") || has(t, "pickup") ||
                       has(t, "ambulance") || has(t, "dumper") || has(t, "carrier") ||
                       has(t, "garbage") || has(t, "paver");
    auto j = [&](double v) { return v + rng.uniform(-14, 14); };
    auto s = [&](double v) { return v * rng.uniform(0.9, 1.1); };
    std::vector<Slot> slots;
    slots.push_back({j(0), j(78), {PartForm::round_box, s(520), s(62), 0}});  // chassis
    slots.push_back({j(-190), j(-35), {PartForm::cab, s(150), s(150), 0}});   // cab
    if (drum) {
        slots.push_back({j(70), j(-20), {PartForm::drum, s(270), s(160), rng.uniform(-12, 12)}});
    } else if (cargo) {
        slots.push_back({j(80), j(-30), {PartForm::box, s(300), s(150), 0}});
    } else {
        slots.push_back({j(40), j(-5), {PartForm::round_box, s(250), s(130), 0}});
    }
    if (long_arm) {
        slots.push_back({j(150), j(-110), {PartForm::arm, s(320), s(40), rng.uniform(18, 32)}});
    } else if (tool_front) {
        slots.push_back({j(-250), j(60), {PartForm::round_box, s(80), s(150), rng.uniform(-8, 8)}});
    } else {
        slots.push_back({j(230), j(40), {PartForm::round_box, s(90), s(70), 0}});
    }
    slots.push_back({j(-190), j(-140), {PartForm::ellipse, s(70), s(42), 0}});   // beacon
    slots.push_back({j(20), j(-120), {PartForm::round_box, s(110), s(60), 0}});  // top box
    slots.push_back({j(265), j(75), {PartForm::box, s(60), s(50), 0}});          // bumper
    slots.push_back({j(-80), j(-125), {PartForm::box, s(28), s(80), 0}});        // exhaust
    slots.push_back({j(-40), j(25), {PartForm::ellipse, s(80), s(50), 0}});      // tank
    return slots;
}

void clamp_centre(MachinePart& p) {
    p.x = std::round(std::clamp(p.x, min_x, max_x));
    p.y = std::round(std::clamp(p.y, min_y, max_y));
}

// Gives a machine whose layout the tool decides: repeated indexes become its wheels along the
// bottom, the other parts take the body slots in row order.
void lay_out(MachineDesign& d, const game::PuzzleLayout& layout, Random& rng) {
    std::map<int, int> count;
    for (int i : layout.part_indexes) ++count[i];
    std::vector<std::size_t> wheels, body;
    for (std::size_t r = 0; r < layout.part_indexes.size(); ++r) {
        (count[layout.part_indexes[r]] > 1 ? wheels : body).push_back(r);
    }
    // A machine without repeated parts rolls on its last two.
    while (wheels.size() < 2 && body.size() > 3) {
        wheels.insert(wheels.begin(), body.back());
        body.pop_back();
    }
    const std::vector<Slot> slots = body_slots(d.transport, rng);
    d.parts.resize(layout.part_indexes.size());
    const double radius = std::clamp(rng.uniform(52, 66) - 3.0 * wheels.size(), 42.0, 66.0);
    for (std::size_t k = 0; k < wheels.size(); ++k) {
        MachinePart& p = d.parts[wheels[k]];
        p.index = layout.part_indexes[wheels[k]];
        double span = wheels.size() == 1 ? 0 : 440.0 / (wheels.size() - 1);
        p.x = -220 + span * k;
        p.y = 150;
        d.shapes[p.index] = {PartForm::wheel, 2 * radius, 2 * radius, 0};
    }
    for (std::size_t k = 0; k < body.size(); ++k) {
        MachinePart& p = d.parts[body[k]];
        const Slot& slot = slots[k % slots.size()];
        p.index = layout.part_indexes[body[k]];
        p.x = slot.x;
        p.y = slot.y;
        d.shapes[p.index] = slot.shape;
    }
    // Depth: the chassis at the back, the body parts one step in front of another, the last of
    // them with the wheels at the front; both ends of the layout's span are used.
    const int lo = layout.depth_min, hi = layout.depth_max;
    for (std::size_t k = 0; k < body.size(); ++k) {
        d.parts[body[k]].depth = std::min(hi, lo + static_cast<int>(k));
    }
    for (std::size_t w : wheels) d.parts[w].depth = hi;
    if (!body.empty()) {
        d.parts[body.back()].depth = hi;
        d.parts[body.front()].depth = lo;
    }
    for (MachinePart& p : d.parts) clamp_centre(p);
}

// Shapes for fixed rows, sized by the distance to the nearest other part.
void shape_fixed(MachineDesign& d, const game::PuzzleLayout& layout, Random& rng) {
    std::map<int, int> count;
    for (int i : layout.part_indexes) ++count[i];
    for (const game::PuzzleRow& r : layout.rows) {
        d.parts.push_back({r.part_index, double(r.x_offset), double(r.y_offset), r.depth_step});
    }
    // Low parts roll, the highest is the cab, the rest are body boxes.
    const MachinePart* highest = nullptr;
    for (const MachinePart& p : d.parts) {
        if (!highest || p.y < highest->y) highest = &p;
    }
    static const PartForm body_forms[] = {PartForm::round_box, PartForm::box, PartForm::ellipse,
                                          PartForm::round_box, PartForm::drum};
    for (const MachinePart& p : d.parts) {
        if (d.shapes.count(p.index)) continue;
        double nearest = 400;
        for (const MachinePart& q : d.parts) {
            if (&q == &p) continue;
            nearest = std::min(nearest, std::hypot(q.x - p.x, q.y - p.y));
        }
        if (count[p.index] > 1 || p.y >= 120) {
            double r = std::clamp(0.45 * nearest, 40.0, 66.0);
            d.shapes[p.index] = {PartForm::wheel, 2 * r, 2 * r, 0};
        } else {
            PartForm form =
                &p == highest
                    ? PartForm::cab
                    : body_forms[static_cast<std::size_t>(p.index) % std::size(body_forms)];
            double w = std::clamp(1.5 * nearest * rng.uniform(0.9, 1.2), 80.0, 240.0);
            double h = std::clamp(1.1 * nearest * rng.uniform(0.9, 1.2), 60.0, 170.0);
            d.shapes[p.index] = {form, w, h, 0};
        }
    }
}

void measure_box(MachineDesign& d) {
    d.left = d.top = 1e9;
    d.right = d.bottom = -1e9;
    for (const MachinePart& p : d.parts) {
        Point half = part_half_extent(d.shape(p.index));
        d.left = std::min(d.left, p.x - half.x), d.right = std::max(d.right, p.x + half.x);
        d.top = std::min(d.top, p.y - half.y), d.bottom = std::max(d.bottom, p.y + half.y);
    }
}

// Repair spots: the table's rows where the design gives them, else on the thickest body parts.
void place_spots(MachineDesign& d, Random& rng) {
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
    std::vector<const MachinePart*> body;
    for (const MachinePart& p : d.parts) {
        if (d.shape(p.index).form != PartForm::wheel) body.push_back(&p);
    }
    // The parts a spot fits on best first: the thickest, then the largest.
    std::stable_sort(body.begin(), body.end(), [&](const MachinePart* a, const MachinePart* b) {
        const PartShape &sa = d.shape(a->index), &sb = d.shape(b->index);
        const double ta = std::min(sa.w, sa.h), tb = std::min(sb.w, sb.h);
        return ta != tb ? ta > tb : sa.w * sa.h > sb.w * sb.h;
    });
    // Parts too thin for the smallest spot hold none while thicker ones are left.
    constexpr double thinnest_spot_part = 56;
    while (body.size() > 1 && std::min(d.shape(body.back()->index).w,
                                       d.shape(body.back()->index).h) < thinnest_spot_part) {
        body.pop_back();
    }
    const game::SameOffsets same = table ? table->same : game::SameOffsets::none;
    for (std::size_t i = 0; i < 5; ++i) {
        const MachinePart& p = *body[i % body.size()];
        const PartShape& s = d.shape(p.index);
        // A second spot on the same part sits towards its other end.
        double side = i < body.size() ? 0 : 0.25 * s.w;
        Point rust{
            std::round(
                std::clamp(p.x + side + rng.uniform(-0.1, 0.1) * s.w, spot_x_min, spot_x_max)),
            std::round(std::clamp(p.y + rng.uniform(-0.1, 0.1) * s.h, spot_y_min, spot_y_max))};
        Point ground = same == game::SameOffsets::all ? rust : Point{rust.x + 2, rust.y - 1};
        Point paint = same == game::SameOffsets::none ? Point{ground.x - 3, ground.y + 2} : ground;
        d.spots[i] = {rust, ground, paint, std::clamp(0.45 * std::min(s.w, s.h), 50.0, 80.0)};
    }
}

MachineDesign make_design(const std::string& transport) {
    MachineDesign d;
    d.transport = transport;
    d.colour = machine_colour(transport);
    const game::PuzzleLayout* layout = game::content_tables().layout(transport);
    // Machines sharing a layout share their shape.
    const std::string shape_key = layout ? layout->transports.front() : transport;
    Random rng(shape_key);
    if (layout && given_layout(shape_key)) {
        shape_fixed(d, *layout, rng);
    } else if (layout) {
        lay_out(d, *layout, rng);
    } else {
        game::PuzzleLayout plain;
        plain.part_indexes = {0, 1, 2, 3, 3};
        plain.depth_min = 1, plain.depth_max = 3;
        lay_out(d, plain, rng);
    }
    measure_box(d);
    Random spot_rng(transport + "/spots");
    place_spots(d, spot_rng);
    return d;
}

}  // namespace

Colour machine_colour(const std::string& transport) {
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

Point part_half_extent(const PartShape& s) {
    double rad = s.angle * pi / 180;
    double cs = std::fabs(std::cos(rad)), sn = std::fabs(std::sin(rad));
    return {(s.w * cs + s.h * sn) / 2, (s.w * sn + s.h * cs) / 2};
}

Point contour_half_size(const MachineDesign& d) {
    return {std::max(-d.left, d.right) + art_margin, std::max(-d.top, d.bottom) + art_margin};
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
