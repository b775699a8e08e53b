/*
 * Returns a file's whole bytes, read straight from disk or out of a zip archive that stays open
 * once it has been used. One mutex guards the map of archives and their zip handles, so reads from
 * packs run one at a time, while reads from the asset folder take no lock.
 */
#include "tools/assets/asset_source.h"

#include <zip.h>

#include <fstream>
#include <iterator>

namespace wy::assets {

struct AssetSource::Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip) zip_discard(zip);
    }
};

AssetSource::AssetSource(std::string assets_dir, std::string packs_dir)
    : assets_dir_(std::move(assets_dir)), packs_dir_(std::move(packs_dir)) {}

AssetSource::~AssetSource() = default;

std::optional<std::string> AssetSource::read(const std::string& pack, const std::string& path) {
    if (pack.empty()) {
        std::ifstream in(assets_dir_ + "/" + path, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::lock_guard lock(mutex_);
    std::unique_ptr<Archive>& archive = archives_[pack];
    // A pack that fails to open keeps its map entry with a null handle, so later reads from it
    // return nothing without trying the disk again.
    if (!archive) {
        archive = std::make_unique<Archive>();
        int error = 0;
        archive->zip = zip_open((packs_dir_ + "/" + pack + ".zip").c_str(), ZIP_RDONLY, &error);
    }
    if (!archive->zip) return std::nullopt;
    zip_stat_t st;
    if (zip_stat(archive->zip, path.c_str(), 0, &st) != 0) return std::nullopt;
    zip_file_t* file = zip_fopen(archive->zip, path.c_str(), 0);
    if (!file) return std::nullopt;
    std::string bytes(st.size, '\0');
    zip_int64_t got = zip_fread(file, bytes.data(), st.size);
    zip_fclose(file);
    if (got != static_cast<zip_int64_t>(st.size)) return std::nullopt;
    return bytes;
}

}  // namespace wy::assets
