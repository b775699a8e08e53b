/*
 * Checks which house and stage pairs yield parameters and which voice they carry, with pairs
 * outside the first three houses or past either end expecting none.
 */
#include "game/content/stage_params.h"

#include <gtest/gtest.h>

namespace wy::game {
namespace {

TEST(StageParams, VoiceOfTheFirstThreeHousesOnly) {
    const struct {
        int house, stage;
        std::optional<std::string> voice;
    } cases[] = {
        {0, 0, "h1_logger"},      {0, 17, "h18_yellow_truck"}, {1, 0, "hb1_excavator"},
        {2, 0, "hgh1_destroyer"}, {2, 13, "hgh14_finish"},     {0, 18, std::nullopt},
        {2, -1, std::nullopt},    {3, 0, std::nullopt},        {13, 0, std::nullopt},
        {100, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<StageParams> params = an_game_params(c.house, c.stage);
        // Turning missing parameters into nullopt lets hits and misses share one comparison
        // without dereferencing an empty result.
        EXPECT_EQ(params ? std::optional(params->voice) : std::nullopt, c.voice)
            << "house " << c.house << " stage " << c.stage;
    }
}

}  // namespace
}  // namespace wy::game
