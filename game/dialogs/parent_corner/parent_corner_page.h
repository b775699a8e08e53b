#pragma once
// The parent-corner page (room 17): at every entry the package controller has it built on top
// of the room's fixed elements. One page exists; each build draws one of its two variants
// from the game's random generator: a rating offer or a play-on offer. The other platform set
// has its own page, "rm7_3_2", with a back button and a single play-on offer.
#include <string>
#include <vector>

namespace wy::game {

inline constexpr const char* parent_corner_page = "rm7_3_2_parent_corner_andr_paid";
inline constexpr const char* other_parent_corner_page = "rm7_3_2";

inline constexpr int long_button_slot = 10;
inline constexpr int long_button_depth = -5;
inline constexpr int page_zone_depth = -6;
inline constexpr const char* question_zone = "rm3_2_rate_ask";
inline constexpr const char* picture_zone = "rm_3_2_paid_like";
inline constexpr const char* other_text_zone = "rm7_3_2_text";
inline constexpr const char* other_picture_zone = "rm7_3_2_image";

// Builds the named page and lists its text images (title, then question) in `text_images`;
// any other name only logs.
void qib_scr_rm_config(const std::string& config, std::vector<int>& text_images);

// The back action of a page: to the main-menu room for either set's parent-corner page, else
// nothing.
void qib_scr_btn_back(const std::string& page);

// The other page's play-on action: the house menu of the first house in map order not yet
// begun (the last position is never chosen).
void qib_scr_btn_pc_play();

}  // namespace wy::game
