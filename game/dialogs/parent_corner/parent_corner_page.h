#pragma once
// The parent-corner page (room 17): at every entry the package controller has it built on top
// of the room's fixed elements. One page exists; each build draws one of its two variants
// from the game's random generator: a rating offer or a play-on offer.
#include <string>
#include <vector>

namespace wy::game {

inline constexpr const char* parent_corner_page = "rm7_3_2_parent_corner_andr_paid";

inline constexpr int long_button_slot = 10;
inline constexpr int long_button_depth = -5;
inline constexpr int page_zone_depth = -6;
inline constexpr const char* question_zone = "rm3_2_rate_ask";
inline constexpr const char* picture_zone = "rm_3_2_paid_like";

// Builds the named page and lists its text images (title, then question) in `text_images`;
// any other name only logs.
void qib_scr_rm_config(const std::string& config, std::vector<int>& text_images);

}  // namespace wy::game
