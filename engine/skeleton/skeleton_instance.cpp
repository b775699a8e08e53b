/*
 * Evaluates a skeleton at a frame and turns its visible slots into quads. The setters change what
 * is selected and, except for slot tints, clear posed_, so the next bounds() or draw() has pose()
 * recompute the bone matrices, slot colours and shown regions. each_quad() then reads that stored
 * result, applies tint and placement, and hands each quad to a callback that either grows a box or
 * draws. It therefore needs pose() to have run first. The skeleton data is shared and const, so
 * animated values go into copies or the instance's own vectors.
 */
#include "engine/skeleton/skeleton_instance.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace wy {
namespace {

constexpr double frames_per_second = 30;

double lerp(double a, double b, double f) { return a + (b - a) * f; }
Vec2 lerp(const Vec2& a, const Vec2& b, double f) { return {lerp(a.x, b.x, f), lerp(a.y, b.y, f)}; }
Rgba lerp(const Rgba& a, const Rgba& b, double f) {
    return {lerp(a.r, b.r, f), lerp(a.g, b.g, f), lerp(a.b, b.b, f), lerp(a.a, b.a, f)};
}

// The value at time t: the first key's before it, the last key's after it, stepped keys held
// until the next key, linear ones blended towards it.
template <class T>
T sample(const std::vector<Key<T>>& keys, double t) {
    // Finds the first key strictly later than t, so prev->time <= t < next->time and the span
    // divided by below is never zero; of several keys at one time, the last counts. The keys must
    // be sorted and not empty. With value 0 at 1 s and 10 at 2 s, t = 1.25 gives 0 + 10 * 0.25 =
    // 2.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](double time, const Key<T>& k) { return time < k.time; });
    if (next == keys.begin()) return keys.front().value;
    auto prev = next - 1;
    // Names cannot be blended; the compile-time branch keeps lerp from being instantiated for
    // strings.
    if constexpr (std::is_same_v<T, std::string>) {
        return prev->value;
    } else {
        if (next == keys.end() || prev->curve == Curve::stepped) return prev->value;
        return lerp(prev->value, next->value, (t - prev->time) / (next->time - prev->time));
    }
}

Rgba times(const Rgba& a, const Rgba& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Clamps first, then rounds to the nearest step: 0.5 becomes 127.5 and then 128.
int channel(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

Colour tinted(Colour base, const Rgba& c) {
    return make_colour_rgb(channel(colour_get_red(base) / 255.0 * c.r),
                           channel(colour_get_green(base) / 255.0 * c.g),
                           channel(colour_get_blue(base) / 255.0 * c.b));
}

}  // namespace

// data must not be null. The initialisers read data_, since data has been moved from, and this
// works because data_ is declared before the members that use it. The vectors get their final
// sizes here; pose() indexes them without growing them.
SkeletonInstance::SkeletonInstance(SpriteId sprite, std::shared_ptr<const SkeletonData> data)
    : sprite_(sprite),
      data_(std::move(data)),
      animation_(data_->animations.empty() ? -1 : 0),
      tint_(data_->slots.size()),
      attachment_(data_->slots.size()),
      world_(data_->bones.size()),
      colour_(data_->slots.size()),
      shown_(data_->slots.size(), nullptr) {}

bool SkeletonInstance::set_animation(const std::string& name) {
    // -1 can mean the setup pose or a failed lookup; whether the name is empty tells them apart.
    int index = name.empty() ? -1 : data_->find_animation(name);
    if (index < 0 && !name.empty()) return false;
    animation_ = index;
    posed_ = false;
    return true;
}

const std::string& SkeletonInstance::animation() const {
    // Static, so the returned reference outlives the call.
    static const std::string setup_pose;
    return animation_ < 0 ? setup_pose : data_->animations[animation_].name;
}

int SkeletonInstance::frame_count() const {
    return animation_ < 0 ? 1 : data_->animations[animation_].frames;
}

bool SkeletonInstance::set_skin(const std::string& name) {
    int index = data_->find_skin(name);
    if (index < 0) return false;
    skin_ = index;
    posed_ = false;
    return true;
}

bool SkeletonInstance::set_slot_colour(const std::string& slot, Colour colour, double alpha) {
    int s = data_->find_slot(slot);
    if (s < 0) return false;
    // posed_ is left alone because each_quad() multiplies the tint in afterwards, outside the
    // stored pose.
    tint_[s] = {colour_get_red(colour) / 255.0, colour_get_green(colour) / 255.0,
                colour_get_blue(colour) / 255.0, std::clamp(alpha, 0.0, 1.0)};
    return true;
}

bool SkeletonInstance::set_attachment(const std::string& slot, const std::string& attachment) {
    int s = data_->find_slot(slot);
    if (s < 0) return false;
    if (!attachment.empty() && !created_.count(attachment)) {
        // Any skin will do, not just the current one. A name that neither the current nor the
        // default skin has for this slot is accepted, but finds no region until its skin is
        // selected.
        bool in_a_skin = std::any_of(data_->skins.begin(), data_->skins.end(), [&](const Skin& k) {
            return k.slots[s].count(attachment) > 0;
        });
        if (!in_a_skin) return false;
    }
    // An empty string is still a set value; only an unset optional makes pose() start from the
    // setup attachment.
    attachment_[s] = attachment;
    posed_ = false;
    return true;
}

bool SkeletonInstance::create_attachment(const Renderer& renderer, const std::string& name,
                                         SpriteId picture, double x, double y, double xscale,
                                         double yscale, double rotation) {
    if (!renderer.sprite_exists(picture)) return false;
    RegionAttachment r;
    r.image = picture;
    r.x = x, r.y = y, r.rotation = rotation, r.scale_x = xscale, r.scale_y = yscale;
    r.width = renderer.sprite_get_width(picture);
    r.height = renderer.sprite_get_height(picture);
    r.origin_x = renderer.sprite_get_xoffset(picture);
    r.origin_y = renderer.sprite_get_yoffset(picture);
    place_region(r);
    created_[name] = r;
    posed_ = false;
    return true;
}

std::vector<std::string> SkeletonInstance::events_between(double from_frame,
                                                          double to_frame) const {
    std::vector<std::string> names;
    if (animation_ < 0) return names;
    for (const EventKey& e : data_->animations[animation_].events) {
        double frame = e.time * frames_per_second;
        // The range excludes its start and includes its end, so calls that each start where the
        // last one ended report an event once. An event at 0.5 s is frame 15: (14, 15] has it,
        // (15, 16] does not. An event at frame 0 needs a negative from_frame.
        if (frame > from_frame && frame <= to_frame) names.push_back(e.name);
    }
    return names;
}

const RegionAttachment* SkeletonInstance::find_region(int slot, const std::string& name) const {
    if (name.empty()) return nullptr;
    // Created attachments are not tied to a slot and hide a skin's region of the same name. After
    // them comes the current skin, then skin 0 as the fallback.
    if (auto it = created_.find(name); it != created_.end()) return &it->second;
    for (int skin : {skin_, 0}) {
        const auto& regions = data_->skins[skin].slots[slot];
        if (auto it = regions.find(name); it != regions.end()) return &it->second;
    }
    return nullptr;
}

void SkeletonInstance::pose(double frame) {
    if (posed_ && frame == posed_frame_) return;
    const Animation* anim = animation_ < 0 ? nullptr : &data_->animations[animation_];
    // Time is clamped, not wrapped: in a 1 s animation, frame 45 (1.5 s) shows the pose at 1 s.
    double t = anim ? std::clamp(frame / frames_per_second, 0.0, anim->duration) : 0;

    // A copy, because the timelines below modify it and the original is shared between instances.
    std::vector<BoneData> bones = data_->bones;
    std::vector<const std::string*> names(data_->slots.size());
    for (std::size_t s = 0; s < data_->slots.size(); ++s) {
        colour_[s] = data_->slots[s].colour;
        names[s] = attachment_[s] ? &*attachment_[s] : &data_->slots[s].attachment;
    }
    std::vector<std::string> keyed;  // attachment names the animation sets, kept alive here
    if (anim) {
        for (const BoneTimelines& tl : anim->bones) {
            BoneData& b = bones[tl.bone];
            if (!tl.rotate.empty()) b.rotation += sample(tl.rotate, t);
            if (!tl.translate.empty()) {
                Vec2 v = sample(tl.translate, t);
                b.x += v.x, b.y += v.y;
            }
            if (!tl.scale.empty()) {
                Vec2 v = sample(tl.scale, t);
                b.scale_x *= v.x, b.scale_y *= v.y;
            }
        }
        // names keeps pointers into keyed. Each slot timeline adds at most one string, so this
        // reservation rules out a reallocation that would leave those pointers dangling.
        keyed.reserve(anim->slots.size());
        for (const SlotTimelines& tl : anim->slots) {
            if (!tl.colour.empty()) colour_[tl.slot] = sample(tl.colour, t);
            if (!tl.attachment.empty()) {
                keyed.push_back(sample(tl.attachment, t));
                names[tl.slot] = &keyed.back();
            }
        }
    }
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BoneData& b = bones[i];
        Affine local = Affine::place(b.x, b.y, b.rotation, b.scale_x, b.scale_y);
        // Bones are stored parents first, so the parent's matrix is already this frame's.
        world_[i] = b.parent < 0 ? local : world_[b.parent] * local;
    }
    for (std::size_t s = 0; s < names.size(); ++s) {
        shown_[s] = find_region(static_cast<int>(s), *names[s]);
    }
    posed_ = true;
    posed_frame_ = frame;
}

template <class Fn>
void SkeletonInstance::each_quad(const SkeletonPlacement& placement, Fn&& fn) const {
    Affine place = Affine::place(placement.x, placement.y, placement.angle, placement.xscale,
                                 placement.yscale);
    std::array<double, 8> corners;
    for (std::size_t s = 0; s < shown_.size(); ++s) {
        const RegionAttachment* region = shown_[s];
        if (!region) continue;
        Rgba c = times(colour_[s], tint_[s]);
        // Fully transparent slots are skipped here, so they do not count towards bounds() either.
        if (c.a <= 0) continue;
        // Applied right to left: bone space to skeleton space, then to the placement.
        Affine m = place * world_[data_->slots[s].bone];
        for (int i = 0; i < 4; ++i) {
            auto [x, y] = m.apply(region->corners[2 * i], region->corners[2 * i + 1]);
            corners[2 * i] = x;
            corners[2 * i + 1] = y;
        }
        fn(*region, corners, tinted(placement.colour, c), placement.alpha * c.a);
    }
}

std::optional<Rect> SkeletonInstance::bounds(double frame, const SkeletonPlacement& placement) {
    pose(frame);
    std::optional<Rect> box;
    each_quad(placement,
              [&](const RegionAttachment&, const std::array<double, 8>& corners, Colour, double) {
                  for (int i = 0; i < 4; ++i) {
                      double x = corners[2 * i], y = corners[2 * i + 1];
                      // The first corner seeds the box; starting from zeros would wrongly pull (0,
                      // 0) into it.
                      if (!box) box = Rect{x, y, x, y};
                      box->left = std::min(box->left, x);
                      box->top = std::min(box->top, y);
                      box->right = std::max(box->right, x);
                      box->bottom = std::max(box->bottom, y);
                  }
              });
    return box;
}

void SkeletonInstance::draw(Renderer& renderer, double frame, const SkeletonPlacement& placement) {
    pose(frame);
    each_quad(placement, [&](const RegionAttachment& region, const std::array<double, 8>& corners,
                             Colour colour, double alpha) {
        renderer.draw_sprite_quad(region.image, 0, corners, colour, alpha);
    });
}

}  // namespace wy
