/*
 * Unpacks in two passes over one open archive. The first turns every entry into a checked Entry or
 * refuses the archive; the second makes the destination folder and writes the entries in archive
 * order. Errors travel up as text, with an empty string meaning success, and unpack_zip does the
 * clean-up for a failure in the second pass.
 */
#include "platform/packs/zip_unpack.h"

#include <sys/stat.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace wy::packs {
namespace {

namespace fs = std::filesystem;

struct Entry {
    // Entries are opened again by index, not by name, so two entries with the same name stay
    // distinct.
    zip_uint64_t index;
    std::string name;  // as the archive gives it
    fs::path path;     // relative, without "." or empty segments
    bool is_folder;
    std::int64_t size;
};

// Builds the entry's relative path; returns why the name can't be unpacked, empty when fine.
std::string relative_path(const std::string& name, fs::path& path) {
    if (name.empty()) return "an entry without a name";
    if (name.find('\\') != std::string::npos) return "a backslash in \"" + name + "\"";
    if (name.front() == '/') return "an absolute path \"" + name + "\"";
    std::size_t start = 0;
    // The "<=" lets a trailing slash produce one last empty segment, which is skipped. "a//b/./c"
    // gives the segments "a", "", "b", "." and "c", and so the path a/b/c.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string segment = name.substr(start, end - start);
        if (segment == "..") return "a \"..\" in \"" + name + "\"";
        // Applies until a first real segment has been added: "C:/x" and "./C:/x" are refused,
        // while "a/b:c" passes.
        if (path.empty() && segment.find(':') != std::string::npos) {
            return "a drive path \"" + name + "\"";
        }
        if (!segment.empty() && segment != ".") path /= segment;
        start = end + 1;
    }
    return "";
}

// Only plain files and folders may be unpacked; links and devices are refused.
std::string check_type(zip_t* zip, const Entry& e) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, e.index, 0, &opsys, &attributes) != 0) {
        return "unreadable entry \"" + e.name + "\"";
    }
    // The upper half of the attributes is read as a Unix mode, which holds only for entries marked
    // as made on Unix. Others are judged by name alone.
    if (opsys != ZIP_OPSYS_UNIX) return "";
    mode_t type = (attributes >> 16) & S_IFMT;
    if (type == S_IFLNK) return "a link \"" + e.name + "\"";
    // Type 0 means the archive recorded no file type, so the entry is accepted.
    if (type != 0 && type != S_IFREG && type != S_IFDIR) return "a special file \"" + e.name + "\"";
    return "";
}

// Reads and checks every entry; returns why the archive is refused, empty when all are fine.
std::string list_entries(zip_t* zip, const UnpackLimits& limits, std::vector<Entry>& entries) {
    zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count < 0) return "unreadable archive";
    // Tested before the loop, so an archive with too many entries is refused without reading any
    // of them.
    if (count > limits.max_entries) return "too many entries";
    std::int64_t total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        // libzip marks which fields it filled in; the name and size may be used only when their
        // bits are set.
        if (zip_stat_index(zip, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE)) {
            return "unreadable entry";
        }
        Entry e{i, st.name, {}, false, static_cast<std::int64_t>(st.size)};
        if (std::string why = relative_path(e.name, e.path); !why.empty()) return why;
        if (std::string why = check_type(zip, e); !why.empty()) return why;
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            return "an encrypted entry \"" + e.name + "\"";
        }
        // The trailing slash decides, not the Unix type. The name can't be empty here because
        // relative_path has already refused that.
        e.is_folder = e.name.back() == '/';
        if (e.is_folder) e.size = 0;
        if (e.size > limits.max_entry_bytes) return "an entry too large \"" + e.name + "\"";
        total += e.size;
        if (total > limits.max_total_bytes) return "the pack is too large";
        // A name such as "./" leaves an empty path: it stands for the destination itself, so there
        // is nothing to write.
        if (!e.path.empty()) entries.push_back(std::move(e));
    }
    return "";
}

std::string write_entry(zip_t* zip, const Entry& e, const fs::path& dest,
                        const std::function<bool()>& cancelled) {
    fs::path out = dest / e.path;
    std::error_code ec;
    // An archive may hold "a/b.txt" without an entry for "a/", so the parents are made for each
    // file as well.
    fs::create_directories(e.is_folder ? out : out.parent_path(), ec);
    if (ec) return "can't make the folder of \"" + e.name + "\"";
    if (e.is_folder) return "";

    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> in(zip_fopen_index(zip, e.index, 0),
                                                          zip_fclose);
    if (!in) return "can't read \"" + e.name + "\"";
    // "x": a second entry of the same name fails here instead of replacing the first.
    std::FILE* file = std::fopen(out.c_str(), "wbx");
    if (!file) return "can't write \"" + e.name + "\"";
    std::vector<char> buffer(64 * 1024);
    std::int64_t written = 0;
    std::string error;
    while (error.empty()) {
        // Asked before each piece of up to 64 KiB, so even one large file can be stopped midway.
        if (cancelled && cancelled()) {
            error = "cancelled";
            break;
        }
        zip_int64_t n = zip_fread(in.get(), buffer.data(), buffer.size());
        if (n < 0) error = "damaged entry \"" + e.name + "\"";
        if (n <= 0) break;
        written += n;
        // Counts before writing: if an entry states 100 bytes and a read brings the count to 150,
        // that piece never reaches the disk. This holds the real data to the size the limits were
        // checked against.
        if (written > e.size) error = "\"" + e.name + "\" is larger than it says";
        if (error.empty() &&
            std::fwrite(buffer.data(), 1, static_cast<size_t>(n), file) != static_cast<size_t>(n)) {
            error = "can't write \"" + e.name + "\"";
        }
    }
    // Closing flushes the last buffered bytes, so a full disk may show up only here. An earlier
    // error is kept, as it is the cause.
    if (std::fclose(file) != 0 && error.empty()) error = "can't write \"" + e.name + "\"";
    if (error.empty() && written != e.size) error = "\"" + e.name + "\" is shorter than it says";
    return error;
}

}  // namespace

std::string unpack_zip(const std::string& archive, const std::string& dest,
                       const UnpackLimits& limits, const std::function<bool()>& cancelled) {
    int open_error = 0;
    // zip_discard closes the archive without writing anything back, on every return path.
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &open_error), zip_discard);
    if (!zip) return "not a readable zip archive";
    std::vector<Entry> entries;
    if (std::string why = list_entries(zip.get(), limits, entries); !why.empty()) return why;

    std::error_code ec;
    fs::path root(dest);
    fs::create_directories(root.parent_path(), ec);
    // Fails when the folder already exists, so the clean-up below can't delete one that was there
    // before this call.
    if (!fs::create_directory(root, ec)) return "can't make " + dest;
    for (const Entry& e : entries) {
        if (std::string why = write_entry(zip.get(), e, root, cancelled); !why.empty()) {
            fs::remove_all(root, ec);
            return why;
        }
    }
    return "";
}

}  // namespace wy::packs
