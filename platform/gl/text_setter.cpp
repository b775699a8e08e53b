/*
 * Turns a styled text into an RGBA picture. render picks a font by language and weight, opens it
 * through a cache, sets its script, direction and alignment, and copies the drawn surface into an
 * Image. The TextSetter owns the fonts it opens and keeps them open until it is destroyed.
 */
#include "platform/gl/text_setter.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <fstream>

namespace wy::gl {
namespace {

bool file_exists(const std::string& path) { return std::ifstream(path).good(); }

}  // namespace

FontChoice font_for(const std::string& language, bool bold) {
    const std::string weight = bold ? "Bold" : "Regular";
    // An empty family gives "NotoSans-Regular.ttf"; "Arabic" in bold gives
    // "NotoSansArabic-Bold.ttf".
    auto sans = [&](const std::string& family, const std::string& script, bool rtl = false) {
        return FontChoice{"NotoSans" + family + "-" + weight + ".ttf", 0, script, rtl};
    };
    auto cjk = [&](long face, const std::string& script) {
        return FontChoice{"NotoSansCJK-" + weight + ".ttc", face, script, false};
    };
    // Codes are compared exactly, so callers must pass bare lower-case ones.
    if (language == "ar" || language == "fa") return sans("Arabic", "Arab", true);
    if (language == "he") return sans("Hebrew", "Hebr", true);
    if (language == "hi") return sans("Devanagari", "Deva");
    if (language == "th") return sans("Thai", "Thai");
    // Faces of the CJK collection: 0 Japanese, 1 Korean, 2 simplified Chinese.
    if (language == "zh") return cjk(2, "Hani");
    if (language == "ja") return cjk(0, "Hira");
    if (language == "ko") return cjk(1, "Hang");
    if (language == "ru" || language == "uk") return sans("", "Cyrl");
    return sans("", "Latn");
}

std::vector<std::string> TextSetter::default_font_folders() {
    return {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"};
}

TextSetter::TextSetter(std::vector<std::string> font_folders) : folders_(std::move(font_folders)) {
    // SDL_ttf counts its initialisations, so this pairs with the TTF_Quit in the destructor.
    TTF_Init();
}

TextSetter::~TextSetter() {
    // Fonts must be closed while the library is still up, so this comes before TTF_Quit.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* TextSetter::open(const FontChoice& choice, int size, std::string& error) {
    // The script isn't part of the key: Russian and English share one font handle at the same
    // weight and size. That is why render sets script and direction before each drawing.
    auto key = std::make_tuple(choice.file, choice.face, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    for (const std::string& folder : folders_) {
        std::string path = folder + "/" + choice.file;
        if (!file_exists(path)) continue;
        TTF_Font* font = TTF_OpenFontIndex(path.c_str(), size, choice.face);
        // The first folder that has the file decides; if the file won't open, later folders aren't
        // tried. Failures aren't cached, so the next call tries again.
        if (!font) {
            error = TTF_GetError();
            return nullptr;
        }
        fonts_[key] = font;
        return font;
    }
    error = "no font file " + choice.file;
    return nullptr;
}

std::optional<Image> TextSetter::render(const std::string& text, const TextStyle& style,
                                        std::string& error) {
    FontChoice choice = font_for(style.language, style.bold);
    TTF_Font* font = open(choice, std::max(style.size, 1), error);
    if (!font) return std::nullopt;
    // SDL_ttf reports an error for text of zero width, so an empty text is answered here. A line
    // height of 20 gives 80 zero bytes.
    if (text.empty()) {
        Image blank{1, TTF_FontHeight(font), {}};
        blank.rgba.assign(static_cast<std::size_t>(blank.height) * 4, 0);
        return blank;
    }
    TTF_SetFontScriptName(font, choice.script.c_str());
    TTF_SetFontDirection(font, choice.right_to_left ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontWrappedAlign(font, style.align == HAlign::center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : style.align == HAlign::right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Color colour{static_cast<Uint8>(colour_get_red(style.colour)),
                     static_cast<Uint8>(colour_get_green(style.colour)),
                     static_cast<Uint8>(colour_get_blue(style.colour)), 255};
    // A wrap width of 0 breaks only at newlines; negative widths are raised to 0 because the
    // unsigned cast would make them huge.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
        font, text.c_str(), colour, static_cast<Uint32>(std::max(style.wrap_width, 0)));
    if (!surface) {
        error = TTF_GetError();
        return std::nullopt;
    }
    auto image = image_from_surface(surface);
    SDL_FreeSurface(surface);
    if (!image) error = "can't read the text's picture";
    return image;
}

}  // namespace wy::gl
