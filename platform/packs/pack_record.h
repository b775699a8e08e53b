#pragma once
// The service's local configuration on the device: "asset_packs.json" in the save folder, with
// the id of this configuration and the names of the packs installed. A folder in the save
// folder counts as a pack only while this record names it or a pack around it, so a folder
// that one sub-pack made ("house" for "house/pack_forge") is not taken for the whole pack.
#include <string>
#include <vector>

namespace wy::packs {

class PackRecord {
public:
    // Reads the record when there is one. A damaged file counts as none and is kept aside
    // (keep_aside); when that fails the record is never saved over it.
    explicit PackRecord(std::string save_dir);

    // Empty while there is no record on the device.
    const std::string& id() const { return id_; }
    const std::vector<std::string>& packs() const { return packs_; }
    // True when the name is an installed pack or a folder inside one.
    bool covers(const std::string& name) const;

    // Adds an installed pack and saves. False when the record could not be written.
    bool add(const std::string& name);
    // Drops the packs whose folders are gone and saves, creating the record when there was none.
    bool refresh();

private:
    bool save();

    std::string save_dir_;
    std::string path_;
    std::string id_;
    std::vector<std::string> packs_;
    bool writable_ = true;
};

}  // namespace wy::packs
