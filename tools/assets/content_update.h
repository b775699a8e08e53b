#pragma once
// The tool's --write-content mode: paints the sd machine files of the manifest into a scratch
// folder, measures the rows the art decides on them with a headless OpenGL ES renderer, writes
// them into the content data files and checks the rewritten tables.
#include <string>
#include <vector>

#include "tools/assets/content_writer.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

struct ContentUpdate {
    ContentWriteReport written;
    // What the validator finds in the rewritten files, and dimension rows whose contour scale
    // the art does not give; empty when the tables and the art agree.
    std::vector<std::string> problems;
};

// What the validator finds in the tables as the files of `content_dir` hold them, one line a
// problem ("stages.json: house 0: ..."); empty when they are sound. Throws when a file does not
// load.
std::vector<std::string> content_problems(const std::string& content_dir);

// Throws std::runtime_error when there is no OpenGL ES context or a file fails.
ContentUpdate update_content(const Manifest& manifest, const std::string& content_dir);

}  // namespace wy::assets
