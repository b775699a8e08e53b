#pragma once
// Text drawn onto pictures with SDL2_ttf and the Noto fonts. Each thread opens its own fonts,
// so art can be drawn from several threads at once.
#include <string>

#include "tools/assets/canvas.h"

namespace wy::assets {

// Opens SDL2_ttf once per process; false when the font file is missing.
bool text_init();

enum class Align { left, centre };

struct TextStyle {
    int size = 20;  // pixel height asked of the font
    Colour colour{30, 30, 30, 255};
    bool bold = true;
    int outline = 0;  // pixels of outline behind the text, 0 for none
    Colour outline_colour{255, 255, 255, 255};
    Align align = Align::centre;
};

// Draws one line with its centre (or left end) at (x, y); shrinks the size until the line
// fits in `max_width` pixels (0: no limit).
void draw_text(Canvas& canvas, const std::string& text, double x, double y, TextStyle style,
               double max_width = 0);

}  // namespace wy::assets
