/*
 * Checks the whole source folder first and copies second, working from the list that the check
 * built. A refusal therefore comes before anything is made at the destination. Both public
 * functions share this walk: one wants only the sum of the sizes, the other also uses the items in
 * the order they were found.
 */
#include "platform/packs/folder_copy.h"

#include <filesystem>
#include <vector>

namespace wy::packs {
namespace {

namespace fs = std::filesystem;

struct Item {
    fs::path path;  // relative to the pack folder
    bool is_folder;
    std::int64_t size;
};

// Lists the folder without following links; returns why it is refused, empty when fine.
std::string list_items(const fs::path& root, const UnpackLimits& limits, std::vector<Item>& items,
                       std::int64_t& total) {
    std::error_code ec;
    total = 0;
    // An error from the iterator ends the loop instead of throwing, and the return after it turns
    // that error into a refusal. A folder comes before its contents, so a copy in list order finds
    // each parent made.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        fs::file_status st = it->symlink_status(ec);
        if (ec) break;
        fs::path rel = it->path().lexically_relative(root);
        if (fs::is_symlink(st)) return "a link \"" + rel.string() + "\"";
        if (fs::is_directory(st)) {
            items.push_back({rel, true, 0});
        } else if (fs::is_regular_file(st)) {
            auto size = static_cast<std::int64_t>(it->file_size(ec));
            if (ec) break;
            if (size > limits.max_entry_bytes) return "an entry too large \"" + rel.string() + "\"";
            total += size;
            if (total > limits.max_total_bytes) return "the pack is too large";
            items.push_back({rel, false, size});
        } else {
            return "a special file \"" + rel.string() + "\"";
        }
        // Folders count too. The check follows the push, so with a cap of 20,000 the 20,000th item
        // passes and the next is refused.
        if (static_cast<std::int64_t>(items.size()) > limits.max_entries) return "too many entries";
    }
    return ec ? "can't read the pack folder" : "";
}

}  // namespace

std::int64_t folder_size(const std::string& folder) {
    std::vector<Item> items;
    std::int64_t total = 0;
    // No size or count can exceed these caps, so -1 here means a read error, a link or a special
    // file.
    UnpackLimits unlimited{INT64_MAX, INT64_MAX, INT64_MAX};
    return list_items(folder, unlimited, items, total).empty() ? total : -1;
}

std::string copy_pack_folder(
    const std::string& from, const std::string& dest, const UnpackLimits& limits,
    const std::function<bool(std::int64_t done, std::int64_t total)>& progress) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) return "no pack folder " + from;
    std::vector<Item> items;
    std::int64_t total = 0;
    if (std::string why = list_items(from, limits, items, total); !why.empty()) return why;

    fs::path root(dest);
    fs::create_directories(root.parent_path(), ec);
    // This is false for a folder that already exists as well as for an error, so the remove_all
    // calls below only ever delete a folder made by this call.
    if (!fs::create_directory(root, ec)) return "can't make " + dest;
    std::int64_t done = 0;
    for (const Item& item : items) {
        if (progress && !progress(done, total)) {
            fs::remove_all(root, ec);
            return "cancelled";
        }
        fs::path out = root / item.path;
        if (item.is_folder) {
            fs::create_directories(out, ec);
        } else {
            fs::copy_file(fs::path(from) / item.path, out, ec);
        }
        if (ec) {
            fs::remove_all(root, ec);
            return "can't copy \"" + item.path.string() + "\"";
        }
        done += item.size;
    }
    // Reports the full size once the last item is done; the answer is ignored because nothing is
    // left to cancel.
    if (progress) progress(done, total);
    return "";
}

}  // namespace wy::packs
