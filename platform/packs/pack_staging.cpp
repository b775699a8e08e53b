/*
 * Gives each part of a request its own names inside the staging area and swaps finished folders
 * into the save folder by renaming. The caller runs reset_part before filling a part, then
 * install. The replaced pack waits in the staging area until the new one is in place, so it can be
 * put back.
 */
#include "platform/packs/pack_staging.h"

#include <filesystem>

namespace wy::packs {
namespace {

namespace fs = std::filesystem;

// Why the way from the save folder down to the target can't be used; empty when it can.
std::string check_way(const fs::path& save_dir, const fs::path& name) {
    fs::path at = save_dir;
    // For "house/pack_forge" this checks "house", then "house/pack_forge". The first missing
    // segment ends the walk, since nothing can lie below it.
    for (const fs::path& segment : name) {
        at /= segment;
        std::error_code ec;
        fs::file_status st = fs::symlink_status(at, ec);
        if (!fs::exists(st)) return "";
        if (fs::is_symlink(st)) return at.string() + " is a link";
        if (!fs::is_directory(st)) return at.string() + " is not a folder";
    }
    return "";
}

}  // namespace

PackStaging::PackStaging(std::string save_dir)
    : save_dir_(std::move(save_dir)), area_((fs::path(save_dir_) / ".pack_staging").string()) {}

std::string PackStaging::base(int request, std::size_t part) const {
    // Request 3, part 0 gives "3-0", from which come "3-0.zip" and "3-0.old".
    return (fs::path(area_) / (std::to_string(request) + "-" + std::to_string(part))).string();
}

std::string PackStaging::archive_path(int request, std::size_t part) const {
    return base(request, part) + ".zip";
}

std::string PackStaging::folder_path(int request, std::size_t part) const {
    return base(request, part);
}

void PackStaging::reset_part(int request, std::size_t part) const {
    std::error_code ec;
    fs::remove(archive_path(request, part), ec);
    fs::remove_all(folder_path(request, part), ec);
    fs::remove_all(base(request, part) + ".old", ec);
    fs::create_directories(area_, ec);
}

std::string PackStaging::install(const std::string& staged, const std::string& name) const {
    fs::path target = fs::path(save_dir_) / name;
    // Has to run before create_directories, which would follow a link on the way and make folders
    // outside the save folder.
    if (std::string why = check_way(save_dir_, name); !why.empty()) return why;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) return "can't make " + target.parent_path().string();

    fs::path old = staged + ".old";
    bool replacing = fs::exists(target, ec);
    if (replacing) {
        fs::rename(target, old, ec);
        if (ec) return "can't move the old " + name + " aside";
    }
    fs::rename(staged, target, ec);
    if (ec) {
        // A separate error code keeps the result of putting the old folder back apart from the
        // failure being reported.
        std::error_code restore;
        if (replacing) fs::rename(old, target, restore);
        return "can't move " + name + " into place";
    }
    // The new pack is already in place, so a failed removal is not reported; reset_part and clear
    // also cover what remains.
    if (replacing) fs::remove_all(old, ec);
    return "";
}

void PackStaging::clear() const {
    std::error_code ec;
    fs::remove_all(area_, ec);
}

}  // namespace wy::packs
