#pragma once
// Writes the whole asset tree of a manifest: the sd/ and HD/ trees (HD at twice the size), the
// numbered sounds, the English voice lines, and the downloadable packs as zip archives with an
// index, using several threads. A file whose bytes come out the same is left as it was, and
// files the manifest no longer names are removed.
#include <string>

#include "tools/assets/manifest.h"

namespace wy::assets {

struct BuildOptions {
    std::string assets_dir;  // the game's asset folder
    std::string packs_dir;   // the folder the pack service serves
    std::string vocabulary;  // the voice lines' words, data/voices/vocabulary.json
    std::string cache_dir;   // kept between builds (spoken lines); empty: no cache
    int threads = 0;         // 0: one per core
};

struct BuildReport {
    std::size_t files = 0;  // files written, packs' contents included
    std::uintmax_t asset_bytes = 0;
    std::uintmax_t pack_bytes = 0;
};

// The scale of a size folder: 1 for "sd", 2 for "HD".
constexpr const char* size_folders[] = {"sd", "HD"};
constexpr double size_scale(int tree) { return tree == 0 ? 1 : 2; }

// The scratch folder beside the packs folder where a pack's files are gathered before zipping;
// it is removed once the packs are made.
std::string pack_staging(const std::string& packs_dir);

// The voice lines' file of a language, below the asset folder (English) or the pack's folder.
std::string voice_path(const std::string& language, const std::string& line);

// Writes one manifest file at scale k below `root` (a size folder), with a skeleton's pictures.
// Throws std::runtime_error when something cannot be written.
void write_asset(const ManifestFile& file, double k, const std::string& root);

// Builds everything; throws std::runtime_error naming the first file that failed.
BuildReport build_assets(const Manifest& manifest, const BuildOptions& options);

}  // namespace wy::assets
