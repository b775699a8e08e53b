/*
 * Serialises a skeleton to JSON text, multiplying positions by one scale factor while times,
 * angles and scale factors keep their units. Bones come first, then slots together with the
 * default skin, then the named skins, which copy regions from that default, and last the
 * animations. Fields at their default value are mostly left out, and SkeletonPose::load fills in
 * the same defaults.
 */
#include "tools/assets/skeleton_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace wy::assets {
namespace {

using Json = nlohmann::ordered_json;

// Positions keep two decimals so the text stays short and the same on every machine.
double round2(double v) { return std::round(v * 100) / 100; }

std::string white(double alpha) {
    char text[9];
    std::snprintf(text, sizeof text, "ffffff%02x",
                  static_cast<unsigned>(std::clamp(std::lround(alpha * 255), 0L, 255L)));
    return text;
}

// Scale applies to the values, not to the time, so angle and scale tracks pass 1. A null y writes
// a single-valued key.
Json keys(const std::vector<SkKey>& list, const char* x, const char* y, double scale) {
    Json out = Json::array();
    for (const SkKey& k : list) {
        Json key = {{"time", round2(k.time)}, {x, round2(k.x * scale)}};
        if (y) key[y] = round2(k.y * scale);
        out.push_back(key);
    }
    return out;
}

}  // namespace

std::string skeleton_json(const Skeleton& sk, double scale) {
    Json root = {{"version", 1}};
    Json bones = Json::array();
    for (const SkBone& b : sk.bones) {
        Json bone = {{"name", b.name}};
        if (!b.parent.empty()) bone["parent"] = b.parent;
        if (b.x != 0) bone["x"] = round2(b.x * scale);
        if (b.y != 0) bone["y"] = round2(b.y * scale);
        if (b.rotation != 0) bone["rotation"] = round2(b.rotation);
        if (b.scale != 1) bone["scale_x"] = bone["scale_y"] = round2(b.scale);
        bones.push_back(bone);
    }
    root["bones"] = bones;
    Json slots = Json::array();
    Json skin = Json::object();
    for (const SkSlot& s : sk.slots) {
        // The attachment carries the slot's own name, so its region sits at skin[name][name].
        Json slot = {{"name", s.name}, {"bone", s.bone}, {"attachment", s.name}};
        if (s.alpha != 1) slot["colour"] = white(s.alpha);
        slots.push_back(slot);
        Json region = {{"image", s.image}};
        if (s.x != 0) region["x"] = round2(s.x * scale);
        if (s.y != 0) region["y"] = round2(s.y * scale);
        skin[s.name] = {{s.name, region}};
    }
    root["slots"] = slots;
    root["skins"] = {{"default", skin}};
    for (const SkSkin& named : sk.skins) {
        Json other = Json::object();
        for (const auto& [slot, image] : named.images) {
            // Starting from the default region keeps its offsets, so a named skin changes just the
            // picture.
            Json region = skin.contains(slot) ? skin[slot][slot] : Json::object();
            region["image"] = image;
            other[slot] = {{slot, region}};
        }
        root["skins"][named.name] = other;
    }
    Json animations = Json::object();
    for (const SkAnimation& a : sk.animations) {
        Json anim = {{"duration", round2(a.duration)}};
        for (const SkBoneTrack& t : a.bones) {
            Json track = Json::object();
            if (!t.rotate.empty()) track["rotate"] = keys(t.rotate, "angle", nullptr, 1);
            if (!t.translate.empty()) track["translate"] = keys(t.translate, "x", "y", scale);
            if (!t.scale.empty()) track["scale"] = keys(t.scale, "x", "y", 1);
            // Indexing creates "bones" on first use, so an animation without bone tracks has no
            // such field. A second track for the same bone would replace the first.
            anim["bones"][t.bone] = track;
        }
        for (const SkSlotTrack& t : a.slots) {
            Json colour = Json::array();
            for (const SkKey& k : t.alpha) {
                // A slot key keeps its alpha in x; its y is not written.
                colour.push_back({{"time", round2(k.time)}, {"colour", white(k.x)}});
            }
            anim["slots"][t.slot] = {{"colour", colour}};
        }
        animations[a.name] = anim;
    }
    root["animations"] = animations;
    return root.dump(1) + "\n";
}

}  // namespace wy::assets
