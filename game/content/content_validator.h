#pragma once
// Checks the rules the content tables keep across files: every stage's machine has all its
// per-machine rows, every stage has a scene with one staged control layer, puzzle rows follow
// their layout, build sounds stay inside their blocks, measured rows are consistent. The asset
// tool runs it after rewriting provisional rows.
#include <array>
#include <string>
#include <string_view>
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

// The building steps a staged scene layer's skeleton offers: "<prefix>action_<n>" plays step
// n, "<prefix>idle_<n>" rests after it. Past the prefix, five characters tell the kind and all
// digits together the number; numbers above 31 are ignored.
inline constexpr int max_layer_step = 31;
struct LayerSteps {
    std::array<bool, max_layer_step + 1> actions{}, idles{};
    int max_action = 0;
    int max_idle = 0;
};
LayerSteps layer_steps(const std::vector<std::string>& animations, std::string_view prefix);

// The steps of a control layer after which it has no resting loop although a later step
// follows: the child could not tap there. Empty for sound art.
std::vector<int> actions_without_rest(const LayerSteps& steps);

// The rows still holding placeholder values until the art they belong to is made.
std::vector<ContentRowRef> content_provisional_rows(const ContentTables& tables = content_tables());

}  // namespace wy::game
