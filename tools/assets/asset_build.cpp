/*
 * Builds the game's asset folders and downloadable packs from a manifest. build_assets turns
 * pictures, sounds and voice lines into independent jobs, runs them on a pool of threads, then
 * zips the staged packs, writes the JSON tables and removes what older builds left. The writers
 * make a fresh file beside the target and swap it in only if the bytes differ, noting the path in
 * one shared set. The removal step trusts that set, so it must come after the last write.
 */
#include "tools/assets/asset_build.h"
#include "tools/assets/promo_art.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "tools/assets/ads_art.h"
#include "tools/assets/audio_encode.h"
#include "tools/assets/flag_art.h"
#include "tools/assets/fueling_art.h"
#include "tools/assets/house_menu_art.h"
#include "tools/assets/machine_art.h"
#include "tools/assets/map_art.h"
#include "tools/assets/parade_art.h"
#include "tools/assets/parent_corner_art.h"
#include "tools/assets/pause_art.h"
#include "tools/assets/racing_art.h"
#include "tools/assets/scene_art.h"
#include "tools/assets/speech.h"
#include "tools/assets/ui_art.h"
#include "tools/assets/voice_text.h"
#include "tools/assets/wash_art.h"
#include "tools/assets/win_art.h"
#include "tools/assets/zip_writer.h"

namespace wy::assets {
namespace {

namespace fs = std::filesystem;

constexpr int jpeg_quality = 80;

// Every file the running build wrote or found unchanged, so files of an older manifest can be
// removed afterwards.
class WrittenFiles {
public:
    // Paths are normalised on both sides, so "a/./b" and "a/b" count as one file. The lock is
    // needed because jobs add paths from several threads.
    void add(const fs::path& path) {
        std::lock_guard lock(mutex_);
        paths_.insert(path.lexically_normal().string());
    }
    bool has(const fs::path& path) const {
        std::lock_guard lock(mutex_);
        return paths_.count(path.lexically_normal().string()) > 0;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        paths_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::set<std::string> paths_;
};

// One set for the whole process: it outlives a build, and two builds in one process must not
// overlap.
WrittenFiles& written() {
    static WrittenFiles files;
    return files;
}

// Where a writer makes a file before it replaces the one at `path`.
// Unique to this process: the voice cache is shared by the builds of every preset.
fs::path fresh_path(const fs::path& path) {
    // The suffix keeps the new file in the target's folder, so the later rename stays on one file
    // system. It tells processes apart, not threads: two jobs of one build must not write the same
    // path.
    return path.string() + ".new" + std::to_string(::getpid());
}

bool same_bytes(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // Equal sizes are required before the contents are read, which also keeps std::equal below
    // from running past the end of `b`, since it is given no end for the second range.
    if (!fs::exists(b, ec) || fs::file_size(a, ec) != fs::file_size(b, ec)) return false;
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(x), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(y), std::istreambuf_iterator<char>());
}

// Moves the file made at `fresh` to `path` unless `path` already holds the same bytes, so an
// unchanged file keeps its time and whatever depends on it is not redone.
void replace_if_changed(const fs::path& fresh, const fs::path& path) {
    // Noted even when the bytes turn out the same; otherwise remove_stale would delete a file that
    // is still wanted.
    written().add(path);
    if (same_bytes(fresh, path)) {
        fs::remove(fresh);
    } else {
        // The rename replaces an existing target in one step, so a reader sees the old file or the
        // new one, not half of either.
        fs::rename(fresh, path);
    }
}

void write_bytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    const fs::path fresh = fresh_path(path);
    {
        // The inner block closes the stream before the comparison; bytes still in its buffer would
        // be missing from the file.
        std::ofstream out(fresh, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error(path.string() + ": cannot be written");
    }
    replace_if_changed(fresh, path);
}

void save(const Canvas& c, const fs::path& path, FileKind kind) {
    fs::create_directories(path.parent_path());
    const fs::path fresh = fresh_path(path);
    bool ok = kind == FileKind::jpg ? c.save_jpg(fresh.string(), jpeg_quality)
                                    : c.save_png(fresh.string());
    if (!ok) throw std::runtime_error(path.string() + ": cannot be written");
    replace_if_changed(fresh, path);
}

void save_skeleton(const SkeletonArt& art, const fs::path& path, double k) {
    write_bytes(path, skeleton_json(art.skeleton, k));
    for (const auto& [image, canvas] : art.images) {
        // Image names are relative to the folder of the skeleton's JSON file, so the two must be
        // moved together.
        save(canvas, path.parent_path() / image, FileKind::png);
    }
}

// Chooses the painter by the look's kind, and the first match wins. A kind that no test claims
// ends at paint_look, so a new family of looks needs its own line before that.
Canvas paint_picture(const ManifestFile& f, double k) {
    const Look& look = f.look;
    const std::string& kind = look.kind;
    if (kind == "machine_contour") return paint_contour(machine_design(look.subject), k);
    if (kind == "machine_part") return paint_part(machine_design(look.subject), look.index, k);
    if (kind == "machine_part_shadow") {
        return paint_part_silhouette(machine_design(look.subject), look.index, k);
    }
    if (kind == "repair_rust" || kind == "repair_ground" || kind == "repair_paint") {
        // The condition above admits three kinds only, so the last branch can be nothing but
        // paint.
        const RepairKind r = kind == "repair_rust"     ? RepairKind::rust
                             : kind == "repair_ground" ? RepairKind::ground
                                                       : RepairKind::paint;
        return paint_repair(machine_design(look.subject), look.index, r, k);
    }
    if (kind == "collection") return paint_collection(machine_design(look.subject), k, false);
    if (kind == "collection_shadow") return paint_collection(machine_design(look.subject), k, true);
    if (kind == "scene_picture") return paint_scene_picture(f, k);
    if (is_map_look(kind)) return paint_map_look(look, k);
    if (is_promo_look(kind)) return paint_promo_look(look, k);
    if (kind == fueling_look) return paint_fueling_look(look, f.frames, k);
    if (kind == pause_look) return paint_pause_look(look, f.frames, k);
    if (kind == parent_corner_look) return paint_parent_corner_look(look, f.frames, k);
    if (is_wash_look(kind)) return paint_wash_look(look, f.frames, k);
    if (is_flag_look(kind)) return paint_flag_look(look, k);
    if (is_racing_look(kind)) return paint_racing_look(look, k);
    if (is_ads_look(kind)) return paint_ads_look(look, k);
    if (is_house_menu_look(kind)) return paint_house_menu_look(look, k);
    return paint_look(look, f.frames, k);
}

// Runs the jobs on `threads` threads; the first failure is thrown once all have stopped.
void run_jobs(const std::vector<std::function<void()>>& jobs, int threads) {
    // Each worker claims the next index with one atomic step, so a job runs once and a slow job
    // does not hold up the others. With 3 jobs and 2 threads, whoever finishes first takes index
    // 2.
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::string first_error;
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                // A failing job does not stop the rest: the worker goes on to the next index, and
                // only the first message caught is kept. An exception not derived from
                // std::exception would leave the thread and end the program.
                jobs[i]();
            } catch (const std::exception& e) {
                std::lock_guard lock(mutex);
                if (first_error.empty()) first_error = e.what();
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (std::thread& t : pool) t.join();
    // All threads are joined by now, so the message is read without the lock.
    if (!first_error.empty()) throw std::runtime_error(first_error);
}

// Adds to `count` without resetting it, so one counter can gather several folders. A missing
// folder counts as 0 bytes.
std::uintmax_t folder_bytes(const fs::path& folder, std::size_t* count = nullptr) {
    std::uintmax_t bytes = 0;
    if (!fs::exists(folder)) return 0;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        bytes += e.file_size();
        if (count) ++*count;
    }
    return bytes;
}

// The packs the service can be asked for, each the zip of a folder below the staging area.
std::vector<std::string> pack_names(const Manifest& m) {
    std::vector<std::string> names = {"house", "house/pack_water_mill", "house/pack_forge",
                                      "house/pack_fountain", "hospital"};
    for (const std::string& code : m.languages) {
        // English has no pack of its own because its lines are written straight into the assets
        // folder.
        if (code != "en") names.push_back("voice_" + code);
    }
    return names;
}

}  // namespace

// A sibling of the packs folder: "out/packs" is staged in "out/packs.staging", so unzipped
// contents do not mix with the finished zips.
std::string pack_staging(const std::string& packs_dir) { return packs_dir + ".staging"; }

// The first folder is also the pack's name, the rest is the path inside the zip: language "fr" and
// line "hello" give "voice_fr/fr/sound/hello.ogg".
std::string voice_path(const std::string& language, const std::string& line) {
    return "voice_" + language + "/" + language + "/sound/" + line + ".ogg";
}

void write_asset(const ManifestFile& f, double k, const std::string& root) {
    const fs::path path = fs::path(root) / f.path;
    if (f.kind != FileKind::skeleton) {
        save(paint_picture(f, k), path, f.kind);
        return;
    }
    // The images of a skeleton get a folder name taken from its file: "x/crane.json" gives
    // "crane".
    const std::string image_dir = path.stem().string();
    if (f.look.kind == "machine_animation") {
        save_skeleton(machine_skeleton(machine_design(f.look.subject), image_dir, k), path, k);
    } else if (f.look.kind == promo_character_look) {
        save_skeleton(promo_character_skeleton(f, image_dir, k), path, k);
    } else if (f.look.kind == comic_look) {
        save_skeleton(comic_skeleton(f, image_dir, k), path, k);
    } else if (f.look.kind == "scene_layer") {
        save_skeleton(scene_skeleton(f, image_dir, k), path, k);
    } else if (is_racing_skeleton(f.look.kind)) {
        save_skeleton(racing_skeleton(f, image_dir, k), path, k);
    } else if (f.look.kind == wash_column_look) {
        save_skeleton(water_column_skeleton(f, image_dir, k), path, k);
    } else if (is_parade_skeleton(f.look.kind)) {
        save_skeleton(parade_skeleton(f, image_dir, k), path, k);
    } else if (is_win_skeleton(f.look.kind)) {
        save_skeleton(win_skeleton(f, image_dir, k), path, k);
    } else {
        // Any skeleton kind not named above is built as a prop.
        save_skeleton(prop_skeleton(f, image_dir, k), path, k);
    }
}

namespace {

// Removes the files below `folder` that this build did not write, and folders left empty.
void remove_stale(const fs::path& folder) {
    if (!fs::exists(folder)) return;
    // Paths are collected first and removed afterwards, because deleting entries during the walk
    // could upset the iterator.
    std::vector<fs::path> stale, dirs;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (e.is_directory()) {
            dirs.push_back(e.path());
        } else if (!written().has(e.path())) {
            stale.push_back(e.path());
        }
    }
    for (const fs::path& p : stale) fs::remove(p);
    // Sorting through reverse iterators gives descending order. "a/b" sorts after "a", so it is
    // now visited first, and "a" can be found empty once "a/b" is gone.
    std::sort(dirs.rbegin(), dirs.rend());  // children before their parents
    for (const fs::path& d : dirs) {
        if (fs::is_empty(d)) fs::remove(d);
    }
}

// Hashes a cache key into a file name. The unsigned char keeps bytes above 127 from being
// sign-extended, and the product wraps at 64 bits by definition. Changing a constant renames every
// cached reading, so all lines would be spoken again.
std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The Ogg file of a voice line, from the cache when the same words were read before in the
// same voice by the same synthesiser.
std::string voice_ogg(const std::string& text, const std::string& voice, const std::string& seed,
                      const fs::path& cache_dir) {
    // Readings made before each came from a fresh library differ by a few samples: not reused.
    static const std::string version = speech_version() + " fresh";
    // Whatever affects the sound belongs in this key. The seed holds the language code and line
    // name, so two lines with the same words still get separate cache files and their jobs do not
    // write the same path.
    const std::string key = version + "|" + voice + "|" + seed + "|" + text;
    char name[32];
    // 16 hex digits and ".ogg" take 20 characters plus the terminator, well within the 32.
    std::snprintf(name, sizeof name, "%016llx.ogg", static_cast<unsigned long long>(fnv1a(key)));
    const fs::path cached = cache_dir.empty() ? fs::path() : cache_dir / name;
    if (!cached.empty()) {
        // A cache file that opens is returned as it is, without a check of its contents; one that
        // does not open means the line is read afresh.
        std::ifstream in(cached, std::ios::binary);
        if (in) return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    const std::string ogg = encode_ogg(shape_voice(speak(text, voice)), seed);
    // Thrown before the cache is written, so an empty result is not kept for later builds.
    if (ogg.empty()) throw std::runtime_error(seed + ": the voice line cannot be encoded");
    if (!cached.empty()) write_bytes(cached, ogg);
    return ogg;
}

}  // namespace

BuildReport build_assets(const Manifest& m, const BuildOptions& o) {
    const fs::path assets = o.assets_dir, packs = o.packs_dir, staging = pack_staging(o.packs_dir);
    const Vocabulary vocabulary = Vocabulary::load(o.vocabulary);
    const fs::path voice_cache =
        o.cache_dir.empty() ? fs::path() : fs::path(o.cache_dir) / "voices";
    // The set still holds the paths of an earlier build in this process, which would shield its
    // stale files from removal.
    written().clear();
    // The packs' contents are gathered afresh and removed once zipped.
    fs::remove_all(staging);

    std::vector<std::function<void()>> jobs;
    for (const ManifestFile& f : m.files) {
        // Each picture or skeleton is made twice, once for each size folder, with the index
        // choosing both folder and scale. A file with a pack goes to the staging area instead of
        // the assets.
        for (int tree = 0; tree < 2; ++tree) {
            const fs::path base = f.pack.empty() ? assets : staging / f.pack;
            const std::string root = (base / size_folders[tree]).string();
            // `f` is held by reference, which works because the manifest outlives run_jobs; tree
            // and root belong to the loop and must be copied.
            jobs.push_back([&f, tree, root] { write_asset(f, size_scale(tree), root); });
        }
    }
    for (const SoundSpec& s : m.sounds) {
        jobs.push_back([&s, assets] {
            write_bytes(assets / s.file,
                        encode_ogg(synth_sound(s.style, s.seconds, s.name), s.name));
        });
    }
    for (const std::string& code : m.languages) {
        // A language the synthesiser cannot read is spoken in English.
        const std::string language = vocabulary.voice(code).empty() ? "en" : code;
        for (const std::string& line : m.voice_lines) {
            // The copies are needed for `language`, which ends with each turn of the loop, while
            // the vocabulary and the folders last until the jobs are done.
            jobs.push_back([&, line, code, language] {
                const std::string ogg =
                    voice_ogg(vocabulary.text(line, language), vocabulary.voice(language),
                              code + "/" + line, voice_cache);
                if (code == "en") {
                    write_bytes(assets / voice_path(code, line), ogg);
                    // The fallback folder the voice player tries when a pack is missing.
                    write_bytes(assets / "sound" / (line + ".ogg"), ogg);
                } else {
                    write_bytes(staging / voice_path(code, line), ogg);
                }
            });
        }
    }
    // Zero or a negative number means one thread for each hardware thread reported.
    const int threads =
        o.threads > 0 ? o.threads : static_cast<int>(std::thread::hardware_concurrency());
    // The staged files must be complete before any zip is made. If a job fails, the exception
    // leaves here, before anything stale is removed, and the staging area stays until the next
    // build clears it.
    run_jobs(jobs, threads);

    // The sound table the game registers its numbered sounds from.
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (const SoundSpec& s : m.sounds) {
        table.push_back({{"number", s.number}, {"name", s.name}, {"file", s.file}});
    }
    write_bytes(assets / "sounds" / "sounds.json", table.dump(1) + "\n");

    BuildReport report;
    // Only the count is wanted here, taken while the staged files still exist; the packs' size is
    // summed from the finished zips below.
    folder_bytes(staging, &report.files);
    std::vector<std::string> names = pack_names(m);
    std::vector<std::function<void()>> zips;
    for (const std::string& name : names) {
        zips.push_back([name, staging, packs] {
            std::string error;
            // A pack that no job wrote to still gets a folder for zip_folder to read.
            fs::create_directories(staging / name);
            const fs::path zip = packs / (name + ".zip");
            fs::create_directories(zip.parent_path());
            if (!zip_folder((staging / name).string(), fresh_path(zip).string(), error)) {
                throw std::runtime_error(error);
            }
            // An unchanged zip keeps its time, and either way its path is noted, which saves it
            // from remove_stale(packs) below.
            replace_if_changed(fresh_path(zip), zip);
        });
    }
    run_jobs(zips, threads);
    fs::remove_all(staging);
    nlohmann::ordered_json index = nlohmann::ordered_json::object();
    for (const std::string& name : names) {
        const auto bytes = fs::file_size(packs / (name + ".zip"));
        index[name] = {{"file", name + ".zip"}, {"bytes", bytes}};
        // Sums the zips alone; packs.json is not included.
        report.pack_bytes += bytes;
    }
    write_bytes(packs / "packs.json", index.dump(1) + "\n");
    // Only these folders are swept, so other files directly in the assets folder are left alone.
    for (const char* folder : {"sd", "HD", "sounds", "sound", "voice_en"}) {
        remove_stale(assets / folder);
    }
    // Must follow the writing of packs.json, or the index would be missing from the set and be
    // deleted.
    remove_stale(packs);
    // The count continues from the staged files, so 40 staged and 100 in the assets folder report
    // 140 files.
    report.asset_bytes = folder_bytes(assets, &report.files);
    return report;
}

}  // namespace wy::assets
