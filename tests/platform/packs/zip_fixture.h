/*
 * Builds archives with libzip from a list of entries, and reads files back whole for comparison.
 */
#pragma once
// Writes small zip archives for tests, including the unsafe kinds a pack must never contain.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace wy::testing {

struct ZipEntry {
    enum Kind { file, folder, link };
    std::string name;
    std::string content;  // a link's target
    Kind kind = file;
};

inline void write_zip(const std::string& path, const std::vector<ZipEntry>& entries) {
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr) << path;
    for (const ZipEntry& e : entries) {
        if (e.kind == ZipEntry::folder) {
            ASSERT_GE(zip_dir_add(zip, e.name.c_str(), 0), 0) << e.name;
            continue;
        }
        // The last 0 tells libzip not to free the buffer. It reads the bytes in zip_close, so
        // entries must stay alive until then.
        zip_source_t* src = zip_source_buffer(zip, e.content.data(), e.content.size(), 0);
        zip_int64_t index = zip_file_add(zip, e.name.c_str(), src, 0);
        ASSERT_GE(index, 0) << e.name << ": " << zip_strerror(zip);
        if (e.kind == ZipEntry::link) {
            // The Unix mode sits in the upper 16 bits: octal 0120777 becomes 0xA1FF0000, which
            // marks a symbolic link.
            zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0,
                                             ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
        }
    }
    ASSERT_EQ(zip_close(zip), 0) << path;
}

inline std::string read_bytes(const std::string& path) {
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace wy::testing
