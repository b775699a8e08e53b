/*
 * Loads the record once, keeps it in memory and writes the whole file again on every change. The
 * constructor settles whether saving is allowed at all, and add and refresh both go through save,
 * which respects that. A device without a record gets its id at the first save that succeeds.
 */
#include "platform/packs/pack_record.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/files/fs.h"
#include "engine/files/json_parse.h"
#include "engine/files/keep_aside.h"
#include "engine/packs/pack_names.h"

namespace wy::packs {
namespace {

std::string new_id() {
    std::random_device rd;
    // Two 32-bit draws fill 64 bits, printed as 16 hex digits. With the prefix and the final zero
    // that takes 23 of the 32 chars.
    unsigned long long bits = (static_cast<unsigned long long>(rd()) << 32) | rd();
    char text[32];
    std::snprintf(text, sizeof text, "local-%016llx", bits);
    return text;
}

}  // namespace

PackRecord::PackRecord(std::string save_dir)
    : save_dir_(std::move(save_dir)),
      path_((std::filesystem::path(save_dir_) / "asset_packs.json").string()) {
    std::error_code ec;
    // Looks at the path itself, so a link to nowhere counts as a record that can't be read, not as
    // no record.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path_, ec))) return;
    auto text = files::read_file(path_);
    std::optional<nlohmann::json> j = text ? files::parse_json(*text) : std::nullopt;
    if (!j || !j->is_object() || !j->contains("id") || !(*j)["id"].is_string()) {
        // Damaged: kept aside before a new record replaces it, or never replaced.
        writable_ = files::keep_aside(path_);
        return;
    }
    id_ = (*j)["id"].get<std::string>();
    auto packs = j->find("packs");
    // A missing list is not damage: the id stays and the pack list is empty.
    if (packs == j->end() || !packs->is_array()) return;
    for (const auto& name : *packs) {
        if (name.is_string() && is_valid_pack_name(name.get<std::string>())) {
            packs_.push_back(name.get<std::string>());
        }
    }
}

bool PackRecord::covers(const std::string& name) const {
    return std::any_of(packs_.begin(), packs_.end(),
                       [&](const std::string& pack) { return pack_contains(pack, name); });
}

bool PackRecord::add(const std::string& name) {
    if (std::find(packs_.begin(), packs_.end(), name) == packs_.end()) packs_.push_back(name);
    return save();
}

bool PackRecord::refresh() {
    std::erase_if(packs_, [&](const std::string& name) {
        return !files::directory_exists((std::filesystem::path(save_dir_) / name).string());
    });
    return save();
}

bool PackRecord::save() {
    if (!writable_) return false;
    // The id is stored in the object only after the write, so id() stays empty if the first save
    // fails.
    std::string id = id_.empty() ? new_id() : id_;
    nlohmann::json j = {{"id", id}, {"packs", packs_}};
    if (!files::write_file_atomic(path_, j.dump(2) + "\n")) return false;
    id_ = id;
    return true;
}

}  // namespace wy::packs
