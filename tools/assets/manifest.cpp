/*
 * Works out which pictures, skeletons, sounds and spoken lines the asset build has to make. The
 * JSON lists in the data directory say how files look, while the walk through the game's room
 * lists and its built-in sprites say which files are asked for, in which pack and with how many
 * frames. Both meet in one map keyed by pack and path, where repeated requests are merged and
 * contradicting ones stop the build with an exception. Listed files that no room asked for are
 * added last. The finished manifest can be searched by pack and path or written out as JSON.
 */
#include "tools/assets/manifest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/content/build_scenes.h"
#include "game/content/build_voices.h"
#include "game/content/content_tables.h"
#include "game/content/scene_row.h"
#include "game/content/transport_animations.h"
#include "game/content/transport_sounds.h"
#include "game/core/sprites/builtin_sprites.h"
#include "game/core/state/language_codes.h"
#include "game/core/state/room_table.h"
#include "tools/assets/room_walk.h"
#include "tools/assets/scene_art.h"

namespace wy::assets {
namespace {

using Json = nlohmann::json;

// The premenu's house cards: one per house id.
constexpr int map_positions = 15;

Json read_json(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    // Parsing with exceptions off gives a discarded value on bad input, so the error thrown here
    // can name the file.
    Json j = Json::parse(in, nullptr, false);
    if (j.is_discarded()) throw std::runtime_error(path + ": not JSON");
    return j;
}

bool ends_with(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool starts_with(const std::string& s, const std::string& start) { return s.rfind(start, 0) == 0; }

// The search goes on behind the inserted value, so a value that contains the key is not replaced
// again. The key must not be empty, as an empty one matches everywhere and the loop would not end.
std::string replace(std::string text, const std::string& key, const std::string& value) {
    for (auto at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
    return text;
}

// The comparison is case-sensitive, so paths are put in lower case before they come here. An
// ending other than .json or .jpg counts as png.
FileKind kind_of(const std::string& path) {
    if (ends_with(path, ".json")) return FileKind::skeleton;
    if (ends_with(path, ".jpg")) return FileKind::jpg;
    return FileKind::png;
}

std::string base_name(const std::string& path) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // path. For example, rooms/door_1.png gives door_1.
    std::string name = path.substr(path.find_last_of('/') + 1);
    return name.substr(0, name.find_last_of('.'));
}

// direct_files.json, then every direct_files_<part>.json beside it in name order: each room's
// pictures can live in a list of their own.
std::vector<std::string> direct_file_lists(const std::string& dir) {
    std::vector<std::string> lists;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (starts_with(name, "direct_files_") && ends_with(name, ".json")) {
            lists.push_back(entry.path().string());
        }
    }
    // A directory is listed in no particular order; sorting makes the lists, and any error about a
    // double entry, come out the same on each run. The plain direct_files.json lacks the
    // underscore of the prefix, so it is not found twice.
    std::sort(lists.begin(), lists.end());
    lists.insert(lists.begin(), dir + "/direct_files.json");
    return lists;
}

// Files from data/assets/direct_files*.json, keyed by lower-case path.
struct DirectFile {
    Look look;
    int frames = 1;
    std::vector<AnimationSpec> animations;
};

std::vector<AnimationSpec> read_animations(const Json& list) {
    std::vector<AnimationSpec> out;
    // An animation must have a name; one without a length lasts 1 second.
    for (const Json& a : list) out.push_back({a.at("name"), a.value("seconds", 1.0)});
    return out;
}

DirectFile read_direct(const Json& j) {
    DirectFile f;
    // `look` is the one field required here. A missing one throws, while the others keep their
    // defaults.
    f.look.kind = j.at("look");
    if (j.contains("size")) {
        f.look.width = j["size"].at(0);
        f.look.height = j["size"].at(1);
    }
    f.look.label = j.value("label", "");
    f.look.index = j.value("index", 0);
    f.frames = j.value("frames", 1);
    if (j.contains("animations")) f.animations = read_animations(j["animations"]);
    return f;
}

// Gathers the manifest in two steps: the constructor reads how files look, and build() collects
// what is asked for. build() moves the collected files and sounds out, so a Builder serves for one
// call.
class Builder {
public:
    explicit Builder(const std::string& dir) : dir_(dir) {
        for (const std::string& path : direct_file_lists(dir)) {
            const Json direct = read_json(path);
            for (const Json& f : direct.at("files")) {
                // A row with "for" is a pattern that stands for many files; one without it names a
                // single file.
                if (f.contains("for")) {
                    expand(f);
                } else {
                    add_direct(path, f);
                }
            }
        }
    }

    // The room lists and built-in sprites must come before the remaining direct files. That step
    // adds whatever has not been marked as used, under no pack, so run earlier it would add files
    // a second time that belong to a house's pack.
    Manifest build() {
        add_room_lists();
        add_builtin_sprites();
        add_remaining_direct_files();
        add_sounds();
        add_voices();
        Manifest m;
        // The map hands the files over ordered by pack and then path, the order Manifest::find
        // needs for its binary search.
        for (auto& [key, file] : files_) {
            // Left until here because a scene layer's animations depend on all its uses, and those
            // are complete only after every room has been walked.
            if (file.look.kind == "scene_layer") file.animations = scene_animations(file.look.uses);
            m.files.push_back(std::move(file));
        }
        m.sounds = std::move(sounds_);
        m.voice_lines.assign(voices_.begin(), voices_.end());
        m.languages.assign(game::language_codes.begin(), game::language_codes.end());
        return m;
    }

private:
    std::string dir_;
    // How each listed file looks, by lower-case path; patterns are already expanded.
    std::map<std::string, DirectFile> direct_;
    std::map<std::pair<std::string, std::string>, ManifestFile> files_;  // (pack, path)
    // Paths from direct_ that some request has taken, so the last step can tell which are left
    // over.
    std::set<std::string> used_direct_;
    std::vector<SoundSpec> sounds_;
    // A set, as the same line can be named by several tables and is to be spoken once.
    std::set<std::string> voices_;

    // A path named by two lists is a mistake in one of them.
    void add_direct(const std::string& list, const Json& f) {
        const std::string key = lower(f.at("file"));
        if (!direct_.emplace(key, read_direct(f)).second) {
            throw std::runtime_error(list + ": " + key + " is listed twice");
        }
    }

    // Takes a request for a file, merging it with an earlier one for the same pack and path.
    // Frames and look kind must agree; animations are joined by name, where the first one's length
    // stands, and scene uses are joined without repeats. A layer shown in two stages thus ends as
    // one file with two uses.
    void add(ManifestFile f) {
        auto key = std::make_pair(f.pack, f.path);
        auto [it, fresh] = files_.emplace(key, f);
        if (fresh) return;
        ManifestFile& have = it->second;
        if (have.frames != f.frames || have.look.kind != f.look.kind) {
            throw std::runtime_error(f.path + ": asked for as two different files");
        }
        for (const AnimationSpec& a : f.animations) {
            auto same = [&](const AnimationSpec& b) { return b.name == a.name; };
            if (std::none_of(have.animations.begin(), have.animations.end(), same)) {
                have.animations.push_back(a);
            }
        }
        for (const SceneUse& u : f.look.uses) {
            if (std::find(have.look.uses.begin(), have.look.uses.end(), u) ==
                have.look.uses.end()) {
                have.look.uses.push_back(u);
            }
        }
    }

    // Looks up a listed file and marks it as used. The path must already be in lower case, as the
    // keys are; one without a row is an error, since nothing would say what to draw.
    ManifestFile from_direct(const std::string& path, const std::string& pack) {
        auto it = direct_.find(path);
        if (it == direct_.end()) {
            throw std::runtime_error(path + ": no row in data/assets/direct_files.json");
        }
        used_direct_.insert(path);
        ManifestFile f{
            path, pack, kind_of(path), it->second.frames, it->second.animations, it->second.look};
        if (f.look.label.empty()) f.look.label = base_name(path);
        return f;
    }

    // Describes one file of a building scene. A plain picture needs just its name and house, while
    // a skeleton also records how its row uses it: flags, animation, place among the staged rows
    // and the steps of the scene. `row` counts scene rows from 0 and must lie within the stage's
    // build movie.
    ManifestFile scene_file(const SpriteEntry& e, const RoomVisit& visit, int row, int rows,
                            const std::string& transport) {
        ManifestFile f{lower(e.file), pack_folder(e.pack), kind_of(lower(e.file)), 1, {}, {}};
        f.look.subject = e.name;
        f.look.house = visit.house;
        f.look.label = e.name;
        if (f.kind != FileKind::skeleton) {
            f.look.kind = "scene_picture";
            return f;
        }
        f.look.kind = "scene_layer";
        const auto rows_text = game::get_build_movie(visit.house, visit.stage);
        const game::SceneRow r = game::decode_scene_row(rows_text[static_cast<std::size_t>(row)]);
        SceneUse use;
        use.house = visit.house;
        use.stage = visit.stage;
        use.row = row;
        use.rows = rows;
        use.staged = r.st.value_or(0) == 1;
        use.control = r.ct.value_or(0) == 1;
        use.loop = r.l.value_or(0) == 1;
        use.prefix = r.pre.value_or("");
        use.animation = r.a.value_or("");
        use.transport = transport;
        // A staged row's slot is the number of staged rows before it. If rows 0, 2 and 3 are
        // staged, row 3 gets slot 2 of 3.
        int staged_rows = 0;
        for (std::size_t i = 0; i < rows_text.size(); ++i) {
            if (game::decode_scene_row(rows_text[i]).st.value_or(0) != 1) continue;
            if (static_cast<int>(i) < row) ++use.slot;
            ++staged_rows;
        }
        if (use.staged) {
            use.slots = staged_rows;
        } else {
            // The loop counted staged rows before this one as well, which means nothing for a row
            // that is not staged.
            use.slot = 0;
        }
        const SceneSteps steps = scene_steps(visit.house, visit.stage);
        use.actions = steps.actions;
        use.idles = steps.idles;
        f.look.uses.push_back(use);
        return f;
    }

    // Tells from the sprite's name which picture of a machine it is. A name that fits no pattern
    // gives a file with an empty look kind, which add_list takes as the sign to use the direct
    // lists.
    ManifestFile machine_file(const SpriteEntry& e, const std::string& transport) {
        const std::string path = lower(e.file);
        ManifestFile f{path, pack_folder(e.pack), kind_of(path), 1, {}, {}};
        f.look.subject = transport;
        const std::string& n = e.name;
        // Reads one digit, so an index runs from 0 to 9.
        auto digit_after = [&](const std::string& prefix) { return n[prefix.size()] - '0'; };
        if (ends_with(n, "_tran_animation")) {
            f.look.kind = "machine_animation";
            f.animations = {{"__setup", 0}, {"action", 2.4}, {"parade", 1.2}, {"idle", 1.6}};
        } else if (ends_with(n, "_contour")) {
            // Cutting off the fixed start and end of the path leaves the machine:
            // transport/contour/spr_c_crane_0.png gives crane.
            f.look.kind = "machine_contour";
            // The contour's own machine: the excavator's for g138_excavator outside repair.
            f.look.subject = replace(replace(path, "transport/contour/spr_c_", ""), "_0.png", "");
        } else if (starts_with(n, "spr_partc_")) {
            f.look.kind = "machine_part_shadow";
            f.look.index = digit_after("spr_partc_");
            f.look.subject = transport == "g138_excavator" ? "excavator" : transport;
        } else if (starts_with(n, "spr_part_")) {
            f.look.kind = "machine_part";
            f.look.index = digit_after("spr_part_");
        } else if (starts_with(n, "spr_g5_damage_")) {
            static const char* kinds[] = {"repair_rust", "repair_ground", "repair_paint"};
            f.look.index = digit_after("spr_g5_damage_");
            // The name's last character chooses the kind and must be 0, 1 or 2. A name with 4
            // after the prefix that ends in 1 gives index 4 and repair_ground.
            f.look.kind = kinds[n.back() - '0'];
        } else {
            return {};
        }
        f.look.label = transport;
        return f;
    }

    void add_list(const RoomVisit& visit, const std::vector<SpriteEntry>& list) {
        const game::House* house = game::content_tables().house(visit.house);
        // A visit to no known house has an empty transport. For a known house, at() throws if the
        // stage is out of range.
        const std::string transport =
            house ? house->transports.at(static_cast<std::size_t>(visit.stage)) : "";
        for (std::size_t i = 0; i < list.size(); ++i) {
            const SpriteEntry& e = list[i];
            // The list of a building room is taken to hold one entry ahead of the scene rows,
            // hence the minus one: entry 1 is row 0, and a list of 8 entries has 7 rows.
            if (visit.room == game::rm_g4_building && e.name != "spr_pause_frame") {
                add(scene_file(e, visit, static_cast<int>(i) - 1, static_cast<int>(list.size()) - 1,
                               transport));
                continue;
            }
            ManifestFile f = machine_file(e, transport);
            // The name patterns go first, so a machine's pictures need no row in the direct lists.
            if (f.look.kind.empty()) f = from_direct(lower(e.file), pack_folder(e.pack));
            add_with_frames(f, e.strip);
        }
    }

    // The game asks for `frames` frames of the file; its row must draw as many.
    void add_with_frames(const ManifestFile& f, int frames) {
        // A strip with another number of frames than the game cuts it into would show wrong
        // pictures, so the mismatch stops the build. Machine files are described with 1 frame and
        // must be asked for as such.
        if (f.frames != frames) {
            throw std::runtime_error(f.path + ": " + std::to_string(frames) +
                                     " frames asked, direct_files.json has " +
                                     std::to_string(f.frames));
        }
        add(f);
    }

    void add_builtin_sprites() {
        for (const game::BuiltinSprite& b : game::builtin_sprites()) {
            add_with_frames(from_direct(b.file, ""), b.frames);
        }
    }

    void add_room_lists() {
        walk_room_lists([&](const RoomVisit& visit, const std::vector<SpriteEntry>& list) {
            add_list(visit, list);
        });
    }

    // An entry with "for" names one file per house, stage, language, map position or
    // collection picture.
    void expand(const Json& entry) {
        const game::ContentTables& t = game::content_tables();
        const std::string pattern = entry.at("file");
        const std::string over = entry.at("for");
        // Fills the pattern's placeholders for one name. The row is read afresh each time, so a
        // label made from one file's name does not carry over to the next.
        auto emit = [&](const std::map<std::string, std::string>& values, int house, int stage) {
            DirectFile f = read_direct(entry);
            std::string path = pattern;
            for (const auto& [key, value] : values) path = replace(path, key, value);
            f.look.house = house;
            f.look.stage = stage;
            if (f.look.label.empty()) f.look.label = base_name(path);
            // Assigns rather than inserts: a pattern read after another row for the same path
            // replaces it, whereas add_direct throws if the path is already there.
            direct_[lower(path)] = f;
        };
        if (over == "houses") {
            for (const game::House& h : t.houses) {
                // One picture per house shows it at its last stage, the index being the number of
                // transports less one.
                emit({{"{house}", std::to_string(h.house)},
                      {"{house1}", std::to_string(h.house + 1)}},
                     h.house, static_cast<int>(h.transports.size()) - 1);
            }
        } else if (over == "stages") {
            for (const game::House& h : t.houses) {
                for (std::size_t s = 0; s < h.transports.size(); ++s) {
                    emit({{"{house}", std::to_string(h.house)},
                          {"{house1}", std::to_string(h.house + 1)},
                          {"{stage}", std::to_string(s)}},
                         h.house, static_cast<int>(s));
                }
            }
        } else if (over == "built_stages") {
            // The map's picture of a house with `done` stages built, 0 < done < stages.
            for (const game::House& h : t.houses) {
                // A house of 5 stages gives done 1 to 4. The stage noted is the last one built, so
                // done 3 has stage 2.
                for (std::size_t done = 1; done < h.transports.size(); ++done) {
                    emit({{"{house}", std::to_string(h.house)}, {"{done}", std::to_string(done)}},
                         h.house, static_cast<int>(done) - 1);
                }
            }
        } else if (over == "languages") {
            for (std::string_view code : game::language_codes) {
                emit({{"{code}", std::string(code)}}, -1, -1);
            }
        } else if (over == "map_positions") {
            for (int n = 0; n < map_positions; ++n) {
                emit({{"{n}", std::to_string(n)}}, -1, -1);
            }
        } else if (over == "collections") {
            // Several transports may share one picture name; the set keeps each name once.
            std::set<std::string> names = {game::get_tran_name_spr("")};
            for (const game::TransportRow& row : t.transports) {
                names.insert(game::get_tran_name_spr(row.name));
            }
            for (const std::string& n : names) {
                emit({{"{collection}", n}}, -1, -1);
                // The key must be formed just as emit formed it, or operator[] would add an empty
                // row instead of finding the one just made. The transport's name then takes the
                // place of the label emit set.
                DirectFile& f = direct_[lower(replace(pattern, "{collection}", n))];
                f.look.subject = collection_machine(n);
                f.look.label = f.look.subject;
            }
        } else {
            throw std::runtime_error("direct_files.json: " + pattern + ": unknown \"for\" " + over);
        }
    }

    // The transport a collection picture shows.
    static std::string collection_machine(const std::string& picture) {
        // If several transports share the picture, the first in the table stands for it.
        for (const game::TransportRow& row : game::content_tables().transports) {
            if (game::get_tran_name_spr(row.name) == picture) return row.name;
        }
        return "logger";
    }

    // Files the game loads by their own name, outside the room lists.
    void add_remaining_direct_files() {
        // from_direct adds to used_direct_ and leaves direct_ alone, so the loop over direct_
        // stays valid.
        for (const auto& [path, f] : direct_) {
            if (!used_direct_.count(path)) add(from_direct(path, ""));
        }
    }

    void add_sounds() {
        const Json j = read_json(dir_ + "/sounds.json");
        // Keyed by number, so the sounds come out in rising order, and a later entry for the same
        // number replaces an earlier one.
        std::map<int, SoundSpec> by_number;
        for (const Json& range : j.at("sounds")) {
            // An entry covers either a single number or the whole range from `from` to `to`, both
            // included.
            const int from =
                range.contains("number") ? range["number"].get<int>() : range.at("from").get<int>();
            const int to = range.contains("number") ? from : range.at("to").get<int>();
            for (int n = from; n <= to; ++n) {
                char padded[8];
                // Pads to three digits, so sound 7 is in sounds/snd_007.ogg; the name gets the
                // plain number.
                std::snprintf(padded, sizeof padded, "%03d", n);
                SoundSpec s;
                s.number = n;
                s.name = replace(range.at("name").get<std::string>(), "{n}", std::to_string(n));
                s.file = std::string("sounds/snd_") + padded + ".ogg";
                s.style = range.at("style");
                s.seconds = range.at("seconds");
                by_number[n] = s;
            }
        }
        for (auto& [n, s] : by_number) sounds_.push_back(s);
    }

    void add_voices() {
        const game::ContentTables& t = game::content_tables();
        for (const game::House& h : t.houses) {
            for (std::size_t s = 0; s < h.transports.size(); ++s) {
                // A stage may have no voice line, and then adds nothing.
                if (auto line = game::get_build_voice(h.house, static_cast<int>(s))) {
                    voices_.insert(*line);
                }
            }
        }
        for (const auto* lines : {&t.narration_all_stages, &t.house_finished, &t.house_name}) {
            for (const game::HouseLine& l : *lines) voices_.insert(l.line);
        }
        voices_.insert(game::get_tran_name_snd(""));
        for (const game::TransportRow& row : t.transports) voices_.insert(row.voice);
        // Aliases have no transport row of their own to give a voice, so theirs is asked of the
        // game's name lookup.
        for (const std::string& alias : t.numbered_aliases) {
            voices_.insert(game::get_tran_name_snd(alias));
        }
        const Json j = read_json(dir_ + "/voice_lines.json");
        for (const Json& v : j.at("lines")) {
            const std::string line = v.at("line");
            // A line without "from" is taken as written. Otherwise {n} runs through the range with
            // both ends: from 1 to 3 gives three lines.
            if (!v.contains("from")) {
                voices_.insert(line);
                continue;
            }
            for (int n = v["from"].get<int>(); n <= v.at("to").get<int>(); ++n) {
                voices_.insert(replace(line, "{n}", std::to_string(n)));
            }
        }
    }
};

}  // namespace

// Needs `files` sorted by pack, then path, as build() leaves them. Gives null when there is no
// such file; otherwise the pointer leads into `files` and lasts only as long as that vector is
// unchanged.
const ManifestFile* Manifest::find(const std::string& pack, const std::string& path) const {
    auto it =
        std::lower_bound(files.begin(), files.end(), std::make_pair(pack, path),
                         [](const ManifestFile& f, const std::pair<std::string, std::string>& k) {
                             return std::tie(f.pack, f.path) < std::tie(k.first, k.second);
                         });
    // lower_bound stops at the first file not before the key, which may be a different one, so
    // both fields are compared again.
    return it != files.end() && it->pack == pack && it->path == path ? &*it : nullptr;
}

// The default pack lies at the root, which is the empty folder; a pack called 3 gives house/3.
std::string pack_folder(const std::string& pack_id) {
    if (pack_id.empty() || pack_id == "default") return "";
    if (pack_id == "hospital") return "hospital";
    return "house/" + pack_id;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Manifest build_manifest(const std::string& data_dir) { return Builder(data_dir).build(); }

// Writes the outer structure by hand and lets the JSON library format each row, which puts every
// file and sound on a line of its own. The library also does the quoting, so names need no
// escaping here.
std::string manifest_json(const Manifest& m) {
    // Indexed by the number of the FileKind, so the order must follow the enum's.
    static const char* kinds[] = {"png", "jpg", "skeleton"};
    std::ostringstream out;
    out << "{\"files\": [\n";
    for (std::size_t i = 0; i < m.files.size(); ++i) {
        const ManifestFile& f = m.files[i];
        Json row = {
            {"path", f.path}, {"kind", kinds[static_cast<int>(f.kind)]}, {"look", f.look.kind}};
        // Pack, frames and animations are written just where they differ from the usual: no pack,
        // 1 frame, no animations.
        if (!f.pack.empty()) row["pack"] = f.pack;
        if (f.frames != 1) row["frames"] = f.frames;
        // The first push_back turns the missing entry into an array.
        for (const AnimationSpec& a : f.animations) row["animations"].push_back(a.name);
        // JSON allows no comma after the last element, so the last row ends with a bare line
        // break.
        out << "  " << row.dump() << (i + 1 < m.files.size() ? ",\n" : "\n");
    }
    out << "],\n\"sounds\": [\n";
    for (std::size_t i = 0; i < m.sounds.size(); ++i) {
        const SoundSpec& s = m.sounds[i];
        Json row = {
            {"number", s.number}, {"name", s.name}, {"file", s.file}, {"seconds", s.seconds}};
        out << "  " << row.dump() << (i + 1 < m.sounds.size() ? ",\n" : "\n");
    }
    out << "],\n\"voice_lines\": " << Json(m.voice_lines).dump()
        << ",\n\"languages\": " << Json(m.languages).dump() << "\n}\n";
    return out.str();
}

}  // namespace wy::assets
