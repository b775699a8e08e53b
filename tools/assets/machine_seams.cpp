/*
 * Turns a map of drawn pieces into a map saying which puzzle part owns each pixel. The pieces are
 * first broken into connected islands, and big islands can be halved when too few are large
 * enough. The islands are then shared out among the parts' given centres, and the result is spread
 * over the whole picture. Splitting changes the component numbers and sizes in place, so it has to
 * come before matching, whose answer is indexed by those numbers. All points are measured from the
 * picture's centre.
 */
#include "tools/assets/machine_seams.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>

namespace wy::assets {
namespace {

using Seams = std::map<std::pair<int, int>, int>;

// Pixel edges between each two components, keyed lower number first.
Seams seams_of(const Components& c) {
    // Each pixel looks only right and down, so an edge between two pixels is counted once. Edges
    // to empty pixels or within one component are no seam.
    Seams seams;
    auto count = [&](int a, int b) {
        if (a < 0 || b < 0 || a == b) return;
        ++seams[{std::min(a, b), std::max(a, b)}];
    };
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            if (x + 1 < c.width) count(c.at(x, y), c.at(x + 1, y));
            if (y + 1 < c.height) count(c.at(x, y), c.at(x, y + 1));
        }
    }
    return seams;
}

int seam(const Seams& seams, int a, int b) {
    auto it = seams.find({std::min(a, b), std::max(a, b)});
    return it == seams.end() ? 0 : it->second;
}

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Pixels a component needs to stand for a part of its own in match_components, as long as enough
// components reach that size.
constexpr double min_held_area = 64;

}  // namespace

// Pixels under a whole wheel are blanked first, so a wheel lying over a body can cut it into
// several islands. A flood fill from each unnumbered pixel then finds the islands and sums their
// pixels for area and centre. A piece with no visible pixel keeps its number with area 0.
Components read_components(const Canvas& pieces, int count, const std::vector<Wheel>& whole) {
    Components c;
    c.width = pieces.width(), c.height = pieces.height();
    // Each pixel's drawing piece, -1 where none is or a whole wheel covers it.
    std::vector<int> drawn(static_cast<std::size_t>(c.width * c.height), -1);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const int p = piece_of(pieces.at(x, y));
            if (p < 0 || p >= count) continue;
            // The middle of the pixel: in a picture 100 wide, column 0 lies at -49.5.
            const Point at{x + 0.5 - c.width / 2.0, y + 0.5 - c.height / 2.0};
            bool on_wheel = false;
            for (const Wheel& w : whole)
                on_wheel = on_wheel || distance(at, {w.x, w.y}) <= w.r + 2.5;
            if (!on_wheel) drawn[static_cast<std::size_t>(y * c.width + x)] = p;
        }
    }
    // A component is one connected island of a piece: a piece drawn in two places (the two
    // corner blocks of a box) gives two, each going with what it touches. A piece's first
    // island keeps its number, the others are numbered after the pieces.
    c.count = count;
    c.area.assign(static_cast<std::size_t>(count), 0);
    c.centre.assign(static_cast<std::size_t>(count), {});
    for (int p = 0; p < count; ++p) c.of_piece.push_back(p);
    std::vector<bool> numbered(static_cast<std::size_t>(count), false);
    c.piece.assign(drawn.size(), -1);
    const std::size_t w = static_cast<std::size_t>(c.width);
    std::vector<std::size_t> open;
    for (std::size_t start = 0; start < drawn.size(); ++start) {
        if (drawn[start] < 0 || c.piece[start] >= 0) continue;
        const auto piece = static_cast<std::size_t>(drawn[start]);
        // With 5 pieces, the first island of piece 2 stays 2 and its second becomes 5, with 2
        // noted in of_piece.
        const int island = numbered[piece] ? c.count++ : drawn[start];
        numbered[piece] = true;
        Point sum{};
        double area = 0;
        c.piece[start] = island;
        // An explicit stack instead of recursion, since an island can hold many thousands of
        // pixels. Pixels are numbered when pushed, so none is pushed twice.
        open.assign(1, start);
        while (!open.empty()) {
            const std::size_t i = open.back();
            open.pop_back();
            area += 1;
            const Point at = c.point(i);
            sum.x += at.x, sum.y += at.y;
            auto reach = [&](std::size_t j) {
                if (drawn[j] == drawn[start] && c.piece[j] < 0)
                    c.piece[j] = island, open.push_back(j);
            };
            // The column tests keep the fill from running off one row's end into the next row.
            if (i % w > 0) reach(i - 1);
            if (i % w + 1 < w) reach(i + 1);
            if (i >= w) reach(i - w);
            if (i + w < drawn.size()) reach(i + w);
        }
        // New numbers are handed out one by one, so the entry appended here lands at index
        // `island`.
        if (island >= count) {
            c.area.push_back(0), c.centre.push_back({});
            c.of_piece.push_back(drawn[start]);
        }
        c.area[static_cast<std::size_t>(island)] = area;
        c.centre[static_cast<std::size_t>(island)] = {sum.x / area, sum.y / area};
    }
    return c;
}

// A half keeps its share of the pixels even if the cut leaves it in several patches; connectedness
// is not checked again.
void split_largest(Components& c, std::size_t wanted, double sizable) {
    auto sizable_count = [&] {
        return static_cast<std::size_t>(
            std::count_if(c.area.begin(), c.area.end(), [&](double a) { return a >= sizable; }));
    };
    while (sizable_count() < wanted) {
        const int big =
            static_cast<int>(std::max_element(c.area.begin(), c.area.end()) - c.area.begin());
        // With `sizable` 100, a largest component of 199 pixels ends the loop and one of 200 is
        // still cut.
        if (c.area.empty() || c.area[static_cast<std::size_t>(big)] < 2 * sizable) return;
        double l = 1e18, t = 1e18, r = -1e18, b = -1e18;
        for (std::size_t i = 0; i < c.piece.size(); ++i) {
            if (c.piece[i] != big) continue;
            const Point at = c.point(i);
            l = std::min(l, at.x), r = std::max(r, at.x), t = std::min(t, at.y),
            b = std::max(b, at.y);
        }
        const bool across_x = r - l >= b - t;
        // The cut goes through the mean of the pixels, not the middle of the box, so a lopsided
        // shape is divided nearer to equal areas.
        const Point middle = c.centre[static_cast<std::size_t>(big)];
        const int half = c.count++;
        c.area.push_back(0);
        c.of_piece.push_back(c.of_piece[static_cast<std::size_t>(big)]);
        c.centre.push_back({});
        Point sum_big{}, sum_half{};
        double area_big = 0;
        for (std::size_t i = 0; i < c.piece.size(); ++i) {
            if (c.piece[i] != big) continue;
            const Point at = c.point(i);
            if ((across_x ? at.x : at.y) >= (across_x ? middle.x : middle.y)) {
                c.piece[i] = half;
                c.area.back() += 1;
                sum_half.x += at.x, sum_half.y += at.y;
            } else {
                area_big += 1;
                sum_big.x += at.x, sum_big.y += at.y;
            }
        }
        // Taken after the push_back on c.area, which may move the vector's storage and would leave
        // an earlier reference dangling.
        auto& kept = c.area[static_cast<std::size_t>(big)];
        kept = area_big;
        if (kept > 0)
            c.centre[static_cast<std::size_t>(big)] = {sum_big.x / kept, sum_big.y / kept};
        if (c.area.back() > 0)
            c.centre.back() = {sum_half.x / c.area.back(), sum_half.y / c.area.back()};
    }
}

// Picks the components fit to stand for a part, finds the cheapest one-to-one assignment to the
// centres, then lets the remaining ones join along their seams. The answer has one entry per
// component, holding an index into `centres`.
std::vector<int> match_components(const Components& c, const std::vector<Point>& centres) {
    std::map<int, double> largest_island;
    for (int p = 0; p < c.count; ++p) {
        double& most = largest_island[c.of_piece[static_cast<std::size_t>(p)]];
        most = std::max(most, c.area[static_cast<std::size_t>(p)]);
    }
    std::vector<int> drawn, held;
    for (int p = 0; p < c.count; ++p) {
        const double area = c.area[static_cast<std::size_t>(p)];
        if (area > 0) drawn.push_back(p);
        // A speck, or a small island of a piece that something drawn over it cut off (the
        // foot of an arm below its ram), is never a part of its own: it joins what it touches.
        if (area >= min_held_area &&
            area >= 0.25 * largest_island[c.of_piece[static_cast<std::size_t>(p)]]) {
            held.push_back(p);
        }
    }
    const std::size_t n = centres.size();
    // With too few sizable components, specks count too, as a part made of a speck is still better
    // than no answer.
    if (held.size() < n) held = drawn;
    // The table below has 2^n columns, 65,536 for 16 centres, so larger counts are turned away.
    if (held.size() < n || n == 0 || n > 16) return {};
    // Least total distance over the ways to give each centre a component of its own.
    const std::size_t full = (std::size_t{1} << n) - 1;
    constexpr double none = std::numeric_limits<double>::infinity();
    // cost[i][mask] is the least total distance when the first i held components have served
    // exactly the centres whose bits are set in mask.
    std::vector<std::vector<double>> cost(held.size() + 1, std::vector<double>(full + 1, none));
    cost[0][0] = 0;
    for (std::size_t i = 0; i < held.size(); ++i) {
        const Point at = c.centre[static_cast<std::size_t>(held[i])];
        for (std::size_t mask = 0; mask <= full; ++mask) {
            if (cost[i][mask] == none) continue;
            // The component may also serve no centre, which costs nothing here and leaves it to
            // the seams.
            cost[i + 1][mask] = std::min(cost[i + 1][mask], cost[i][mask]);
            for (std::size_t r = 0; r < n; ++r) {
                if (mask & (std::size_t{1} << r)) continue;
                const std::size_t next = mask | (std::size_t{1} << r);
                cost[i + 1][next] =
                    std::min(cost[i + 1][next], cost[i][mask] + distance(at, centres[r]));
            }
        }
    }
    std::vector<int> row(static_cast<std::size_t>(c.count), -1);
    std::size_t mask = full;
    // Walks the table back from the full mask. An unchanged cost means the component was passed
    // over; otherwise the sum is formed again from the same values, so the exact comparison finds
    // the centre it served.
    for (std::size_t i = held.size(); i > 0; --i) {
        if (cost[i][mask] == cost[i - 1][mask]) continue;
        const Point at = c.centre[static_cast<std::size_t>(held[i - 1])];
        for (std::size_t r = 0; r < n; ++r) {
            const std::size_t before = mask & ~(std::size_t{1} << r);
            if ((mask & (std::size_t{1} << r)) &&
                cost[i - 1][before] + distance(at, centres[r]) == cost[i][mask]) {
                row[static_cast<std::size_t>(held[i - 1])] = static_cast<int>(r);
                mask = before;
                break;
            }
        }
    }
    // The rest join the part they share the longest seam with, longest seams first.
    const Seams seams = seams_of(c);
    // One component joins per round, and from then on its own seams count for its part, so a chain
    // of pieces is drawn in link by link. `best` starts at 0, so a component without a seam to any
    // part is not chosen.
    for (;;) {
        int piece = -1, into = -1, best = 0;
        for (int p : drawn) {
            if (row[static_cast<std::size_t>(p)] >= 0) continue;
            for (int q : drawn) {
                const int r = row[static_cast<std::size_t>(q)];
                if (r >= 0 && seam(seams, p, q) > best)
                    best = seam(seams, p, q), piece = p, into = r;
            }
        }
        if (piece < 0) break;
        row[static_cast<std::size_t>(piece)] = into;
    }
    // Loose ones, touching no part, stay without a row: part_map gives their pixels the part
    // lying nearest them, so a stray bolt never stretches a far part's picture.
    return row;
}

int PartMap::at(Point p) const {
    // floor, not a plain cast: a cast would turn -0.3 into 0 and take a point just outside the
    // picture for column 0.
    const int x = static_cast<int>(std::floor(p.x + width / 2.0));
    const int y = static_cast<int>(std::floor(p.y + height / 2.0));
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    return row[static_cast<std::size_t>(y * width + x)];
}

// Starts from all owned pixels at once. Distance is counted in steps across and down, not in a
// straight line.
PartMap part_map(const Components& c, const std::vector<int>& component_row) {
    PartMap m;
    m.width = c.width, m.height = c.height;
    m.row.assign(c.piece.size(), -1);
    std::deque<std::size_t> open;
    for (std::size_t i = 0; i < c.piece.size(); ++i) {
        const int p = c.piece[i];
        if (p >= 0 && component_row[static_cast<std::size_t>(p)] >= 0) {
            m.row[i] = component_row[static_cast<std::size_t>(p)];
            open.push_back(i);
        }
    }
    // With no owned pixel there is nothing to spread, and the caller gets a map whose empty() is
    // true.
    if (open.empty()) return {};
    // Breadth first, so each free pixel takes the row of the owned pixel nearest it.
    const std::size_t w = static_cast<std::size_t>(c.width);
    while (!open.empty()) {
        const std::size_t i = open.front();
        open.pop_front();
        const std::size_t x = i % w;
        auto reach = [&](std::size_t j) {
            // The row is written when a pixel is first reached, so it enters the queue once and a
            // later, farther owner cannot replace it.
            if (m.row[j] < 0) m.row[j] = m.row[i], open.push_back(j);
        };
        if (x > 0) reach(i - 1);
        if (x + 1 < w) reach(i + 1);
        if (i >= w) reach(i - w);
        if (i + w < m.row.size()) reach(i + w);
    }
    return m;
}

}  // namespace wy::assets
