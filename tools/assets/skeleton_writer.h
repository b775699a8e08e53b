#pragma once
// A skeleton as the tool makes it, written out in the game's skeleton format
// (docs/skeleton-format.md). Every slot shows one region whose picture the art supplies.
#include <string>
#include <utility>
#include <vector>

namespace wy::assets {

struct SkBone {
    std::string name;
    std::string parent;  // empty: a root
    double x = 0, y = 0, rotation = 0, scale = 1;
};

struct SkSlot {
    std::string name;
    std::string bone;
    std::string image;  // relative to the skeleton file
    double x = 0, y = 0;
    double alpha = 1;  // of the setup pose
};

struct SkKey {
    double time = 0;
    double x = 0, y = 0;  // translate or scale; rotate uses x as the angle; alpha uses x
};

struct SkBoneTrack {
    std::string bone;
    std::vector<SkKey> rotate, translate, scale;
};

struct SkSlotTrack {
    std::string slot;
    std::vector<SkKey> alpha;
};

struct SkAnimation {
    std::string name;
    double duration = 0;
    std::vector<SkBoneTrack> bones;
    std::vector<SkSlotTrack> slots;
};

// A named skin beside the default one: other pictures for some slots.
struct SkSkin {
    std::string name;
    std::vector<std::pair<std::string, std::string>> images;  // slot name, picture
};

struct Skeleton {
    std::vector<SkBone> bones;
    std::vector<SkSlot> slots;  // back to front
    std::vector<SkAnimation> animations;
    std::vector<SkSkin> skins;
};

// The file's text with every position scaled by `scale` (2 for the HD tree).
std::string skeleton_json(const Skeleton& skeleton, double scale);

}  // namespace wy::assets
