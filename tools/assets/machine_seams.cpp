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

}  // namespace

Components read_components(const Canvas& pieces, int count, const std::vector<Wheel>& whole) {
    Components c;
    c.width = pieces.width(), c.height = pieces.height();
    c.count = count;
    c.piece.assign(static_cast<std::size_t>(c.width * c.height), -1);
    c.area.assign(static_cast<std::size_t>(count), 0);
    std::vector<Point> sum(static_cast<std::size_t>(count));
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const int p = piece_of(pieces.at(x, y));
            if (p < 0 || p >= count) continue;
            const Point at{x + 0.5 - c.width / 2.0, y + 0.5 - c.height / 2.0};
            bool on_wheel = false;
            for (const Wheel& w : whole)
                on_wheel = on_wheel || distance(at, {w.x, w.y}) <= w.r + 2.5;
            if (on_wheel) continue;
            c.piece[static_cast<std::size_t>(y * c.width + x)] = p;
            const auto i = static_cast<std::size_t>(p);
            c.area[i] += 1;
            sum[i].x += at.x, sum[i].y += at.y;
        }
    }
    c.centre.resize(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < sum.size(); ++i) {
        if (c.area[i] > 0) c.centre[i] = {sum[i].x / c.area[i], sum[i].y / c.area[i]};
    }
    return c;
}

std::vector<int> match_components(const Components& c, const std::vector<Point>& centres) {
    std::vector<int> drawn;
    for (int p = 0; p < c.count; ++p) {
        if (c.area[static_cast<std::size_t>(p)] > 0) drawn.push_back(p);
    }
    const std::size_t n = centres.size();
    if (drawn.size() < n || n == 0 || n > 16) return {};
    // Least total distance over the ways to give each centre a component of its own.
    const std::size_t full = (std::size_t{1} << n) - 1;
    constexpr double none = std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> cost(drawn.size() + 1, std::vector<double>(full + 1, none));
    cost[0][0] = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Point at = c.centre[static_cast<std::size_t>(drawn[i])];
        for (std::size_t mask = 0; mask <= full; ++mask) {
            if (cost[i][mask] == none) continue;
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
    for (std::size_t i = drawn.size(); i > 0; --i) {
        if (cost[i][mask] == cost[i - 1][mask]) continue;
        const Point at = c.centre[static_cast<std::size_t>(drawn[i - 1])];
        for (std::size_t r = 0; r < n; ++r) {
            const std::size_t before = mask & ~(std::size_t{1} << r);
            if ((mask & (std::size_t{1} << r)) &&
                cost[i - 1][before] + distance(at, centres[r]) == cost[i][mask]) {
                row[static_cast<std::size_t>(drawn[i - 1])] = static_cast<int>(r);
                mask = before;
                break;
            }
        }
    }
    // The rest join the part they share the longest seam with, longest seams first.
    const Seams seams = seams_of(c);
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
    for (int p : drawn) {  // loose ones to the nearest centre
        auto& r = row[static_cast<std::size_t>(p)];
        if (r >= 0) continue;
        double best = none;
        for (std::size_t k = 0; k < n; ++k) {
            const double d = distance(c.centre[static_cast<std::size_t>(p)], centres[k]);
            if (d < best) best = d, r = static_cast<int>(k);
        }
    }
    return row;
}

int PartMap::at(Point p) const {
    const int x = static_cast<int>(std::floor(p.x + width / 2.0));
    const int y = static_cast<int>(std::floor(p.y + height / 2.0));
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    return row[static_cast<std::size_t>(y * width + x)];
}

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
    if (open.empty()) return {};
    // Breadth first, so each free pixel takes the row of the owned pixel nearest it.
    const std::size_t w = static_cast<std::size_t>(c.width);
    while (!open.empty()) {
        const std::size_t i = open.front();
        open.pop_front();
        const std::size_t x = i % w;
        auto reach = [&](std::size_t j) {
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
