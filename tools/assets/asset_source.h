#pragma once
// Reads built files the way the game finds them: from the asset folder, or from inside a
// pack's zip archive in the packs folder.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace wy::assets {

class AssetSource {
public:
    AssetSource(std::string assets_dir, std::string packs_dir);
    ~AssetSource();

    // `pack` is a pack folder ("house/pack_forge") or empty for the built-in tree; `path` is
    // below the asset folder or the pack's folder ("sd/menu/spr_big_frame.png").
    std::optional<std::string> read(const std::string& pack, const std::string& path);

private:
    struct Archive;
    std::string assets_dir_, packs_dir_;
    std::mutex mutex_;
    std::map<std::string, std::unique_ptr<Archive>> archives_;
};

}  // namespace wy::assets
