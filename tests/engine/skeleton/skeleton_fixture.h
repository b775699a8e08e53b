#pragma once
// A small skeleton written into a fresh folder, and a renderer that records what is drawn.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/render/null_renderer.h"
#include "tests/engine/files/temp_dir.h"

namespace wy::test {

// Records every quad and which sprites are alive.
class RecordingRenderer : public NullRenderer {
public:
    struct Quad {
        SpriteId sprite;
        std::array<double, 8> corners;
        Colour colour;
        double alpha;
    };
    std::vector<Quad> quads;
    std::set<SpriteId> alive;

    SpriteId sprite_add(const std::string& path, int frames, int xorig, int yorig) override {
        return track(NullRenderer::sprite_add(path, frames, xorig, yorig));
    }
    SpriteId sprite_add_custom(std::shared_ptr<CustomSprite> sprite, int xorig,
                               int yorig) override {
        return track(NullRenderer::sprite_add_custom(std::move(sprite), xorig, yorig));
    }
    void sprite_delete(SpriteId s) override {
        alive.erase(s);
        NullRenderer::sprite_delete(s);
    }
    void draw_sprite_quad(SpriteId s, int, const std::array<double, 8>& corners, Colour colour,
                          double alpha) override {
        quads.push_back({s, corners, colour, alpha});
    }

private:
    SpriteId track(SpriteId s) {
        if (s >= 0) alive.insert(s);
        return s;
    }
};

// The fixture skeleton: a 40 x 20 body centred on the root bone, and a 10 x 10 hand centred
// 20 px right of an arm bone that stands 100 px right of the root. Setup pose box:
// (-20, -10) to (125, 10).
//   idle      1 s: the arm slides 30 px right; an event "step" at 0.5 s
//   action_1  0.5 s: the arm turns 90 degrees counter-clockwise
//   snap      1 s: the arm holds 0 degrees, then jumps to 90 at 0.5 s (stepped key)
//   blink     1 s: the hand turns red by 0.5 s, and is hidden from 0.5 s
// Skins: "default", and "red" with another body picture.
inline const char* fixture_skeleton = R"({
  "version": 1,
  "bones": [
    {"name": "arm", "parent": "root", "x": 100},
    {"name": "root"}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "hand", "bone": "arm", "attachment": "hand", "colour": "ffffff80"}
  ],
  "events": ["step"],
  "skins": {
    "default": {
      "body": {"body": {"image": "images/body.png"}},
      "hand": {"hand": {"image": "images/hand.png", "x": 20}}
    },
    "red": {
      "body": {"body": {"image": "images/body_red.png", "width": 80, "height": 40}}
    }
  },
  "animations": {
    "idle": {
      "duration": 1,
      "bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 30, "y": 0}]}},
      "events": [{"time": 0.5, "name": "step"}]
    },
    "action_1": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}]}}
    },
    "snap": {
      "duration": 1,
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": "stepped"},
                                   {"time": 0.5, "angle": 90}]}}
    },
    "blink": {
      "duration": 1,
      "slots": {"hand": {
        "colour": [{"time": 0, "colour": "ffffffff"}, {"time": 0.5, "colour": "ff0000ff"}],
        "attachment": [{"time": 0, "name": "hand"}, {"time": 0.5, "name": ""}]
      }}
    }
  }
})";

// Only the header of a PNG: enough for the null renderer to know its size.
inline void write_png_header(const std::string& path, int w, int h) {
    const unsigned char head[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    0,    0,    0,    0, 0, 0, 0};
    std::string bytes(reinterpret_cast<const char*>(head), sizeof head);
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<char>((w >> (24 - 8 * i)) & 255);
        bytes[20 + i] = static_cast<char>((h >> (24 - 8 * i)) & 255);
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

// A folder holding the fixture's pictures (headers only, unless a test writes real ones).
class SkeletonFiles : public wy::testing::TempDirTest {
protected:
    SkeletonFiles() {
        std::filesystem::create_directories(dir() / "images");
        write_png_header(path("images/body.png"), 40, 20);
        write_png_header(path("images/body_red.png"), 40, 20);
        write_png_header(path("images/hand.png"), 10, 10);
    }

    std::string write_skeleton(const std::string& name, const std::string& text) {
        std::ofstream(path(name)) << text;
        return path(name);
    }
    std::string fixture_path() { return write_skeleton("fixture.json", fixture_skeleton); }
};

class SkeletonFixture : public SkeletonFiles {
protected:
    RecordingRenderer renderer;
};

}  // namespace wy::test
