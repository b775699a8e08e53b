#pragma once
// Sets texts into pictures with SDL2_ttf (HarfBuzz shaping) in the Noto font for the text's
// language, right to left for Arabic, Persian and Hebrew.
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/renderer.h"
#include "platform/gl/image.h"

typedef struct _TTF_Font TTF_Font;

namespace wy::gl {

struct FontChoice {
    std::string file;    // below one of the font folders
    long face = 0;       // face index inside a collection (.ttc)
    std::string script;  // ISO 15924 code for shaping, e.g. "Arab"
    bool right_to_left = false;
};

// The font, script and direction for a two-letter language code; Latin for an unknown one.
FontChoice font_for(const std::string& language, bool bold);

class TextSetter {
public:
    static std::vector<std::string> default_font_folders();
    explicit TextSetter(std::vector<std::string> font_folders = default_font_folders());
    ~TextSetter();
    TextSetter(const TextSetter&) = delete;
    TextSetter& operator=(const TextSetter&) = delete;

    // The text in the style's colour on transparent black; lines break at "\n" and, with a
    // wrap width, between words. An empty text gives a transparent picture one pixel wide and
    // one line high. Null with the reason in error when no font opens.
    std::optional<Image> render(const std::string& text, const TextStyle& style,
                                std::string& error);

private:
    TTF_Font* open(const FontChoice& choice, int size, std::string& error);

    std::vector<std::string> folders_;
    std::map<std::tuple<std::string, long, int>, TTF_Font*> fonts_;
};

}  // namespace wy::gl
