// Walks the built asset tree and packs: every file each room's sprite list names for every
// house, stage and language, and every other file of the manifest, exists in both size folders
// and loads; every numbered sound and every voice line decodes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/skeleton/skeleton_json.h"
#include "game/content/build_scenes.h"
#include "game/content/build_voices.h"
#include "game/content/content_tables.h"
#include "game/content/content_validator.h"
#include "game/content/scene_row.h"
#include "game/core/state/room_table.h"
#include "tools/assets/asset_build.h"
#include "tools/assets/asset_source.h"
#include "tools/assets/audio_encode.h"
#include "tools/assets/manifest.h"
#include "tools/assets/room_walk.h"
#include "tools/assets/skeleton_pose.h"
#include "tools/assets/speech.h"
#include "tools/assets/voice_text.h"

namespace wy::assets {
namespace {

// What a file turned out to be, read once however many lists name it.
struct Loaded {
    std::string error;  // empty: it loaded in both size folders
    int width = 0, height = 0;
    std::set<std::string> animations;
};

// Fixture shared by the tests below: load() calls load_tree() once for sd and once for HD and
// remembers the result, while check_entry() adds what one room's entry needs on top. googletest
// builds a new fixture for each test, so the cache lives for one test only.
class AssetTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(0), 0);
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    }

    AssetSource source{WY_ASSETS_DIR, WY_PACKS_DIR};
    std::map<std::pair<std::string, std::string>, Loaded> cache;

    // Gives 0 by 0 and fills error when SDL_image cannot read the bytes; error is left untouched
    // on success, so the caller must pass it in empty.
    static std::pair<int, int> picture_size(const std::string& bytes, std::string& error) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 hands rw to IMG_Load_RW, which closes it on failure too. The stream only points
        // into bytes, so bytes must outlive this call.
        SDL_Surface* s = IMG_Load_RW(rw, 1);
        if (!s) {
            error = IMG_GetError();
            return {0, 0};
        }
        std::pair<int, int> size{s->w, s->h};
        SDL_FreeSurface(s);
        return size;
    }

    Loaded load_tree(const std::string& pack, const std::string& tree, const std::string& path) {
        Loaded out;
        const std::string full = tree + "/" + path;
        std::optional<std::string> bytes = source.read(pack, full);
        if (!bytes) {
            out.error = full + " is missing" + (pack.empty() ? "" : " from pack " + pack);
            return out;
        }
        if (!path.ends_with(".json")) {
            std::tie(out.width, out.height) = picture_size(*bytes, out.error);
            if (!out.error.empty()) out.error = full + ": " + out.error;
            return out;
        }
        // Keeps the slash: "sd/a/b.json" gives "sd/a/", and the names the skeleton asks for are
        // read relative to that, from the same pack and size folder.
        const std::string dir = full.substr(0, full.find_last_of('/') + 1);
        std::string error;
        auto pose = SkeletonPose::load(
            *bytes, [&](const std::string& rel) { return source.read(pack, dir + rel); }, error);
        if (!pose) {
            out.error = full + ": " + error;
            return out;
        }
        // The tools and the game parse skeletons with separate code, so a file has to pass both.
        if (!skeleton_parse(*bytes, error)) {
            out.error = full + ": the game's loader refuses it: " + error;
            return out;
        }
        for (const std::string& a : pose->animations()) out.animations.insert(a);
        return out;
    }

    // Loads sd and HD and checks that HD is twice the size.
    const Loaded& load(const std::string& pack, const std::string& path) {
        auto key = std::make_pair(pack, path);
        auto it = cache.find(key);
        if (it != cache.end()) return it->second;
        Loaded sd = load_tree(pack, "sd", path);
        if (sd.error.empty()) {
            Loaded hd = load_tree(pack, "HD", path);
            if (!hd.error.empty()) {
                sd.error = hd.error;
            } else if (std::abs(hd.width - 2 * sd.width) > 1 ||
                       std::abs(hd.height - 2 * sd.height) > 1) {
                // One pixel of slack allows for odd sizes: with sd 101 wide, HD may be 201 to 203.
                // Skeletons keep 0 by 0 in both folders and pass this by default.
                sd.error = path + ": HD is " + std::to_string(hd.width) + "x" +
                           std::to_string(hd.height) + ", sd " + std::to_string(sd.width) + "x" +
                           std::to_string(sd.height);
            } else if (hd.animations != sd.animations) {
                sd.error = path + ": HD and sd hold different animations";
            }
        }
        // A std::map never moves its elements, so the reference stays good while later files are
        // added.
        return cache.emplace(key, sd).first->second;
    }

    // The animations a room-13 layer must have for its row of the scene.
    static std::vector<std::string> scene_needs(int house, int stage, const game::SceneRow& row) {
        // A row with a asks for that animation; st 1 adds the first action under the row's prefix;
        // ct 1, looked at only when st is 1, adds the whole run. With pre "x_" and three action
        // keys that is x_action_1, then action_1, idle_1, action_2, idle_2, action_3. The run
        // carries no prefix. Repeats do no harm, as the caller only looks each name up.
        std::vector<std::string> needs;
        if (row.a) needs.push_back(*row.a);
        if (row.st.value_or(0) != 1) return needs;
        const std::string pre = row.pre.value_or("");
        needs.push_back(pre + "action_1");
        if (row.ct.value_or(0) != 1) return needs;
        // The control layer steps through one action per action key of its build sounds,
        // resting in an idle after each but the last.
        const game::BuildSoundTable* table = game::content_tables().build_sound_table(house);
        // A list for all stages wins over the per-stage ones. The house of a row with ct 1 must
        // have a build sound table.
        const game::BuildSounds& sounds = table->all_stages
                                              ? *table->all_stages
                                              : table->stages.at(static_cast<std::size_t>(stage));
        int actions = 0;
        for (const auto& [key, sound] : sounds) actions += key.starts_with("action_");
        for (int n = 1; n <= actions; ++n) {
            needs.push_back("action_" + std::to_string(n));
            if (n < actions) needs.push_back("idle_" + std::to_string(n));
        }
        return needs;
    }

    // row_index is the entry's row in the building scene, or -1 when it has none; only a row of 0
    // or more brings the scene's own needs into play.
    void check_entry(const SpriteEntry& e, const RoomVisit& at, int row_index) {
        const std::string where = "room " + std::to_string(at.room) + ", house " +
                                  std::to_string(at.house) + ", stage " + std::to_string(at.stage) +
                                  ", " + at.language + ": " + e.name;
        const Loaded& f = load(pack_folder(e.pack), lower(e.file));
        // ASSERT returns from this function only, so the walk goes on to the next entry and one
        // run can report several broken files.
        ASSERT_TRUE(f.error.empty()) << where << ": " << f.error;
        if (!e.file.ends_with(".json")) {
            // The width must divide evenly into frames: 600 for 6 frames passes, 601 leaves 1
            // over. strip must not be 0.
            EXPECT_EQ(f.width % e.strip, 0)
                << where << ": width " << f.width << " for " << e.strip << " frames";
            return;
        }
        std::vector<std::string> needs;
        if (e.file.find("transport/animation/") == 0)
            needs = {"__setup", "action", "parade", "idle"};
        if (at.room == game::rm_g4_building && row_index >= 0) {
            const auto rows = game::get_build_movie(at.house, at.stage);
            const game::SceneRow row =
                game::decode_scene_row(rows[static_cast<std::size_t>(row_index)]);
            needs = scene_needs(at.house, at.stage, row);
            // Every step of the control layer but its last needs a resting loop to tap in.
            if (row.ct.value_or(0) == 1) {
                const game::LayerSteps steps = game::layer_steps(
                    {f.animations.begin(), f.animations.end()}, row.pre.value_or(""));
                for (int n : game::actions_without_rest(steps))
                    ADD_FAILURE() << where << ": " << e.file << " has no rest after action " << n;
            }
        }
        for (const std::string& a : needs) {
            EXPECT_TRUE(f.animations.count(a))
                << where << ": " << e.file << " has no \"" << a << "\"";
        }
    }
};

TEST_F(AssetTree, EveryRoomListLoadsForEveryHouseStageAndLanguage) {
    int entries = 0;
    std::set<int> rooms;
    walk_room_lists([&](const RoomVisit& at, const std::vector<SpriteEntry>& list) {
        rooms.insert(at.room);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const bool scene = at.room == game::rm_g4_building;
            // Entry 0 of the building room's list is no scene layer: it maps to -1, and entry 1 to
            // row 0. Were the order of that list to change, layers would be held against the wrong
            // rows.
            check_entry(list[i], at, scene ? static_cast<int>(i) - 1 : -1);
            ++entries;
        }
    });
    EXPECT_EQ(rooms, (std::set<int>{0, 3, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18}));
    // A room is noted even if its list is empty, so the entries are counted apart.
    EXPECT_GT(entries, 0);
}

TEST_F(AssetTree, EveryManifestFileLoadsWithItsFramesAndAnimations) {
    const Manifest m = build_manifest(WY_ASSET_DATA_DIR);
    for (const ManifestFile& f : m.files) {
        const Loaded& l = load(f.pack, f.path);
        // Here ASSERT stands in the test body, so the first broken file ends the whole test; the
        // error already names the path.
        ASSERT_TRUE(l.error.empty()) << l.error;
        if (f.kind != FileKind::skeleton) {
            EXPECT_EQ(l.width % f.frames, 0) << f.path;
        }
        for (const AnimationSpec& a : f.animations) {
            EXPECT_TRUE(l.animations.count(a.name)) << f.path << " has no \"" << a.name << "\"";
        }
    }
}

// Length in seconds and channels of an Ogg Vorbis file in memory; negative when it does not
// decode.
struct OggInfo {
    // Stays negative unless at least one sample was decoded, which lets callers treat missing,
    // unreadable and empty files alike.
    double seconds = -1;
    int channels = 0;
    std::vector<float> samples;  // the first channel, decoded
};

// Runs vorbisfile over a string through callbacks that act like fread, fseek and ftell on reader.
// A missing file can be passed as an empty string: opening fails and seconds stays at -1.
OggInfo ogg_info(const std::string& bytes) {
    struct Reader {
        const std::string* data;
        std::size_t at = 0;
    } reader{&bytes};
    ov_callbacks io{};
    io.read_func = [](void* out, size_t size, size_t n, void* src) -> size_t {
        auto* r = static_cast<Reader*>(src);
        const std::size_t len = std::min(size * n, r->data->size() - r->at);
        std::memcpy(out, r->data->data() + r->at, len);
        r->at += len;
        return len / size;
    };
    io.seek_func = [](void* src, ogg_int64_t offset, int whence) -> int {
        auto* r = static_cast<Reader*>(src);
        const auto size = static_cast<ogg_int64_t>(r->data->size());
        const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? r->at : size;
        // The position just past the last byte is allowed, because vorbisfile seeks to the end to
        // learn the length. Seeking has to work for ov_time_total to give a length at all.
        if (base + offset < 0 || base + offset > size) return -1;
        r->at = static_cast<std::size_t>(base + offset);
        return 0;
    };
    io.tell_func = [](void* src) -> long {
        return static_cast<long>(static_cast<Reader*>(src)->at);
    };
    OggVorbis_File vf;
    OggInfo info;
    if (ov_open_callbacks(&reader, &vf, nullptr, 0, io) != 0) return info;
    float** pcm = nullptr;
    int section = 0;
    // n is samples per channel; 0 at the end and a negative error both stop the loop.
    for (long n; (n = ov_read_float(&vf, &pcm, 4096, &section)) > 0;) {
        // pcm points into vf's buffers, which the next read reuses, so the samples are copied out
        // now.
        info.samples.insert(info.samples.end(), pcm[0], pcm[0] + n);
    }
    if (!info.samples.empty()) {
        info.seconds = ov_time_total(&vf, -1);
        info.channels = ov_info(&vf, -1)->channels;
    }
    ov_clear(&vf);
    return info;
}

TEST_F(AssetTree, EveryNumberedSoundDecodesAtItsLength) {
    const Manifest m = build_manifest(WY_ASSET_DATA_DIR);
    ASSERT_FALSE(m.sounds.empty());
    // A missing table parses as null, whose size is 0, so it fails the size check below instead of
    // throwing.
    const auto table =
        nlohmann::json::parse(source.read("", "sounds/sounds.json").value_or("null"));
    ASSERT_EQ(table.size(), m.sounds.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < m.sounds.size(); ++i) {
        const SoundSpec& s = m.sounds[i];
        EXPECT_EQ(table[i]["number"], s.number);
        EXPECT_EQ(table[i]["file"], s.file);
        EXPECT_TRUE(names.insert(s.name).second) << "two sounds named " << s.name;
        const OggInfo info = ogg_info(source.read("", s.file).value_or(""));
        ASSERT_GT(info.seconds, 0) << s.file << " does not decode";
        EXPECT_EQ(info.channels, 1) << s.file;
        EXPECT_NEAR(info.seconds, s.seconds, 0.05) << s.file;
        // Music is held only to its listed length; the other styles must also last 0.1 to 1
        // second, the tiny excess allowing for rounding at exactly 1.
        if (s.style != "music") {
            EXPECT_GE(info.seconds, 0.1) << s.file;
            EXPECT_LE(info.seconds, 1.0 + 1e-6) << s.file;
        }
    }
    // The numbers the tables play all have a file.
    for (int n : {0, 4, 5, 8, 9, 16, 52, 53, 620, 501, 622, 623, 642, 644, 646, 647, 648, 650}) {
        EXPECT_TRUE(std::any_of(m.sounds.begin(), m.sounds.end(),
                                [&](const SoundSpec& s) { return s.number == n; }))
            << "sound " << n;
    }
}

TEST_F(AssetTree, EveryVoiceLineDecodesInEveryLanguage) {
    const Manifest m = build_manifest(WY_ASSET_DATA_DIR);
    // Lines of the tables are among the voice lines.
    for (const std::string line :
         {"h1_logger", "hb14_funiture", "gc_end_foutain", "gc_foutain", "htt1_sign",
          "g9_flatbed_truck", "g139_tow_truck", "gc_inspiration_10", "ph_continue_4"}) {
        // binary_search needs voice_lines sorted, so this relies on build_manifest keeping them in
        // order.
        EXPECT_TRUE(std::binary_search(m.voice_lines.begin(), m.voice_lines.end(), line)) << line;
    }
    ASSERT_EQ(m.languages.size(), 19u);
    for (const std::string& code : m.languages) {
        // English is built in and has no pack. For "ru" the pack is voice_ru, and h1_logger is at
        // ru/sound/h1_logger.ogg.
        const std::string pack = code == "en" ? "" : "voice_" + code;
        for (const std::string& line : m.voice_lines) {
            const std::string path =
                code == "en" ? voice_path(code, line) : code + "/sound/" + line + ".ogg";
            const OggInfo info = ogg_info(source.read(pack, path).value_or(""));
            ASSERT_GE(info.seconds, 0.3) << code << ": " << line;
            EXPECT_LE(info.seconds, 8.0) << code << ": " << line;
        }
    }
    for (const std::string& line : m.voice_lines) {
        EXPECT_TRUE(source.read("", "sound/" + line + ".ogg")) << "no fallback for " << line;
    }
}

// The build reads its lines in another process, in another order, some from its cache; a fresh
// reading here must give the same bytes.
TEST_F(AssetTree, VoiceLinesAreTheBytesOfAFreshReading) {
    const Vocabulary words = Vocabulary::load(WY_VOICE_WORDS);
    for (const auto& [code, line] : std::vector<std::pair<std::string, std::string>>{
             {"en", "h1_logger"}, {"en", "gc_end_red_house"}, {"ru", "gc_hello"}}) {
        const std::string pack = code == "en" ? "" : "voice_" + code;
        const std::string path =
            code == "en" ? voice_path(code, line) : code + "/sound/" + line + ".ogg";
        // Text, speech, shaping and encoding are all repeated, so a change to any of them that
        // alters the output fails here until the tree is built again.
        const std::string fresh = encode_ogg(
            shape_voice(speak(words.text(line, code), words.voice(code))), code + "/" + line);
        // A missing file is an empty optional, which equals no string. Comparing inside
        // EXPECT_TRUE keeps the raw bytes out of the failure message.
        EXPECT_TRUE(source.read(pack, path) == fresh) << code << "/" << line;
    }
}

// The loudness of each 20 ms of a line, over its loudest.
std::vector<double> loudness(const std::vector<float>& s) {
    const std::size_t frame = 441;
    std::vector<double> out;
    // Only whole frames count: 1000 samples give two and the last 118 are dropped; fewer than 441
    // give an empty result.
    for (std::size_t at = 0; at + frame <= s.size(); at += frame) {
        double e = 0;
        for (std::size_t i = at; i < at + frame; ++i) e += s[i] * s[i];
        out.push_back(std::sqrt(e / frame));
    }
    const double top = out.empty() ? 1 : *std::max_element(out.begin(), out.end());
    for (double& v : out) v /= top > 0 ? top : 1;
    return out;
}

TEST_F(AssetTree, VoiceLinesAreSpeech) {
    struct Spoken {
        std::string language, line;
    };
    const Spoken lines[] = {{"en", "h1_logger"},        {"en", "h3_bulldozer"},
                            {"en", "gc_end_red_house"}, {"ru", "h4_excavator"},
                            {"ru", "gc_end_red_house"}, {"ru", "gc_hello"}};
    std::map<std::string, std::vector<double>> contours;
    for (const Spoken& l : lines) {
        const std::string pack = l.language == "en" ? "" : "voice_" + l.language;
        const std::string path = l.language == "en" ? voice_path("en", l.line)
                                                    : l.language + "/sound/" + l.line + ".ogg";
        const OggInfo info = ogg_info(source.read(pack, path).value_or(""));
        const std::string what = l.language + "/" + l.line;
        ASSERT_FALSE(info.samples.empty()) << what;
        // A word or a short sentence read slowly.
        EXPECT_GE(info.seconds, 0.4) << what;
        EXPECT_LE(info.seconds, 6.0) << what;
        double energy = 0;
        for (float v : info.samples) energy += v * v;
        const double rms = std::sqrt(energy / info.samples.size());
        EXPECT_GT(rms, 0.03) << what;
        EXPECT_LT(rms, 0.4) << what;
        // Speech rises and falls syllable by syllable: loud stretches and quiet gaps, neither
        // a steady tone nor a click.
        const std::vector<double> c = loudness(info.samples);
        const auto loud = std::count_if(c.begin(), c.end(), [](double v) { return v > 0.3; });
        // For 100 frames, 21 to 89 must be loud.
        EXPECT_GT(loud, static_cast<long>(c.size() / 5)) << what;
        EXPECT_LT(loud, static_cast<long>(c.size() * 9 / 10)) << what;
        int rises = 0;
        // A rise is a frame under 0.2 followed by one at or over it: 0.1, 0.5, 0.1, 0.3 has two. A
        // line that starts loud gets no rise for its first frame.
        for (std::size_t i = 1; i < c.size(); ++i) rises += c[i - 1] < 0.2 && c[i] >= 0.2;
        EXPECT_GE(rises, 1) << what;
        contours[what] = c;
    }
    // Different words make different sounds: the loudness contours, stretched to one length,
    // are far apart.
    auto distance = [](const std::vector<double>& a, const std::vector<double>& b) {
        double d = 0;
        for (int i = 0; i < 100; ++i) {
            // Picks 100 evenly spaced frames whatever the length: of 250 frames the last index is
            // 99 * 250 / 100 = 247, so it never runs past the end.
            d += std::fabs(a[i * a.size() / 100] - b[i * b.size() / 100]);
        }
        // The mean difference plus the relative difference in length: 100 against 80 frames adds
        // 0.2, enough by itself to pass the 0.08 limit.
        return d / 100 + std::fabs(double(a.size()) - b.size()) / std::max(a.size(), b.size());
    };
    for (const auto& [a, ca] : contours) {
        for (const auto& [b, cb] : contours) {
            if (a < b) {
                EXPECT_GT(distance(ca, cb), 0.08) << a << " and " << b;
            }
        }
    }
}

TEST_F(AssetTree, PacksHoldTheirHousesAndAreIndexed) {
    // The packs folder is given as the built-in folder too, so that an empty pack name reaches
    // packs.json.
    AssetSource packs_folder(WY_PACKS_DIR, WY_PACKS_DIR);
    const auto index = nlohmann::json::parse(packs_folder.read("", "packs.json").value_or("null"));
    for (const std::string name : {"house", "house/pack_forge", "house/pack_fountain",
                                   "house/pack_water_mill", "hospital", "voice_ru", "voice_ro"}) {
        EXPECT_TRUE(index.contains(name)) << name;
    }
    EXPECT_FALSE(index.contains("voice_en"));  // built in
    // The house pack holds its three sub-packs under their own folders.
    EXPECT_TRUE(source.read("house", "pack_forge/sd/g4_building/forge/fon.png"));
    EXPECT_TRUE(source.read("house/pack_forge", "HD/g4_building/forge/fon.png"));
    EXPECT_TRUE(source.read("hospital", "sd/transport/animation/g99.json"));
    // Art of a pack house is not built in.
    EXPECT_FALSE(source.read("", "sd/g4_building/forge/fon.png"));
}

}  // namespace
}  // namespace wy::assets
