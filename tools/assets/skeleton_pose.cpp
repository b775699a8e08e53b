/*
 * Turns skeleton JSON into a pose that can be drawn at a chosen moment. Loading resolves bone,
 * slot and parent names to array indices and decodes the pictures, so drawing needs neither the
 * JSON nor the file reader. Drawing first computes a world transform for each bone, from the setup
 * values and the sampled tracks, then paints the slots through those transforms in file order.
 * Both passes rely on the order and the index checks that loading establishes.
 */
#include "tools/assets/skeleton_pose.h"

#include <nlohmann/json.hpp>

namespace wy::assets {
namespace {

using Json = nlohmann::ordered_json;

// Reads the last two hex digits of an eight-digit colour: "ffffff80" gives 128 / 255, about 0.5. A
// string of another length counts as opaque. stoi throws when the pair does not start with a
// number, which ends the load with an error.
double alpha_of(const Json& colour) {
    const std::string c = colour.get<std::string>();
    return c.size() == 8 ? std::stoi(c.substr(6, 2), nullptr, 16) / 255.0 : 1.0;
}

}  // namespace

std::optional<SkeletonPose> SkeletonPose::load(const std::string& text, const ReadFile& read_file,
                                               std::string& error) {
    // The false switches off parse exceptions, so malformed text comes back as a discarded value.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    // Missing required fields, wrong types and unknown names all throw from here on; the catch at
    // the end turns them into an error text and an empty result.
    try {
        SkeletonPose pose;
        std::map<std::string, int> bone_index, slot_index;
        // Parents are listed before their children in the tool's own files.
        for (const Json& b : root.at("bones")) {
            Bone bone;
            // at() throws when the parent has not been read yet, so in a loaded pose a parent's
            // index is lower than its child's. The single pass in draw depends on that.
            if (b.contains("parent")) bone.parent = bone_index.at(b["parent"]);
            bone.x = b.value("x", 0.0), bone.y = b.value("y", 0.0);
            bone.rotation = b.value("rotation", 0.0);
            bone.sx = b.value("scale_x", 1.0), bone.sy = b.value("scale_y", 1.0);
            bone_index[b.at("name")] = static_cast<int>(pose.bones_.size());
            pose.bones_.push_back(bone);
        }
        const Json skin = root.contains("skins") ? root["skins"].value("default", Json::object())
                                                 : Json::object();
        for (const Json& s : root.at("slots")) {
            Slot slot;
            slot.bone = bone_index.at(s.at("bone"));
            if (s.contains("colour")) slot.alpha = alpha_of(s["colour"]);
            const std::string name = s.at("name");
            if (s.contains("attachment")) {
                // Regions are found under the slot's name, then the attachment's name. A slot
                // without an attachment keeps an empty region, and draw skips it.
                const Json& r = skin.at(name).at(s["attachment"].get<std::string>());
                Region region{r.at("image"),           r.value("x", 0.0),
                              r.value("y", 0.0),       r.value("rotation", 0.0),
                              r.value("scale_x", 1.0), r.value("scale_y", 1.0),
                              r.value("width", 0.0),   r.value("height", 0.0)};
                // Slots that share an image path share one decoded picture.
                if (!pose.images_.count(region.image)) {
                    std::optional<std::string> bytes = read_file(region.image);
                    Canvas picture;
                    if (!bytes || !Canvas::load_memory(bytes->data(), bytes->size(), picture)) {
                        error = "picture " + region.image + " does not load";
                        return std::nullopt;
                    }
                    pose.images_[region.image] = picture;
                }
                slot.region = region;
            }
            slot_index[name] = static_cast<int>(pose.slots_.size());
            pose.slots_.push_back(slot);
        }
        if (root.contains("animations")) {
            for (const auto& [name, a] : root["animations"].items()) {
                Animation anim{name, a.value("duration", 0.0), {}, {}};
                // Pass a null y for tracks with one value, such as angles. A field missing from a
                // key takes the fallback: 0 for offsets and angles, 1 for scales.
                auto keys = [](const Json& list, const char* x, const char* y, double fallback) {
                    std::vector<Key> out;
                    for (const Json& k : list) {
                        out.push_back({k.value("time", 0.0), k.value(x, fallback),
                                       y ? k.value(y, fallback) : 0.0,
                                       k.value("curve", "linear") == "stepped"});
                    }
                    return out;
                };
                if (a.contains("bones")) {
                    for (const auto& [bone, t] : a["bones"].items()) {
                        Track& track = anim.bones[bone_index.at(bone)];
                        if (t.contains("rotate"))
                            track.rotate = keys(t["rotate"], "angle", nullptr, 0);
                        if (t.contains("translate"))
                            track.translate = keys(t["translate"], "x", "y", 0);
                        if (t.contains("scale")) track.scale = keys(t["scale"], "x", "y", 1);
                    }
                }
                if (a.contains("slots")) {
                    for (const auto& [slot, t] : a["slots"].items()) {
                        std::vector<Key>& out = anim.alpha[slot_index.at(slot)];
                        for (const Json& k : t.value("colour", Json::array())) {
                            // Alpha is stored in the key's x, so draw samples it with y set to
                            // false.
                            out.push_back({k.value("time", 0.0), alpha_of(k.at("colour")), 0,
                                           k.value("curve", "linear") == "stepped"});
                        }
                    }
                }
                pose.animations_.push_back(anim);
            }
        }
        return pose;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::vector<std::string> SkeletonPose::animations() const {
    std::vector<std::string> names;
    for (const Animation& a : animations_) names.push_back(a.name);
    return names;
}

double SkeletonPose::duration(const std::string& animation) const {
    for (const Animation& a : animations_) {
        if (a.name == animation) return a.duration;
    }
    return 0;
}

// Holds the first value before the first key and the last value after the last key; time is not
// wrapped, so a looping caller must do that itself. With alpha keys 0 at 0.64 and 1 at 1.2, t =
// 0.92 is halfway and gives 0.5.
double SkeletonPose::sample(const std::vector<Key>& keys, double t, double fallback, bool y) {
    if (keys.empty()) return fallback;
    auto value = [&](const Key& k) { return y ? k.y : k.x; };
    if (t <= keys.front().time) return value(keys.front());
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const Key &a = keys[i], &b = keys[i + 1];
        if (t < b.time) {
            // A stepped key holds its value until the next one. The time test also keeps the
            // division below away from a zero span.
            if (a.stepped || b.time <= a.time) return value(a);
            double f = (t - a.time) / (b.time - a.time);
            return value(a) + (value(b) - value(a)) * f;
        }
    }
    return value(keys.back());
}

// A name that matches no animation leaves the setup pose.
void SkeletonPose::draw(Canvas& canvas, const std::string& animation, double seconds, double x,
                        double y, double scale) const {
    const Animation* anim = nullptr;
    for (const Animation& a : animations_) {
        if (a.name == animation) anim = &a;
    }
    const Affine place = Affine::translate(x, y) * Affine::scale(scale, scale);
    std::vector<Affine> world(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Bone& b = bones_[i];
        double bx = b.x, by = b.y, rot = b.rotation, sx = b.sx, sy = b.sy;
        if (anim) {
            auto it = anim->bones.find(static_cast<int>(i));
            if (it != anim->bones.end()) {
                const Track& t = it->second;
                // Bone tracks are relative to the setup pose: angles and offsets add, scales
                // multiply. A bone set up at x = 100 with a sampled offset of -30 stands at 70.
                rot += sample(t.rotate, seconds, 0, false);
                bx += sample(t.translate, seconds, 0, false);
                by += sample(t.translate, seconds, 0, true);
                sx *= sample(t.scale, seconds, 1, false);
                sy *= sample(t.scale, seconds, 1, true);
            }
        }
        Affine local = Affine::translate(bx, by) * Affine::rotate(rot) * Affine::scale(sx, sy);
        // Root bones hang from the placement transform, which carries the caller's position and
        // scale down to the whole skeleton.
        world[i] = (b.parent < 0 ? place : world[static_cast<std::size_t>(b.parent)]) * local;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (!s.region) continue;
        double alpha = s.alpha;
        if (anim) {
            auto it = anim->alpha.find(static_cast<int>(i));
            // Unlike bone tracks, alpha keys replace the slot's setup alpha, which remains only as
            // the fallback for an empty track.
            if (it != anim->alpha.end()) alpha = sample(it->second, seconds, alpha, false);
        }
        if (alpha <= 0) continue;
        const Region& r = *s.region;
        const Canvas& picture = images_.at(r.image);
        // A size of zero means the picture's own pixel size.
        const double w = r.w > 0 ? r.w : picture.width(), h = r.h > 0 ? r.h : picture.height();
        // Read from the right: stretch the picture to w by h, centre it, then apply the region's
        // and the bone's transforms. A 200 by 100 picture with w = 100 and h = 50 is halved, then
        // moved by (-50, -25), so its middle lies on the region's point.
        Affine m = world[static_cast<std::size_t>(s.bone)] * Affine::translate(r.x, r.y) *
                   Affine::rotate(r.rotation) * Affine::scale(r.sx, r.sy) *
                   Affine::translate(-w / 2, -h / 2) *
                   Affine::scale(w / picture.width(), h / picture.height());
        canvas.draw(picture, m, alpha);
    }
}

}  // namespace wy::assets
