/*
 * Combines a stage's voice line with its optional counts, for listed houses only. The voice
 * decides whether there is an answer at all; missing counts leave just that field empty.
 */
#include "game/content/stage_params.h"

#include <algorithm>

#include "game/content/build_voices.h"
#include "game/content/content_tables.h"

namespace wy::game {

std::optional<StageParams> an_game_params(int house, int stage) {
    const ContentTables& t = content_tables();
    if (std::ranges::find(t.stage_params_houses, house) == t.stage_params_houses.end()) {
        return std::nullopt;
    }
    std::optional<std::string> voice = get_build_voice(house, stage);
    if (!voice) return std::nullopt;
    StageParams params{std::move(*voice), std::nullopt};
    for (const StageCounts& row : t.stage_counts) {
        // The scan does not stop at a match, so a later row for the same stage would replace an
        // earlier one.
        if (row.house == house && row.stage == stage) params.counts = row.counts;
    }
    return params;
}

}  // namespace wy::game
