/*
 * Turns the JSON text of a skeleton file into SkeletonData, checking it on the way.
 * skeleton_parse() runs a Parser, which reads the sections in dependency order: bones, slots,
 * events, skins, animations. Each section resolves names through the index maps or skins filled by
 * earlier ones, so the stored data refers to bones and slots by index. The first problem throws a
 * FormatError naming the place in the file, and skeleton_parse() turns it into an error text and a
 * null result. Pictures are not loaded here: regions keep their path, while their image id and
 * corners stay at the defaults.
 */
#include "engine/skeleton/skeleton_json.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace wy {
namespace {

using Json = nlohmann::ordered_json;

constexpr int format_version = 1;
constexpr double frames_per_second = 30;
// At the limit an animation has 3600 * 30 = 108000 frames.
constexpr double max_duration = 3600;  // seconds; keeps frame counts well inside an int

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// where is a path into the file, so a message reads like: bones[2].parent: no bone "arm".
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw FormatError(where + ": " + what);
}

// The result refers into the document, so it must not outlive obj.
const Json& require(const Json& obj, const char* key, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) fail(where, std::string("missing \"") + key + "\"");
    return *it;
}

// Hands its argument back so that a check and a binding fit in one statement.
const Json& require_object(const Json& j, const std::string& where) {
    if (!j.is_object()) fail(where, "not an object");
    return j;
}

const Json& require_array(const Json& j, const std::string& where) {
    if (!j.is_array()) fail(where, "not a list");
    return j;
}

double number(const Json& obj, const char* key, const std::string& where, double fallback) {
    auto it = obj.find(key);
    // Only an absent key gets the fallback. A key that is present with the wrong type, null
    // included, is an error.
    if (it == obj.end()) return fallback;
    if (!it->is_number()) fail(where + "." + key, "not a number");
    double v = it->get<double>();
    if (!std::isfinite(v)) fail(where + "." + key, "not a finite number");
    return v;
}

std::string text(const Json& obj, const char* key, const std::string& where,
                 const std::string& fallback) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_string()) fail(where + "." + key, "not a text");
    return it->get<std::string>();
}

std::string required_text(const Json& obj, const char* key, const std::string& where) {
    // Checked first so that an absent key is reported as missing; text() alone would return the
    // fallback and the message would say empty.
    require(obj, key, where);
    std::string s = text(obj, key, where, "");
    if (s.empty()) fail(where + "." + key, "empty");
    return s;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // -1 lies outside the digit values 0 to 15, so callers can test for a sign.
    return -1;
}

// "RRGGBB" or "RRGGBBAA".
Rgba colour(const Json& j, const std::string& where) {
    if (!j.is_string()) fail(where, "not a colour text");
    const std::string s = j.get<std::string>();
    if (s.size() != 6 && s.size() != 8) fail(where, "not RRGGBB or RRGGBBAA");
    // Alpha starts at 1 and keeps that value when only six digits are given.
    double channel[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < s.size(); i += 2) {
        int hi = hex_digit(s[i]), lo = hex_digit(s[i + 1]);
        if (hi < 0 || lo < 0) fail(where, "not a hexadecimal colour");
        // The length check above guarantees a second digit for each pair. "FF8000" gives 1, 128 /
        // 255 (about 0.502) and 0, with alpha 1.
        channel[i / 2] = (hi * 16 + lo) / 255.0;
    }
    return {channel[0], channel[1], channel[2], channel[3]};
}

// Image paths stay inside the skeleton's folder.
std::string image_path(const Json& region, const std::string& where) {
    std::string path = required_text(region, "image", where);
    bool drive = path.size() >= 2 && path[1] == ':';
    // front() needs a non-empty path, which required_text() has ensured. A colon in second place,
    // as in "C:pic.png", counts as a drive.
    if (path.front() == '/' || path.front() == '\\' || drive) {
        fail(where + ".image", "absolute path");
    }
    // Whole path components are compared, so "a..b.png" passes, while "a/../b.png" is refused even
    // though it would end up inside the folder.
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") fail(where + ".image", "path leaves the skeleton's folder");
    }
    return path;
}

// Maps a name to its index and fails when it is unknown, so callers never have to handle a -1.
// kind only serves the message.
template <class T>
int resolve(const T& items, const std::string& name, const std::string& where, const char* kind) {
    auto it = items.find(name);
    if (it == items.end()) fail(where, std::string("no ") + kind + " \"" + name + "\"");
    return it->second;
}

class Parser {
public:
    SkeletonData data;

    void parse(const Json& root) {
        require_object(root, "file");
        const Json& version = require(root, "version", "file");
        // The type test comes first, so 1.0 or "1" is refused as well as another number.
        if (!version.is_number_integer() || version.get<int>() != format_version) {
            fail("version", "not " + std::to_string(format_version));
        }
        parse_bones(require(root, "bones", "file"));
        parse_slots(require(root, "slots", "file"));
        if (auto it = root.find("events"); it != root.end()) parse_events(*it);
        // Goes in before the file's skins so that index 0 is the default skin even when the file
        // has none, which is the index SkeletonInstance starts on and falls back to. Its list
        // needs one map per slot, so the slots must have been parsed already.
        data.skins.push_back(
            {"default", std::vector<std::map<std::string, RegionAttachment>>(data.slots.size())});
        if (auto it = root.find("skins"); it != root.end()) parse_skins(*it);
        // Has to wait for the skins, since a slot's setup attachment may be defined in any of
        // them.
        check_setup_attachments();
        if (auto it = root.find("animations"); it != root.end()) parse_animations(*it);
    }

private:
    std::map<std::string, int> bone_index_, slot_index_, event_index_;

    void parse_bones(const Json& list) {
        require_array(list, "bones");
        if (list.empty()) fail("bones", "no bone");
        // Bones are collected here in file order first, with parents still as names, because a
        // bone may be listed before its parent.
        std::vector<BoneData> bones;
        std::vector<std::string> parents;
        std::map<std::string, int> by_name;
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string where = "bones[" + std::to_string(i) + "]";
            const Json& b = require_object(list[i], where);
            BoneData bone;
            bone.name = required_text(b, "name", where);
            if (!by_name.emplace(bone.name, static_cast<int>(i)).second) {
                fail(where + ".name", "a second bone \"" + bone.name + "\"");
            }
            bone.x = number(b, "x", where, 0);
            bone.y = number(b, "y", where, 0);
            bone.rotation = number(b, "rotation", where, 0);
            bone.scale_x = number(b, "scale_x", where, 1);
            bone.scale_y = number(b, "scale_y", where, 1);
            parents.push_back(text(b, "parent", where, ""));
            bones.push_back(std::move(bone));
        }
        // Depth of each bone along its parents; a chain longer than the bone count is a cycle.
        std::vector<int> parent(bones.size(), -1), depth(bones.size(), 0);
        // Runs only after all the names are known, so a parent later in the file resolves too.
        // Bones without a parent keep -1.
        for (std::size_t i = 0; i < bones.size(); ++i) {
            if (parents[i].empty()) continue;
            parent[i] =
                resolve(by_name, parents[i], "bones[" + std::to_string(i) + "].parent", "bone");
        }
        for (std::size_t i = 0; i < bones.size(); ++i) {
            for (int p = parent[i]; p >= 0; p = parent[static_cast<std::size_t>(p)]) {
                // Without a cycle, a chain among n bones has at most n - 1 steps. A single bone
                // naming itself as parent reaches depth 2 > 1 and fails; without the limit this
                // walk would not end.
                if (++depth[i] > static_cast<int>(bones.size())) {
                    fail("bones[" + std::to_string(i) + "].parent", "bones form a cycle");
                }
            }
        }
        // Parents before children, file order otherwise.
        std::vector<int> order(bones.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        // A parent's depth is one less than its child's, so sorting by depth puts it first. Bones
        // listed as hand, arm, root, each the child of the next, have depths 2, 1, 0 and come out
        // as root, arm, hand. The stable sort keeps file order among bones of equal depth.
        std::stable_sort(order.begin(), order.end(), [&](int l, int r) {
            return depth[static_cast<std::size_t>(l)] < depth[static_cast<std::size_t>(r)];
        });
        // The inverse of order: order maps a new position to the old one, new_index an old
        // position to the new one. Parent numbers refer to file order and need this translation.
        std::vector<int> new_index(bones.size());
        for (std::size_t n = 0; n < order.size(); ++n) {
            new_index[static_cast<std::size_t>(order[n])] = static_cast<int>(n);
        }
        for (int old : order) {
            BoneData bone = bones[static_cast<std::size_t>(old)];
            int p = parent[static_cast<std::size_t>(old)];
            bone.parent = p < 0 ? -1 : new_index[static_cast<std::size_t>(p)];
            // Records the sorted position, not the one in the file, since slots and animation
            // timelines resolve their bones through this map.
            bone_index_[bone.name] = static_cast<int>(data.bones.size());
            data.bones.push_back(std::move(bone));
        }
    }

    void parse_slots(const Json& list) {
        require_array(list, "slots");
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string where = "slots[" + std::to_string(i) + "]";
            const Json& s = require_object(list[i], where);
            SlotData slot;
            slot.name = required_text(s, "name", where);
            // i is also the slot's position in data.slots, because each pass either appends one
            // slot or throws. File order is kept, as it is the draw order.
            if (!slot_index_.emplace(slot.name, static_cast<int>(i)).second) {
                fail(where + ".name", "a second slot \"" + slot.name + "\"");
            }
            slot.bone =
                resolve(bone_index_, required_text(s, "bone", where), where + ".bone", "bone");
            if (auto it = s.find("colour"); it != s.end()) {
                slot.colour = colour(*it, where + ".colour");
            }
            // Only stored for now; check_setup_attachments() verifies it once the skins are known.
            slot.attachment = text(s, "attachment", where, "");
            data.slots.push_back(std::move(slot));
        }
    }

    void parse_events(const Json& list) {
        require_array(list, "events");
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string where = "events[" + std::to_string(i) + "]";
            if (!list[i].is_string() || list[i].get<std::string>().empty()) {
                fail(where, "not a name");
            }
            std::string name = list[i].get<std::string>();
            // The index map serves to catch duplicates here and to check the names used by
            // animation events later.
            if (!event_index_.emplace(name, static_cast<int>(i)).second) {
                fail(where, "a second event \"" + name + "\"");
            }
            data.events.push_back(std::move(name));
        }
    }

    void parse_skins(const Json& skins) {
        require_object(skins, "skins");
        for (const auto& [skin_name, slots] : skins.items()) {
            std::string where = "skins." + skin_name;
            require_object(slots, where);
            // A skin called "default" in the file finds the one parse() has already added and
            // fills it, instead of creating a second.
            int index = data.find_skin(skin_name);
            if (index < 0) {
                index = static_cast<int>(data.skins.size());
                data.skins.push_back(
                    {skin_name,
                     std::vector<std::map<std::string, RegionAttachment>>(data.slots.size())});
            }
            // Taken only after the push_back above, which may reallocate the list and would
            // invalidate an earlier reference.
            Skin& skin = data.skins[static_cast<std::size_t>(index)];
            for (const auto& [slot_name, attachments] : slots.items()) {
                std::string slot_where = where + "." + slot_name;
                int slot = resolve(slot_index_, slot_name, slot_where, "slot");
                require_object(attachments, slot_where);
                for (const auto& [name, region] : attachments.items()) {
                    skin.slots[static_cast<std::size_t>(slot)][name] =
                        parse_region(region, slot_where + "." + name);
                }
            }
        }
    }

    static RegionAttachment parse_region(const Json& j, const std::string& where) {
        require_object(j, where);
        RegionAttachment r;
        r.path = image_path(j, where);
        r.x = number(j, "x", where, 0);
        r.y = number(j, "y", where, 0);
        r.rotation = number(j, "rotation", where, 0);
        r.scale_x = number(j, "scale_x", where, 1);
        r.scale_y = number(j, "scale_y", where, 1);
        r.width = number(j, "width", where, 0);
        r.height = number(j, "height", where, 0);
        // An absent size stays 0, which stands for the picture's own size. A size that is written
        // out must be positive, so an explicit 0 cannot be mistaken for an absent one.
        if (j.contains("width") && r.width <= 0) fail(where + ".width", "not above 0");
        if (j.contains("height") && r.height <= 0) fail(where + ".height", "not above 0");
        return r;
    }

    bool attachment_exists(int slot, const std::string& name) const {
        // Looks through all the skins, so a name that only a non-default skin defines for this
        // slot is valid.
        return std::any_of(data.skins.begin(), data.skins.end(), [&](const Skin& s) {
            return s.slots[static_cast<std::size_t>(slot)].count(name) > 0;
        });
    }

    void check_setup_attachments() const {
        for (std::size_t i = 0; i < data.slots.size(); ++i) {
            const std::string& name = data.slots[i].attachment;
            if (!name.empty() && !attachment_exists(static_cast<int>(i), name)) {
                fail("slots[" + std::to_string(i) + "].attachment", "no skin has \"" + name + "\"");
            }
        }
    }

    // Keys in time order; `value` reads one key's value.
    template <class T, class ReadValue>
    std::vector<Key<T>> parse_keys(const Json& list, const std::string& where, double& end,
                                   ReadValue value) {
        require_array(list, where);
        std::vector<Key<T>> keys;
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string kw = where + "[" + std::to_string(i) + "]";
            const Json& k = require_object(list[i], kw);
            Key<T> key;
            key.time = number(k, "time", kw, 0);
            if (key.time < 0) fail(kw + ".time", "below 0");
            // sample() does a binary search and needs sorted times. Equal times are allowed, and
            // the later key then wins. A key without a time counts as 0, so it fails here when it
            // follows a key at 0.5.
            if (!keys.empty() && key.time < keys.back().time) fail(kw + ".time", "out of order");
            std::string curve = text(k, "curve", kw, "linear");
            if (curve == "stepped") {
                key.curve = Curve::stepped;
            } else if (curve != "linear") {
                fail(kw + ".curve", "not \"linear\" or \"stepped\"");
            }
            key.value = value(k, kw);
            // end is shared by all the timelines of one animation and only grows, so it finishes
            // as the latest key time, the default duration.
            end = std::max(end, key.time);
            keys.push_back(std::move(key));
        }
        return keys;
    }

    // The fallback is the value that changes nothing for the axis left out: 0 for translate, which
    // is added, and 1 for scale, which multiplies. A scale key with only x = 2 therefore gives (2,
    // 1).
    static auto vec2_reader(double fallback) {
        return [fallback](const Json& k, const std::string& kw) {
            return Vec2{number(k, "x", kw, fallback), number(k, "y", kw, fallback)};
        };
    }

    // Each animation is built up locally and appended once all its timelines, events and duration
    // have been checked. A section that is left out leaves its list empty, which pose() treats as
    // no change to the setup values.
    void parse_animations(const Json& animations) {
        require_object(animations, "animations");
        for (const auto& [name, a] : animations.items()) {
            std::string where = "animations." + name;
            require_object(a, where);
            Animation anim;
            anim.name = name;
            double end = 0;
            if (auto it = a.find("bones"); it != a.end()) {
                require_object(*it, where + ".bones");
                for (const auto& [bone_name, t] : it->items()) {
                    std::string bw = where + ".bones." + bone_name;
                    require_object(t, bw);
                    BoneTimelines tl;
                    tl.bone = resolve(bone_index_, bone_name, bw, "bone");
                    if (auto r = t.find("rotate"); r != t.end()) {
                        tl.rotate = parse_keys<double>(*r, bw + ".rotate", end,
                                                       [](const Json& k, const std::string& kw) {
                                                           return number(k, "angle", kw, 0);
                                                       });
                    }
                    if (auto r = t.find("translate"); r != t.end()) {
                        tl.translate = parse_keys<Vec2>(*r, bw + ".translate", end, vec2_reader(0));
                    }
                    if (auto r = t.find("scale"); r != t.end()) {
                        tl.scale = parse_keys<Vec2>(*r, bw + ".scale", end, vec2_reader(1));
                    }
                    anim.bones.push_back(std::move(tl));
                }
            }
            if (auto it = a.find("slots"); it != a.end()) {
                require_object(*it, where + ".slots");
                for (const auto& [slot_name, t] : it->items()) {
                    std::string sw = where + ".slots." + slot_name;
                    require_object(t, sw);
                    SlotTimelines tl;
                    // Must be set before the attachment keys are read, because their reader uses
                    // tl.slot to look the names up.
                    tl.slot = resolve(slot_index_, slot_name, sw, "slot");
                    if (auto c = t.find("colour"); c != t.end()) {
                        tl.colour = parse_keys<Rgba>(
                            *c, sw + ".colour", end, [](const Json& k, const std::string& kw) {
                                return colour(require(k, "colour", kw), kw + ".colour");
                            });
                    }
                    if (auto c = t.find("attachment"); c != t.end()) {
                        tl.attachment = parse_keys<std::string>(
                            *c, sw + ".attachment", end, [&](const Json& k, const std::string& kw) {
                                // A key without a name, or with an empty one, clears the slot from
                                // that time on, so only real names are checked.
                                std::string n = text(k, "name", kw, "");
                                if (!n.empty() && !attachment_exists(tl.slot, n)) {
                                    fail(kw + ".name", "no skin has \"" + n + "\"");
                                }
                                return n;
                            });
                    }
                    anim.slots.push_back(std::move(tl));
                }
            }
            if (auto it = a.find("events"); it != a.end()) {
                require_array(*it, where + ".events");
                for (std::size_t i = 0; i < it->size(); ++i) {
                    std::string ew = where + ".events[" + std::to_string(i) + "]";
                    const Json& e = require_object((*it)[i], ew);
                    EventKey key{number(e, "time", ew, 0), required_text(e, "name", ew)};
                    if (key.time < 0) fail(ew + ".time", "below 0");
                    // Called just for its check that the event is declared; the index is dropped
                    // because event keys keep the name.
                    resolve(event_index_, key.name, ew + ".name", "event");
                    end = std::max(end, key.time);
                    anim.events.push_back(std::move(key));
                }
                // Unlike value keys, events may be listed in any order. The stable sort keeps file
                // order for events at the same time, and events_between() reports them in that
                // order.
                std::stable_sort(
                    anim.events.begin(), anim.events.end(),
                    [](const EventKey& l, const EventKey& r) { return l.time < r.time; });
            }
            // A written duration overrides the latest key time. It may be shorter, in which case
            // pose() clamps the time and never gets to the later keys, or longer, in which case
            // the last values are held.
            anim.duration = number(a, "duration", where, end);
            if (anim.duration < 0) fail(where + ".duration", "below 0");
            if (anim.duration > max_duration) fail(where, "longer than an hour");
            // The range checks above keep the conversion within an int. 1.25 s gives 37.5 and
            // rounds to 38 frames; a duration of 0 still counts as one frame.
            anim.frames =
                std::max(1, static_cast<int>(std::lround(anim.duration * frames_per_second)));
            data.animations.push_back(std::move(anim));
        }
    }
};

}  // namespace

std::unique_ptr<SkeletonData> skeleton_parse(const std::string& text, std::string& error) {
    // With exceptions off, a syntax error yields a discarded value instead of a throw, so it is
    // tested for separately.
    Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        error = "not JSON";
        return nullptr;
    }
    try {
        Parser p;
        p.parse(root);
        // The data leaves the parser only after the whole file has passed, so callers never see a
        // half-filled skeleton. error is not touched on success.
        return std::make_unique<SkeletonData>(std::move(p.data));
    } catch (const FormatError& e) {
        // A FormatError carries its place in the file. Errors raised by the JSON library itself
        // are caught separately below, since they do not derive from FormatError.
        error = e.what();
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    return nullptr;
}

}  // namespace wy
