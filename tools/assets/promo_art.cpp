#include "tools/assets/promo_art.h"

#include <cmath>

#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

constexpr Colour outline{60, 44, 30, 255};
constexpr Colour yellow{250, 196, 40, 255};
constexpr Colour wood{186, 124, 64, 255};

// The billboard, drawn around its centre at half size: an arched top and a board whose pale
// face, in the lower half, is where the game draws the icon (64 by 64 below the centre).
Canvas frame(double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    v.polygon({{w * 0.18, h * 0.5}, {w * 0.5, h * 0.08}, {w * 0.82, h * 0.5}});
    v.fill({220, 80, 60, 255}, true);
    v.stroke(outline, 5 * k);
    v.circle(w * 0.5, h * 0.34, w * 0.07);
    v.fill(yellow);
    v.round_rect(w * 0.2, h * 0.5, w * 0.6, h * 0.48, 12 * k);
    v.fill(wood, true);
    v.stroke(outline, 5 * k);
    v.round_rect(w * 0.27, h * 0.54, w * 0.46, h * 0.42, 6 * k);
    v.fill({250, 244, 226, 255});
    return v.to_canvas();
}

// Bulbs along the board's edge and the arch, drawn over the icon.
Canvas lights(double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    auto bulb = [&](double x, double y) {
        v.circle(x, y, 6 * k);
        v.fill_radial({x, y}, 6 * k, {{0, {255, 255, 210, 255}}, {1, yellow}});
    };
    for (int i = 0; i <= 6; ++i) {
        const double t = i / 6.0;
        bulb(w * (0.22 + 0.56 * t), h * 0.52);
        bulb(w * (0.22 + 0.56 * t), h * 0.96);
        bulb(w * (0.2 + 0.3 * t), h * (0.48 - 0.38 * t));
        bulb(w * (0.8 - 0.3 * t), h * (0.48 - 0.38 * t));
    }
    for (int j = 1; j < 4; ++j) {
        bulb(w * 0.22, h * (0.52 + 0.11 * j));
        bulb(w * 0.78, h * (0.52 + 0.11 * j));
    }
    return v.to_canvas();
}

// A small friendly loader with a raised arm: the character's body.
Canvas body(double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    v.round_rect(w * 0.1, h * 0.35, w * 0.8, h * 0.4, 16 * k);
    v.fill(yellow, true);
    v.stroke(outline, 4 * k);
    v.round_rect(w * 0.25, h * 0.1, w * 0.4, h * 0.3, 10 * k);
    v.fill(yellow.shade(0.2), true);
    v.stroke(outline, 4 * k);
    v.rect(w * 0.32, h * 0.16, w * 0.26, h * 0.14);
    v.fill({150, 210, 240, 255});
    for (double x : {0.28, 0.72}) {  // eyes on the cab window
        v.circle(w * (x * 0.5 + 0.2), h * 0.22, 4 * k);
        v.fill(outline);
    }
    for (double x : {0.27, 0.73}) {
        v.circle(w * x, h * 0.82, h * 0.14);
        v.fill({50, 50, 56, 255}, true);
        v.stroke(outline, 3 * k);
        v.circle(w * x, h * 0.82, h * 0.05);
        v.fill({170, 170, 176, 255});
    }
    return v.to_canvas();
}

// The board the icon is held up on; the icon covers its pale face.
Canvas board(double size, double k) {
    VectorCanvas v(static_cast<int>(size), static_cast<int>(size));
    v.round_rect(2 * k, 2 * k, size - 4 * k, size - 4 * k, 18 * k);
    v.fill({250, 244, 226, 255}, true);
    v.stroke(outline, 6 * k);
    return v.to_canvas();
}

SkKey key(double t, double x, double y) { return {t, x, y}; }

// A story picture: sky over a building site; the second, drawn at half size, is twice as big.
Canvas comic_background(int index, double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    v.rect(0, 0, w, h);
    v.fill_linear({0, 0}, {0, h}, {{0, {150, 205, 245, 255}}, {1, {235, 245, 250, 255}}});
    v.rect(0, h * 0.72, w, h * 0.28);
    v.fill(index == 1 ? Colour{120, 180, 90, 255} : Colour{200, 160, 100, 255});
    for (int i = 0; i < 3; ++i) {
        const double bx = w * (0.12 + 0.3 * i);
        v.rect(bx, h * (0.45 - 0.08 * i), w * 0.16, h * (0.27 + 0.08 * i));
        v.fill(index == 1 ? Colour{230, 140, 90, 255} : Colour{240, 200, 110, 255}, true);
        v.stroke(outline, 3 * k);
    }
    return v.to_canvas();
}

// An app's button in the comic: a rounded tile with a play sign.
Canvas comic_button(int index, double size, double k) {
    VectorCanvas v(static_cast<int>(size), static_cast<int>(size));
    const Colour tiles[] = {{90, 170, 230, 255}, {240, 120, 90, 255}, {120, 200, 110, 255}};
    v.round_rect(4 * k, 4 * k, size - 8 * k, size - 8 * k, size * 0.2);
    v.fill(tiles[index % 3], true);
    v.stroke(outline, 5 * k);
    v.polygon({{size * 0.4, size * 0.3}, {size * 0.72, size * 0.5}, {size * 0.4, size * 0.7}});
    v.fill({255, 255, 255, 255});
    return v.to_canvas();
}

}  // namespace

bool is_promo_look(const std::string& kind) {
    return kind == "promo_frame" || kind == "promo_lights" || kind == "comic_background";
}

Canvas paint_promo_look(const Look& look, double k) {
    const double w = std::lround(look.width * k), h = std::lround(look.height * k);
    if (look.kind == "comic_background") return comic_background(look.index, w, h, k);
    return look.kind == "promo_frame" ? frame(w, h, k) : lights(w, h, k);
}

SkeletonArt promo_character_skeleton(const ManifestFile& file, const std::string& dir, double k) {
    (void)file;
    // The game scales a 256-pixel icon to 180 skeleton units, which the HD tree (positions
    // doubled) shows as 90 units of this drawing.
    constexpr double icon = 90;
    SkeletonArt art;
    art.images.emplace_back(dir + "/body.png", body(220 * k, 200 * k, k));
    art.images.emplace_back(dir + "/board.png", board((icon + 16) * k, k));
    art.images.emplace_back(dir + "/icon.png", Canvas(std::lround(4 * k), std::lround(4 * k)));
    Skeleton& sk = art.skeleton;
    // The icon, placed by its top-left corner, is held up centred on the character's point;
    // the loader stands below it.
    sk.bones = {{"root"}, {"body", "root"}, {"sign", "body", -icon / 2, -icon / 2}};
    sk.slots.push_back({"body", "body", dir + "/body.png", 0, icon / 2 + 90});
    sk.slots.push_back({"board", "sign", dir + "/board.png", icon / 2, icon / 2});
    for (int n = 0; n < 6; ++n) {
        sk.slots.push_back({"icon_" + std::to_string(n), "sign", dir + "/icon.png", 0, 0});
        const std::string set = std::to_string(n);
        // Each set comes in from its own side: left, right, or from below.
        const double from_x = n % 3 == 0 ? -500 : n % 3 == 1 ? 500 : 0;
        const double from_y = n % 3 == 2 ? 500 : 0;
        sk.animations.push_back({set + "_action_0",
                                 1.0,
                                 {{"body", {}, {key(0, from_x, from_y), key(1, 0, 0)}, {}}},
                                 {}});
        sk.animations.push_back({set + "_action_0_",
                                 1.2,
                                 {{"body",
                                   {key(0, 0, 0), key(0.6, 4, 0), key(1.2, 0, 0)},
                                   {key(0, 0, 0), key(0.6, 0, -10), key(1.2, 0, 0)},
                                   {}}},
                                 {}});
        sk.animations.push_back({set + "_action_1",
                                 1.0,
                                 {{"body", {}, {key(0, 0, 0), key(1, -from_x, from_y)}, {}}},
                                 {}});
    }
    return art;
}

SkeletonArt comic_skeleton(const ManifestFile& file, const std::string& dir, double k) {
    (void)file;
    SkeletonArt art;
    art.images.emplace_back(dir + "/loader.png", body(260 * k, 240 * k, k));
    Skeleton& sk = art.skeleton;
    sk.bones = {{"root"}, {"loader", "root", 0, 60}};
    sk.slots.push_back({"loader", "loader", dir + "/loader.png", 0, 0});
    const double button_x[] = {-260, 0, 260};
    constexpr double button_y = 40;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "button_" + std::to_string(i);
        art.images.emplace_back(dir + "/" + name + ".png", comic_button(i, 190 * k, k));
        sk.bones.push_back({name, "root", button_x[i], button_y});
        sk.slots.push_back({name, name, dir + "/" + name + ".png", 0, 0});
    }
    // Every part but `shown` shrunk to nothing at the point `at` (room offsets from the root).
    auto only = [&](const std::string& shown, double at_x, double at_y) {
        std::vector<SkBoneTrack> tracks;
        const std::pair<std::string, std::pair<double, double>> parts[] = {
            {"loader", {0, 60}},
            {"button_0", {button_x[0], button_y}},
            {"button_1", {button_x[1], button_y}},
            {"button_2", {button_x[2], button_y}}};
        for (const auto& [bone, home] : parts) {
            if (bone == shown) continue;
            tracks.push_back(
                {bone, {}, {key(0, at_x - home.first, at_y - home.second)}, {key(0, 0, 0)}});
        }
        return tracks;
    };
    auto story = [&](const char* name, double seconds, double from_x, double to_x) {
        auto tracks = only("loader", 0, 60);
        tracks.push_back({"loader",
                          {key(0, 0, 0), key(seconds / 2, 5, 0), key(seconds, 0, 0)},
                          {key(0, from_x, 0), key(seconds, to_x, 0)},
                          {}});
        sk.animations.push_back({name, seconds, tracks, {}});
    };
    story("action_0", 1.5, -200, -200);
    story("action_0_", 1.0, -200, 0);
    story("action_1", 1.5, 0, 0);
    story("action_1_", 1.0, 0, 250);
    story("action_2_bg", 1.5, 250, 250);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "button_" + std::to_string(i);
        auto tracks = only(name, button_x[i], button_y);
        tracks.push_back({name, {}, {}, {key(0, 1, 1), key(0.75, 1.06, 1.06), key(1.5, 1, 1)}});
        sk.animations.push_back({"action_2_" + std::to_string(i), 1.5, tracks, {}});
    }
    return art;
}

}  // namespace wy::assets
