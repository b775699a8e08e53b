#pragma once
// A stage's parameter triple for the first three houses: its build-voice line and two small
// counts.
#include <array>
#include <optional>
#include <string>

namespace wy::game {

struct StageParams {
    std::string voice;                         // the stage's narration line ("h1_logger")
    std::optional<std::array<int, 2>> counts;  // 3-9 and 1-8; none while the table lacks them
    bool operator==(const StageParams&) const = default;
};

// Nothing for a house the table does not cover or a stage beyond the house's lines.
std::optional<StageParams> an_game_params(int house, int stage);

}  // namespace wy::game
