#pragma once
// Reads a skeleton file of the game's format with its pictures and draws a pose of one of its
// animations onto a canvas: what the contact sheets show and what the measures of the art
// are taken from.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/assets/canvas.h"

namespace wy::assets {

class SkeletonPose {
public:
    // `read_file` gives the bytes of a path relative to the skeleton's folder (the pictures);
    // nothing when it fails. Answers nothing, with `error` set, for a file that does not load.
    using ReadFile = std::function<std::optional<std::string>(const std::string&)>;
    static std::optional<SkeletonPose> load(const std::string& text, const ReadFile& read_file,
                                            std::string& error);

    std::vector<std::string> animations() const;  // in file order
    double duration(const std::string& animation) const;

    // Draws the pose of `animation` at `seconds` ("" for the setup pose) with the skeleton's
    // (0, 0) at (x, y), scaled by `scale`.
    void draw(Canvas& canvas, const std::string& animation, double seconds, double x, double y,
              double scale) const;

private:
    struct Key {
        double time = 0, x = 0, y = 0;
        bool stepped = false;
    };
    struct Bone {
        int parent = -1;
        double x = 0, y = 0, rotation = 0, sx = 1, sy = 1;
    };
    struct Region {
        std::string image;
        double x = 0, y = 0, rotation = 0, sx = 1, sy = 1, w = 0, h = 0;
    };
    struct Slot {
        int bone = 0;
        double alpha = 1;
        std::optional<Region> region;
    };
    struct Track {
        std::vector<Key> rotate, translate, scale;
    };
    struct Animation {
        std::string name;
        double duration = 0;
        std::map<int, Track> bones;
        std::map<int, std::vector<Key>> alpha;  // slot -> alpha keys
    };

    static double sample(const std::vector<Key>& keys, double t, double fallback, bool y);

    std::vector<Bone> bones_;  // parents before children
    std::vector<Slot> slots_;
    std::vector<Animation> animations_;
    std::map<std::string, Canvas> images_;
};

}  // namespace wy::assets
