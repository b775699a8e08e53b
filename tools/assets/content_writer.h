#pragma once
// Writes the rows the art decides into the content data files (data/content/), in place and in
// the files' own layout: every row the game's design does not give is taken from the measured
// tables and loses its provisional flag; everything else of the files stays as it is.
#include <string>

#include <nlohmann/json.hpp>

#include "game/content/content_tables.h"

namespace wy::assets {

struct ContentWriteReport {
    int rows = 0;     // rows the art decides, all written
    int changed = 0;  // of those, rows whose values or flag changed
};

// Rewrites puzzles.json, scenes.json, repair_offsets.json and anim_dims.json of
// `content_dir`. Throws std::runtime_error when a file cannot be read or written or does not
// hold the rows of `measured` in the same order.
ContentWriteReport write_content_rows(const game::ContentTables& measured,
                                      const std::string& content_dir);

// The layout of the data files: two-space indents, one member a line, lists of plain values
// (and lists of such lists) and objects of plain values on one line.
std::string content_json_text(const nlohmann::ordered_json& value);

}  // namespace wy::assets
