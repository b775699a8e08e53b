#include "platform/packs/pack_source.h"

#include <filesystem>

#include "platform/net/reachability.h"
#include "platform/net/url.h"

namespace wy::packs {

namespace fs = std::filesystem;

PackSource::PackSource(std::string base_url) : base_(std::move(base_url)) {
    while (!base_.empty() && base_.back() == '/') base_.pop_back();
    // Must follow the trimming of slashes, so that the folder and the address describe the same
    // base.
    folder_ = net::file_url_path(base_);
}

std::string PackSource::locate(const std::string& name, PackOrigin& origin) const {
    if (!net::is_supported_url(base_)) return "no pack source";
    std::string archive = name + ".zip";
    if (!folder_) {
        origin = {base_ + "/" + archive, ""};
        return "";
    }
    std::error_code ec;
    // The archive is tried first and wins when a folder of the same name lies beside it.
    if (fs::is_regular_file(fs::path(*folder_) / archive, ec)) {
        origin = {base_ + "/" + archive, ""};
        return "";
    }
    fs::path folder = fs::path(*folder_) / name;
    if (fs::is_directory(folder, ec)) {
        origin = {"", folder.string()};
        return "";
    }
    return "no pack \"" + name + "\" at the source";
}

bool PackSource::reachable() const {
    if (folder_) {
        std::error_code ec;
        return fs::is_directory(*folder_, ec);
    }
    // No request is sent to the source here.
    return net::is_supported_url(base_) && net::network_interface_up();
}

std::string default_pack_source(const std::string& game_dir) {
    return net::file_url((fs::absolute(game_dir) / "packs").lexically_normal().string());
}

}  // namespace wy::packs
