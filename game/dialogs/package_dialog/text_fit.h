#pragma once
// Text images of the dialog kit, set in the kit's two styles and fitted into a box.
#include <optional>
#include <string>

namespace wy::game {

// The platform's text styles as the kit names them: 6 plain, 14 bold.
inline constexpr int text_style_plain = 6;
inline constexpr int text_style_bold = 14;

// A new text image of the text in the current language. Without max_w: one line at `size`.
// With it: wrapped at max_w and made smaller a pixel at a time until it fits max_w by max_h
// (1000 unless given), but never below 15; a text too large at 15 comes back at 15. The
// caller deletes the image; -1 when none could be made.
int qib_get_text_size(int size, const std::string& text, int style,
                      std::optional<int> max_w = std::nullopt,
                      std::optional<int> max_h = std::nullopt);

}  // namespace wy::game
