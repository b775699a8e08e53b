#include "tools/assets/asset_build.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "tools/assets/audio_encode.h"
#include "tools/assets/machine_art.h"
#include "tools/assets/map_art.h"
#include "tools/assets/scene_art.h"
#include "tools/assets/ui_art.h"
#include "tools/assets/zip_writer.h"

namespace wy::assets {
namespace {

namespace fs = std::filesystem;

constexpr int jpeg_quality = 80;

void write_bytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
}

void save(const Canvas& c, const fs::path& path, FileKind kind) {
    fs::create_directories(path.parent_path());
    bool ok =
        kind == FileKind::jpg ? c.save_jpg(path.string(), jpeg_quality) : c.save_png(path.string());
    if (!ok) throw std::runtime_error(path.string() + ": cannot be written");
}

void save_skeleton(const SkeletonArt& art, const fs::path& path, double k) {
    write_bytes(path, skeleton_json(art.skeleton, k));
    for (const auto& [image, canvas] : art.images) {
        save(canvas, path.parent_path() / image, FileKind::png);
    }
}

Canvas paint_picture(const ManifestFile& f, double k) {
    const Look& look = f.look;
    const std::string& kind = look.kind;
    if (kind == "machine_contour") return paint_contour(machine_design(look.subject), k);
    if (kind == "machine_part") return paint_part(machine_design(look.subject), look.index, k);
    if (kind == "machine_part_shadow") {
        return paint_part_silhouette(machine_design(look.subject), look.index, k);
    }
    if (kind == "repair_rust" || kind == "repair_ground" || kind == "repair_paint") {
        const RepairKind r = kind == "repair_rust"     ? RepairKind::rust
                             : kind == "repair_ground" ? RepairKind::ground
                                                       : RepairKind::paint;
        return paint_repair(machine_design(look.subject), look.index, r, k);
    }
    if (kind == "collection") return paint_collection(machine_design(look.subject), k, false);
    if (kind == "collection_shadow") return paint_collection(machine_design(look.subject), k, true);
    if (kind == "scene_picture") return paint_scene_picture(f, k);
    if (is_map_look(kind)) return paint_map_look(look, k);
    return paint_look(look, f.frames, k);
}

// Runs the jobs on `threads` threads; the first failure is thrown once all have stopped.
void run_jobs(const std::vector<std::function<void()>>& jobs, int threads) {
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::string first_error;
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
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
    if (!first_error.empty()) throw std::runtime_error(first_error);
}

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
        if (code != "en") names.push_back("voice_" + code);
    }
    return names;
}

}  // namespace

std::string pack_staging(const std::string& packs_dir) { return packs_dir + "/unpacked"; }

std::string voice_path(const std::string& language, const std::string& line) {
    return "voice_" + language + "/" + language + "/sound/" + line + ".ogg";
}

void write_asset(const ManifestFile& f, double k, const std::string& root) {
    const fs::path path = fs::path(root) / f.path;
    if (f.kind != FileKind::skeleton) {
        save(paint_picture(f, k), path, f.kind);
        return;
    }
    const std::string image_dir = path.stem().string();
    if (f.look.kind == "machine_animation") {
        save_skeleton(machine_skeleton(machine_design(f.look.subject), image_dir, k), path, k);
    } else if (f.look.kind == "scene_layer") {
        save_skeleton(scene_skeleton(f, image_dir, k), path, k);
    } else {
        save_skeleton(prop_skeleton(f, image_dir, k), path, k);
    }
}

BuildReport build_assets(const Manifest& m, const BuildOptions& o) {
    const fs::path assets = o.assets_dir, packs = o.packs_dir, staging = pack_staging(o.packs_dir);
    // A fresh tree, so files of an older manifest do not linger.
    for (const char* folder : {"sd", "HD", "sounds", "sound", "voice_en"})
        fs::remove_all(assets / folder);
    fs::remove_all(packs);

    std::vector<std::function<void()>> jobs;
    for (const ManifestFile& f : m.files) {
        for (int tree = 0; tree < 2; ++tree) {
            const fs::path base = f.pack.empty() ? assets : staging / f.pack;
            const std::string root = (base / size_folders[tree]).string();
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
        for (const std::string& line : m.voice_lines) {
            jobs.push_back([&line, code, assets, staging] {
                const std::string ogg = encode_ogg(synth_voice(line, code), code + "/" + line);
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
    run_jobs(jobs,
             o.threads > 0 ? o.threads : static_cast<int>(std::thread::hardware_concurrency()));

    // The sound table the game registers its numbered sounds from.
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (const SoundSpec& s : m.sounds) {
        table.push_back({{"number", s.number}, {"name", s.name}, {"file", s.file}});
    }
    write_bytes(assets / "sounds" / "sounds.json", table.dump(1) + "\n");

    std::vector<std::string> names = pack_names(m);
    std::vector<std::function<void()>> zips;
    for (const std::string& name : names) {
        zips.push_back([name, staging, packs] {
            std::string error;
            fs::create_directories(staging / name);
            if (!zip_folder((staging / name).string(), (packs / (name + ".zip")).string(), error)) {
                throw std::runtime_error(error);
            }
        });
    }
    run_jobs(zips, static_cast<int>(zips.size()));
    nlohmann::ordered_json index = nlohmann::ordered_json::object();
    BuildReport report;
    for (const std::string& name : names) {
        const auto bytes = fs::file_size(packs / (name + ".zip"));
        index[name] = {{"file", name + ".zip"}, {"bytes", bytes}};
        report.pack_bytes += bytes;
    }
    write_bytes(packs / "packs.json", index.dump(1) + "\n");
    report.asset_bytes = folder_bytes(assets, &report.files);
    folder_bytes(staging, &report.files);
    return report;
}

}  // namespace wy::assets
