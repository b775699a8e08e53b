#pragma once
// The staging area in the save folder (".pack_staging"): a pack is fetched and unpacked there,
// on the same disk as its final place, and moved into place with a rename only when whole.
#include <cstddef>
#include <string>

namespace wy::packs {

class PackStaging {
public:
    explicit PackStaging(std::string save_dir);

    // Paths for one part of a request: the fetched archive and the unpacked folder.
    std::string archive_path(int request, std::size_t part) const;
    std::string folder_path(int request, std::size_t part) const;
    // Removes whatever the part left and makes sure the area exists.
    void reset_part(int request, std::size_t part) const;

    // Moves a staged folder to <save>/<name>, replacing the pack folder there. The name must be
    // a valid pack name. Refuses when a folder on the way is a link or a file. Returns why it
    // failed, empty when it worked; on failure the old folder stays.
    std::string install(const std::string& staged, const std::string& name) const;

    // Removes the whole area, e.g. what an interrupted run left.
    void clear() const;

private:
    std::string base(int request, std::size_t part) const;

    std::string save_dir_;
    std::string area_;
};

}  // namespace wy::packs
