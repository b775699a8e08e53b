#pragma once
// A skeleton as loaded from its file: bones, slots, skins of region attachments and
// animations. Shared, read-only, by every instance that shows it. See docs/skeleton-format.md.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/skeleton/affine.h"

namespace wy {

struct Rgba {
    double r = 1, g = 1, b = 1, a = 1;  // 0-1
};

struct BoneData {
    std::string name;
    int parent = -1;  // an earlier bone, or -1 for a root
    double x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Rgba colour;
    std::string attachment;  // shown in the setup pose; empty: none
};

// A picture placed on a bone.
struct RegionAttachment {
    SpriteId image = -1;
    std::string path;  // relative to the skeleton file; empty for a picture made at run time
    double x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
    double width = 0, height = 0;       // 0 in the file: the picture's own size
    double origin_x = 0, origin_y = 0;  // the point of the picture placed at (x, y)
    // The picture's corners in the bone's space: top-left, top-right, bottom-right,
    // bottom-left. Filled by place_region().
    std::array<double, 8> corners{};
};

// Fills the corners from the placement and size.
void place_region(RegionAttachment& region);

struct Skin {
    std::string name;
    // Per slot index: attachment name -> region.
    std::vector<std::map<std::string, RegionAttachment>> slots;
};

enum class Curve { linear, stepped };

template <class T>
struct Key {
    double time = 0;  // seconds
    T value{};
    Curve curve = Curve::linear;  // how the value goes to the next key
};

struct Vec2 {
    double x = 0, y = 0;
};

struct BoneTimelines {
    int bone = 0;
    std::vector<Key<double>> rotate;   // degrees added to the setup rotation
    std::vector<Key<Vec2>> translate;  // added to the setup position
    std::vector<Key<Vec2>> scale;      // multiplies the setup scale
};

struct SlotTimelines {
    int slot = 0;
    std::vector<Key<Rgba>> colour;
    std::vector<Key<std::string>> attachment;  // always stepped; empty name: none
};

struct EventKey {
    double time = 0;
    std::string name;
};

struct Animation {
    std::string name;
    double duration = 0;  // seconds
    int frames = 1;       // duration at 30 frames a second, at least 1
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    std::vector<EventKey> events;  // by time
};

struct SkeletonData {
    std::vector<BoneData> bones;        // parents before children
    std::vector<SlotData> slots;        // in draw order, back to front
    std::vector<Skin> skins;            // skins[0] is "default"
    std::vector<Animation> animations;  // in file order
    std::vector<std::string> events;

    int find_bone(const std::string& name) const;
    int find_slot(const std::string& name) const;
    int find_skin(const std::string& name) const;
    int find_animation(const std::string& name) const;
};

}  // namespace wy
