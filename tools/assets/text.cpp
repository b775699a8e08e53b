/*
 * Renders single lines of UTF-8 text with SDL2_ttf and blits them onto a Canvas. draw_text() finds
 * the size by rendering and measuring, then lays an optional outline picture under the body. The
 * fonts come from a cache owned by each thread, while one process-wide mutex guards their opening
 * and closing. text_init() has to succeed first, because no font opens before TTF_Init.
 */
#include "tools/assets/text.h"

#include <SDL_ttf.h>

#include <map>
#include <mutex>
#include <tuple>
#include <utility>

namespace wy::assets {
namespace {

constexpr const char* font_regular = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr const char* font_bold = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";

// FreeType shares one library between all faces: opening and closing faces (and the
// outline strokers made with them) must not run on two threads at once.
std::mutex& face_mutex() {
    static std::mutex m;
    return m;
}

// Fonts of this thread by (size, bold, outline); closed when the thread ends.
class ThreadFonts {
public:
    ~ThreadFonts() {
        std::lock_guard lock(face_mutex());
        for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    }
    // The outline width is part of the key because it is a setting of the font object itself. The
    // map belongs to one thread, so only the opening needs the lock. A failed open is cached as
    // null and not tried again on this thread.
    TTF_Font* get(int size, bool bold, int outline) {
        auto key = std::make_tuple(size, bold, outline);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        std::lock_guard lock(face_mutex());
        TTF_Font* font = TTF_OpenFont(bold ? font_bold : font_regular, size);
        if (font) TTF_SetFontOutline(font, outline);
        fonts_[key] = font;
        return font;
    }

private:
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
};

ThreadFonts& thread_fonts() {
    thread_local ThreadFonts fonts;
    return fonts;
}

// Gives an empty canvas for a missing font, empty text or a failed render. The colour's own alpha
// is ignored: text is rendered at 255.
Canvas render_line(const std::string& text, int size, bool bold, int outline, Colour colour) {
    TTF_Font* font = thread_fonts().get(size, bold, outline);
    if (!font || text.empty()) return {};
    SDL_Surface* s =
        TTF_RenderUTF8_Blended(font, text.c_str(), {colour.r, colour.g, colour.b, 255});
    if (!s) return {};
    Canvas c = Canvas::from_surface(s);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace

bool text_init() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] {
        ok = TTF_Init() == 0;
        if (ok) {
            // TTF_Init doesn't look for font files, so opening one here is what reveals a missing
            // font.
            TTF_Font* probe = TTF_OpenFont(font_bold, 12);
            ok = probe != nullptr;
            if (probe) TTF_CloseFont(probe);
        }
    });
    return ok;
}

void draw_text(Canvas& canvas, const std::string& text, double x, double y, TextStyle style,
               double max_width) {
    int size = style.size;
    Canvas body = render_line(text, size, style.bold, 0, style.colour);
    // Each round takes off a tenth, rounded down: 20, 18, 16, 14, 12, 10, 9, 8. It stops at 8 even
    // if the line is still too wide, and the outline isn't counted in the width.
    while (max_width > 0 && body.width() > max_width && size > 8) {
        size = std::max(8, size * 9 / 10);
        body = render_line(text, size, style.bold, 0, style.colour);
    }
    if (body.width() == 0) return;
    double left = style.align == Align::centre ? x - body.width() / 2.0 : x;
    double top = y - body.height() / 2.0;
    if (style.outline > 0) {
        // The outline shrinks with the text but keeps at least one pixel: 4 at size 20 becomes 2
        // when the text ends at size 10.
        int outline = std::max(1, style.outline * size / style.size);
        Canvas back = render_line(text, size, style.bold, outline, style.outline_colour);
        // The outlined picture is larger by the outline on each side, so it starts that much
        // further up and left to sit centred behind the body.
        canvas.blit(back, static_cast<int>(left) - outline, static_cast<int>(top) - outline);
    }
    canvas.blit(body, static_cast<int>(left), static_cast<int>(top));
}

}  // namespace wy::assets
