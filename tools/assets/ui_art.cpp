#include "tools/assets/ui_art.h"

#include <algorithm>
#include <cmath>

#include "game/content/content_tables.h"
#include "tools/assets/random.h"
#include "tools/assets/text.h"
#include "tools/assets/tool_art.h"

namespace wy::assets {
namespace {

constexpr double pi = 3.14159265358979323846;

// A light, distinct colour for a name.
Colour name_colour(const std::string& name, double lightness = 0.55) {
    Random rng(name);
    double hue = rng.uniform(0, 360);
    auto channel = [&](double offset) {
        double v = 0.5 + 0.5 * std::cos((hue + offset) * pi / 180);
        return static_cast<std::uint8_t>(
            std::lround(255 * (lightness + (1 - lightness) * v * 0.8)));
    };
    return {channel(0), channel(120), channel(240), 255};
}

TextStyle label_style(double k, int size = 18) {
    return {
        static_cast<int>(size * k), {25, 25, 30, 255}, true, static_cast<int>(std::lround(2 * k))};
}

void backdrop(Canvas& c, const Look& look, double x0, double w, double h, int variant) {
    const Colour sky = name_colour(look.label, 0.7).shade(0.2 + 0.05 * variant);
    c.fill_rect(x0, 0, w, h, sky);
    const Colour hill = name_colour(look.label + "/hill", 0.45);
    c.fill_ellipse(x0 + w * 0.25, h * 0.78, w * 0.4, h * 0.3, hill);
    c.fill_ellipse(x0 + w * 0.75, h * 0.8, w * 0.35, h * 0.25, hill.shade(-0.15));
    c.fill_rect(x0, h * 0.78, w, h * 0.22, {122, 170, 86, 255});
    c.fill_rect(x0, h * 0.9, w, h * 0.1, {150, 120, 80, 255});
}

void panel(Canvas& c, const Look& look, double x0, double w, double h, int variant, bool hollow) {
    const Colour fill = name_colour(look.label, 0.6).shade(-0.12 * variant);
    const double border = std::max(3.0, std::min(w, h) * 0.05);
    c.fill_round_rect(x0 + 1, 1, w - 2, h - 2, std::min(w, h) * 0.12, fill.shade(-0.5));
    c.fill_round_rect(x0 + border, border, w - 2 * border, h - 2 * border, std::min(w, h) * 0.1,
                      hollow ? Colour{255, 255, 255, 60} : fill);
    if (hollow) {
        c.fill_round_rect(x0 + 2 * border, 2 * border, w - 4 * border, h - 4 * border,
                          std::min(w, h) * 0.08, {0, 0, 0, 0});
    }
}

void button(Canvas& c, const Look& look, double x0, double w, double h, double k, int variant,
            int frames) {
    const Colour fill = name_colour(look.label, 0.5).shade(variant ? -0.25 : 0);
    c.fill_round_rect(x0 + 2, 2, w - 4, h - 4, std::min(w, h) * 0.45, fill.shade(-0.5));
    c.fill_round_rect(x0 + 2 + 3 * k, 2 + 3 * k, w - 4 - 6 * k, h - 4 - 9 * k, std::min(w, h) * 0.4,
                      fill);
    // An "off" frame is crossed out.
    if (frames > 1 && variant) {
        c.line({x0 + w * 0.3, h * 0.3}, {x0 + w * 0.7, h * 0.7}, 5 * k, fill.shade(-0.6));
    }
}

void icon(Canvas& c, const Look& look, double x0, double w, double h, double k, int variant,
          bool digit = false) {
    const Colour fill = name_colour(look.label, 0.5).shade(-0.1 * variant);
    const double r = std::min(w, h) / 2 - 2;
    c.fill_circle(x0 + w / 2, h / 2, r, fill.shade(-0.5));
    c.fill_circle(x0 + w / 2, h / 2, r - 3 * k, fill);
    if (digit) draw_text(c, look.label, x0 + w / 2, h / 2, label_style(k, 14), w * 0.9);
}

void prop(Canvas& c, const Look& look, double x0, double w, double h, double k, int variant) {
    const Colour fill = name_colour(look.label, 0.45).shade(0.12 * variant);
    c.fill_round_rect(x0 + 1, 1, w - 2, h - 2, std::min(w, h) * 0.2, fill);
    Canvas body(static_cast<int>(w), static_cast<int>(h));
    body.blit(c, static_cast<int>(-x0), 0);
    c.fill_rect(x0, 0, w, h, {0, 0, 0, 0});
    body.outline_mask(std::max(2, static_cast<int>(3 * k)), fill.shade(-0.6));
    c.blit(body, static_cast<int>(x0), 0);
}

void blob(Canvas& c, const Look& look, double x0, double w, double h, int variant) {
    Random rng(look.label + "/" + std::to_string(variant));
    const Colour fill = name_colour(look.label, 0.5).with_alpha(200);
    for (int i = 0; i < 7; ++i) {
        c.fill_ellipse(x0 + w * rng.uniform(0.3, 0.7), h * rng.uniform(0.3, 0.7),
                       w * rng.uniform(0.15, 0.28), h * rng.uniform(0.15, 0.28), fill);
    }
}

void texture(Canvas& c, const Look& look, double x0, double w, double h, double k) {
    const Colour fill = name_colour(look.label, 0.7).with_alpha(170);
    const double step = 24 * k;
    for (double y = step / 2; y < h; y += step) {
        for (double x = step / 2; x < w; x += step) c.fill_circle(x0 + x, y, step * 0.35, fill);
    }
}

void bar(Canvas& c, const Look& look, double x0, double w, double h, double k, int variant) {
    const Colour fill = name_colour(look.label, 0.5);
    c.fill_round_rect(x0 + 1, 1, w - 2, h - 2, h / 2, fill.shade(-0.5));
    c.fill_round_rect(x0 + 1 + 3 * k, 1 + 3 * k, (w - 2 - 6 * k) * (variant ? 1.0 : 0.35),
                      h - 2 - 6 * k, h / 2, fill.shade(0.3));
}

}  // namespace

Colour house_colour(int house) {
    static const Colour colours[] = {{205, 70, 60, 255},  {70, 150, 210, 255},  {90, 175, 90, 255},
                                     {170, 120, 70, 255}, {150, 150, 160, 255}, {120, 90, 80, 255},
                                     {80, 180, 190, 255}, {230, 230, 235, 255}};
    if (house >= 0 && house < 8) return colours[house];
    return name_colour("house" + std::to_string(house), 0.5);
}

namespace {

constexpr Colour window_frame{245, 240, 225, 255};
constexpr Colour window_glass{150, 200, 235, 255};

void paint_window(Canvas& c, double cx, double cy, double side, double k) {
    const double x = cx - side / 2, y = cy - side / 2;
    c.fill_rect(x - 2 * k, y - 2 * k, side + 4 * k, side + 4 * k, window_frame);
    c.fill_rect(x, y, side, side, window_glass);
    c.fill_rect(cx - k, y, 2 * k, side, window_frame);
    c.fill_rect(x, cy - k, side, 2 * k, window_frame);
}

void paint_door(Canvas& c, double cx, double bottom, double dw, double dh) {
    c.fill_round_rect(cx - dw / 2, bottom - dh, dw, dh, dw * 0.2, {120, 75, 45, 255});
    c.fill_circle(cx + dw * 0.28, bottom - dh * 0.45, std::max(1.0, dw * 0.07),
                  {230, 190, 70, 255});
}

void paint_bush(Canvas& c, double cx, double bottom, double r) {
    const Colour leaves{70, 150, 70, 255};
    c.fill_circle(cx - r * 0.5, bottom - r * 0.7, r * 0.7, leaves.shade(-0.15));
    c.fill_circle(cx + r * 0.5, bottom - r * 0.7, r * 0.7, leaves.shade(-0.05));
    c.fill_circle(cx, bottom - r * 1.1, r * 0.75, leaves);
}

}  // namespace

// The house grows as its stages are built: the foundation, then the walls rising storey by
// storey (a finished storey gets its windows, the ground floor its door), the roof rising from
// the eaves row by row, the chimney, and the bushes of the garden last. Every stage covers what
// the stage before covered and more. What a later stage draws over has whole-pixel edges, so a
// stage's new pieces never soften an edge the stage before drew.
void paint_house(Canvas& c, int house, int stage, double x, double y, double w, double h,
                 double k) {
    const game::House* hs = game::content_tables().house(house);
    const int stages = hs ? static_cast<int>(hs->transports.size()) : 1;
    const double built = std::clamp((stage + 1.0) / stages, 0.0, 1.0);
    const auto share = [&](double from, double to) {
        return std::clamp((built - from) / (to - from), 0.0, 1.0);
    };
    const auto crisp = [&](double x0, double y0, double x1, double y1, Colour colour) {
        const double l = std::round(x0), t = std::round(y0);
        c.fill_rect(l, t, std::round(x1) - l, std::round(y1) - t, colour);
    };
    const Colour wall = house_colour(house);
    const double bottom = std::round(y + h), body_x = x + w * 0.12, body_w = w * 0.76;
    const double floor0 = std::round(bottom - h * 0.05), storey = std::round(h * 0.26);
    const double eaves = floor0 - 2 * storey;

    crisp(x + w * 0.06, floor0, x + w * 0.94, bottom, {140, 135, 130, 255});
    const double walls = std::round(share(0, 0.55) * 2 * storey);
    if (walls > 0) crisp(body_x, floor0 - walls, body_x + body_w, floor0, wall);
    const double side = storey * 0.42;
    for (int level = 0; level < 2 && walls >= (level + 1) * storey; ++level) {
        const double floor = floor0 - level * storey;
        crisp(body_x, floor - storey, body_x + body_w, floor - storey + 2 * k, wall.shade(-0.4));
        for (int i = 0; i < 3; ++i) {
            const double cx = body_x + body_w * (i + 0.5) / 3;
            if (level == 0 && i == 1) {
                paint_door(c, cx, floor, side * 0.95, storey * 0.72);
            } else {
                paint_window(c, cx, floor - storey * 0.5, side, k);
            }
        }
    }

    // The roof, one row of pixels at a time from the eaves up, a darker course every few rows.
    const Colour tiles{150, 60, 50, 255};
    const double mid = body_x + body_w / 2, half = body_w / 2 + w * 0.06;
    const int roof_rows = static_cast<int>(eaves - std::round(y + h * 0.08));
    const int rows = static_cast<int>(std::round(share(0.55, 0.85) * roof_rows));
    const int course = std::max(3, static_cast<int>(storey * 0.3));
    for (int r = 0; r < rows; ++r) {
        const double across = half * (1 - (r + 0.5) / roof_rows);
        crisp(mid - across, eaves - r - 1, mid + across, eaves - r,
              r % course == course - 1 ? tiles.shade(-0.35) : tiles);
    }
    if (built > 0.85) {
        const double cx = body_x + body_w * 0.72;
        crisp(cx, y + h * 0.1, cx + body_w * 0.1, eaves - roof_rows * 0.3, {120, 110, 105, 255});
    }
    if (built > 0.92) paint_bush(c, x + w * 0.09, floor0, w * 0.07);
    if (built >= 1) paint_bush(c, x + w * 0.91, floor0, w * 0.07);
}

Canvas paint_look(const Look& look, int frames, double k) {
    const double fw = look.width * k, h = look.height * k;
    Canvas c(static_cast<int>(std::lround(fw * frames)), static_cast<int>(std::lround(h)));
    for (int f = 0; f < frames; ++f) {
        const double x0 = f * fw;
        const std::string& kind = look.kind;
        if (kind == "backdrop")
            backdrop(c, look, x0, fw, h, f);
        else if (kind == "panel")
            panel(c, look, x0, fw, h, f, false);
        else if (kind == "frame")
            panel(c, look, x0, fw, h, f, true);
        else if (kind == "button")
            button(c, look, x0, fw, h, k, f, frames);
        else if (kind == "icon")
            icon(c, look, x0, fw, h, k, f);
        else if (kind == "digits")
            icon(c, {.kind = "icon", .label = std::to_string(f)}, x0, fw, h, k, 0, true);
        else if (kind == "prop" && !paint_tool(c, look.label, x0, fw, h, k, f))
            prop(c, look, x0, fw, h, k, f);
        else if (kind == "blob")
            blob(c, look, x0, fw, h, f);
        else if (kind == "texture")
            texture(c, look, x0, fw, h, k);
        else if (kind == "bar")
            bar(c, look, x0, fw, h, k, f);
        else if (kind == "house_picture") {
            backdrop(c, {"backdrop", "", 0, -1, -1, 0, 0, look.label}, x0, fw, h, 0);
            paint_house(c, look.house, std::max(0, look.stage), x0 + fw * 0.25, h * 0.2, fw * 0.5,
                        h * 0.62, k);
        } else if (!paint_tool(c, look.label, x0, fw, h, k, f)) {
            prop(c, look, x0, fw, h, k, f);
        }
    }
    return c;
}

SkeletonArt prop_skeleton(const ManifestFile& file, const std::string& dir, double k) {
    SkeletonArt art;
    Look look = file.look;
    look.kind = "prop";
    art.images.emplace_back(dir + "/body.png", paint_look(look, 1, k));
    art.skeleton.bones = {{"root"}, {"body", "root"}};
    art.skeleton.slots = {{"body", "body", dir + "/body.png"}};
    for (const AnimationSpec& a : file.animations) {
        SkAnimation anim{a.name, a.seconds, {}, {}};
        if (a.seconds > 0) {
            const double t = a.seconds;
            anim.bones.push_back(
                {"body",
                 {{0, 0}, {t / 2, a.name.find("action") == 0 ? 12.0 : 3.0}, {t, 0}},
                 {{0, 0, 0}, {t / 2, 0, -6}, {t, 0, 0}},
                 {{0, 1, 1}, {t / 2, 1.08, 1.08}, {t, 1, 1}}});
        }
        art.skeleton.animations.push_back(anim);
    }
    return art;
}

}  // namespace wy::assets
