#pragma once
// Checks the rules the content tables keep across files: every stage's machine has all its
// per-machine rows, every stage has a scene with one staged control layer, puzzle rows follow
// their layout, build sounds stay inside their blocks, measured rows are consistent. The asset
// tool runs it after rewriting provisional rows.
#include <string>
#include <vector>

#include "game/content/content_tables.h"

namespace wy::game {

// One row of a data file: the file and the row's key in it, e.g. {"puzzles.json", "logger"}.
struct ContentRowRef {
    std::string file;
    std::string key;
    bool operator==(const ContentRowRef&) const = default;
};

struct ContentProblem {
    ContentRowRef row;
    std::string message;
};

// Every broken rule, or nothing when the tables are sound.
std::vector<ContentProblem> validate_content(const ContentTables& tables = content_tables());

// The rows still holding placeholder values until the art they belong to is made.
std::vector<ContentRowRef> content_provisional_rows(const ContentTables& tables = content_tables());

}  // namespace wy::game
