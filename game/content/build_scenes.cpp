/*
 * Builds the text that describes a house's building scenes from the content tables. Scene rows are
 * fetched by house and stage and wrapped in braces, while a sprite name is matched to a rule whose
 * file pattern is filled in from that name. The results are strings for a caller to assemble.
 */
#include "game/content/build_scenes.h"

#include <nlohmann/json.hpp>

#include "game/content/content_tables.h"
#include "game/content/packs.h"

namespace wy::game {
namespace {

// The number the digits of `text` form, leading zeros dropped.
std::string number_of_digits(std::string_view text) {
    // Only zeros before the first other digit are dropped, and other characters are skipped:
    // "a07b10" gives "710". No digits, or only zeros, gives "0".
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
    }
    return digits.empty() ? "0" : digits;
}

void replace_all(std::string& text, std::string_view placeholder, std::string_view value) {
    // The search resumes after the inserted value, so a value containing the placeholder cannot
    // loop forever.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

std::string expand(const SceneSpriteRule& rule, std::string_view name) {
    // The name must be at least as long as the prefix, since substr throws when it starts past the
    // end.
    const std::string_view rest = name.substr(rule.prefix ? rule.prefix->size() : 0);
    std::string file = rule.file;
    replace_all(file, "{name}", name);
    replace_all(file, "{rest}", rest);
    replace_all(file, "{digits}", number_of_digits(rest));
    return file;
}

constexpr int forge_house = 5;

// The rows of a stage's scene as the table stores them, without braces.
std::vector<std::string> scene_rows(int house, int stage) {
    const Scene* scene = content_tables().scene(house, stage);
    std::vector<std::string> rows;
    if (!scene) return rows;
    for (const SceneLayer& layer : scene->layers) rows.push_back(layer.text);
    return rows;
}

}  // namespace

std::vector<std::string> get_build_movie(int house, int stage) {
    std::vector<std::string> rows =
        house == forge_house ? __forge_build_movie(stage) : scene_rows(house, stage);
    // A stage without a scene has no rows, so the result is an empty list.
    for (std::string& row : rows) row = "{" + row + "}";
    return rows;
}

std::vector<std::string> __forge_build_movie(int stage) { return scene_rows(forge_house, stage); }

MovSprite mov_sprite(std::string_view name, int house) {
    // Without a matching rule the file stays empty and pack and yo stay unset.
    MovSprite sprite{std::string(name), {}, {}, {}};
    if (const SceneSpriteRule* rule = content_tables().scene_sprite_rule(name)) {
        sprite.file = expand(*rule, name);
        if (rule->house_pack) sprite.pack = get_pack_name(house);
        sprite.yo = rule->yo;
    }
    return sprite;
}

std::string getMovSpr(std::string_view name, int house) {
    const MovSprite sprite = mov_sprite(name, house);
    // Values go through dump so quotes and backslashes are escaped. The text ends in a comma,
    // making it one element of a longer list rather than complete JSON; pack and yo appear only
    // when set.
    std::string text = "{\"name\":" + nlohmann::json(sprite.name).dump() +
                       ",\"file\":" + nlohmann::json(sprite.file).dump();
    if (sprite.pack) text += ",\"pack\":" + nlohmann::json(*sprite.pack).dump();
    if (sprite.yo) text += ",\"yo\":" + std::to_string(*sprite.yo);
    return text + "},";
}

}  // namespace wy::game
