/*
 * Draws the two ad placeholders, a card and a strip, from rectangles, circles and text. Lengths
 * are in the units of the look and multiplied by k, so the drawing keeps its proportions at any
 * scale.
 */
#include "tools/assets/ads_art.h"

#include <cmath>

#include "tools/assets/text.h"

namespace wy::assets {
namespace {

constexpr Colour paper{250, 246, 232, 255};
constexpr Colour ink{40, 40, 48, 255};
constexpr Colour mark{214, 58, 48, 255};

}  // namespace

bool is_ads_look(const std::string& kind) { return kind == "ad_card" || kind == "ad_banner"; }

Canvas paint_ads_look(const Look& look, double k) {
    const double pw = look.width * k, ph = look.height * k;
    // The canvas starts as solid ink; the paper laid inside it leaves a border `edge` wide.
    Canvas c(static_cast<int>(std::lround(pw)), static_cast<int>(std::lround(ph)), ink);
    const double edge = (look.kind == "ad_card" ? 16 : 3) * k;
    c.fill_rect(edge, edge, pw - 2 * edge, ph - 2 * edge, paper);
    if (look.kind == "ad_card") {
        // The mark in the middle, and a close cross in the top-right corner, where the card's
        // close area is.
        c.fill_round_rect(pw / 2 - 160 * k, ph / 2 - 100 * k, 320 * k, 200 * k, 30 * k, mark);
        draw_text(c, "AD", pw / 2, ph / 2, {.size = static_cast<int>(150 * k), .colour = paper});
        const double cx = pw - 60 * k, cy = 60 * k;
        c.fill_circle(cx, cy, 36 * k, ink);
        draw_text(c, "X", cx, cy, {.size = static_cast<int>(44 * k), .colour = paper});
    } else {
        c.fill_round_rect(edge + 4 * k, edge + 4 * k, 70 * k, ph - 2 * edge - 8 * k, 8 * k, mark);
        // The mark begins 4 units after the edge and is 70 wide, so its centre is 4 + 35 = 39
        // units after it.
        draw_text(c, "AD", edge + 39 * k, ph / 2,
                  {.size = static_cast<int>(30 * k), .colour = paper});
    }
    return c;
}

}  // namespace wy::assets
