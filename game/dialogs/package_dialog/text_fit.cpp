/*
 * Turns a text into an image and, when a width limit is given, makes it again at falling sizes
 * until it fits the box. qib_get_text_size drives the loop, too_large judges the latest image and
 * render makes the next one.
 */
#include "game/dialogs/package_dialog/text_fit.h"

#include "engine/draw/sprite.h"
#include "game/core/state/global_state.h"
#include "game/core/util/dlog.h"

namespace wy::game {
namespace {

constexpr int smallest_size = 15;
constexpr int default_max_h = 1000;

int render(int size, const std::string& text, int style, int wrap) {
    TextStyle s;
    s.language = global.current_mod;
    s.size = size;
    s.bold = style == text_style_bold;
    s.wrap_width = wrap;
    s.align = HAlign::center;
    return text_to_sprite(text, s);
}

bool too_large(int image, int max_w, int max_h) {
    // An image that could not be made counts as fitting, so the loop ends and the failed result
    // goes back to the caller.
    return sprite_exists(image) &&
           (sprite_get_width(image) > max_w || sprite_get_height(image) > max_h);
}

}  // namespace

int qib_get_text_size(int size, const std::string& text, int style, std::optional<int> max_w,
                      std::optional<int> max_h) {
    if (!max_w) return render(size, text, style, 0);
    int h = max_h.value_or(default_max_h);
    int image = render(size, text, style, *max_w);
    while (too_large(image, *max_w, h)) {
        // Leaving before the delete keeps the latest image: when the text is still too large at
        // 15, size becomes 14 here and the image made at 15 is returned.
        if (--size < smallest_size) break;
        dlog("render size = " + std::to_string(size));
        sprite_delete(image);
        image = render(size, text, style, *max_w);
    }
    return image;
}

}  // namespace wy::game
