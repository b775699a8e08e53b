/*
 * Collects the relative paths of a folder's regular files, sorts them, loads each file whole into
 * memory and queues it as a libzip entry. Compressing and writing happen in zip_close, so the
 * whole folder is held in memory at once. When libzip reports an error, its text goes to `error`
 * and the pending archive is discarded.
 */
#include "tools/assets/zip_writer.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace wy::assets {
namespace {

namespace fs = std::filesystem;

constexpr time_t fixed_time = 1577836800;  // 2020-01-01, for every entry

// The match is case-sensitive: "a.png" is stored, "a.PNG" is deflated.
bool compressed_already(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".png" || ext == ".jpg" || ext == ".ogg";
}

}  // namespace

bool zip_folder(const std::string& folder, const std::string& zip_path, std::string& error) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), folder));
    }
    // Directory iteration has no fixed order, so the entry order comes from this sort.
    std::sort(files.begin(), files.end());
    fs::create_directories(fs::path(zip_path).parent_path());
    int code = 0;
    zip_t* zip = zip_open(zip_path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        error = zip_path + ": cannot be created";
        return false;
    }
    // libzip reads the buffers at zip_close, so they live until then.
    std::vector<std::string> contents;
    // Growing would move the strings, and a short string keeps its bytes inside itself, so
    // pointers already given to libzip would dangle.
    contents.reserve(files.size());
    for (const fs::path& rel : files) {
        std::ifstream in(fs::path(folder) / rel, std::ios::binary);
        contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const std::string& data = contents.back();
        zip_source_t* src = zip_source_buffer(zip, data.data(), data.size(), 0);
        zip_int64_t index =
            src ? zip_file_add(zip, rel.generic_string().c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive owns a source only after a successful add.
            if (src) zip_source_free(src);
            error = zip_path + ": " + rel.generic_string() + ": " + zip_strerror(zip);
            zip_discard(zip);
            return false;
        }
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index),
                                 compressed_already(rel) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), fixed_time, 0);
    }
    if (zip_close(zip) != 0) {
        error = zip_path + ": " + zip_strerror(zip);
        // A failed zip_close leaves the archive open.
        zip_discard(zip);
        return false;
    }
    return true;
}

}  // namespace wy::assets
