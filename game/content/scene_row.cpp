/*
 * Turns the text of one scene row into a SceneRow: the relaxed JSON is parsed, then each key is
 * matched by name and its value checked for type before it is stored. Decoding is strict and stops
 * at the first fault by throwing, so a caller receives a complete row or none.
 */
#include "game/content/scene_row.h"

#include <nlohmann/json.hpp>

#include "engine/files/relaxed_json.h"

namespace wy::game {
namespace {

// Marked noreturn because the helpers below rely on it: after a failed check they must not go on
// to read the value.
[[noreturn]] void fault(const std::string& key, const std::string& problem) {
    throw std::invalid_argument("key '" + key + "': " + problem);
}

std::string text_of(const std::string& key, const nlohmann::json& value) {
    if (!value.is_string()) fault(key, "expected a text");
    return value.get<std::string>();
}

int flag_of(const std::string& key, const nlohmann::json& value) {
    // The type is tested first, so get<int> is reached only for integers; a value decoded as true
    // or 1.0 is refused.
    if (!value.is_number_integer() || (value.get<int>() != 0 && value.get<int>() != 1)) {
        fault(key, "expected 0 or 1");
    }
    return value.get<int>();
}

// Accepts whole and fractional numbers alike, so 5 is stored as 5.0.
double number_of(const std::string& key, const nlohmann::json& value) {
    if (!value.is_number()) fault(key, "expected a number");
    return value.get<double>();
}

}  // namespace

SceneRow decode_scene_row(std::string_view braced_text) {
    const std::optional<nlohmann::json> decoded = files::parse_relaxed_json(braced_text);
    if (!decoded || !decoded->is_object()) {
        throw std::invalid_argument("not an object in relaxed JSON");
    }
    SceneRow row;
    // Tracked apart from the text itself, because an empty `s` is accepted while an absent one is
    // not.
    bool has_sprite = false;
    // For {'s':'spr_g4_tr1','t':1} the loop fills s and t and leaves the other fields empty, which
    // differs from an explicit 0.
    for (const auto& [key, value] : decoded->items()) {
        if (key == "s") {
            row.s = text_of(key, value);
            has_sprite = true;
        } else if (key == "l") {
            row.l = flag_of(key, value);
        } else if (key == "t") {
            row.t = flag_of(key, value);
        } else if (key == "ct") {
            row.ct = flag_of(key, value);
        } else if (key == "st") {
            row.st = flag_of(key, value);
        } else if (key == "c") {
            row.c = flag_of(key, value);
        } else if (key == "f") {
            row.f = flag_of(key, value);
        } else if (key == "pre") {
            row.pre = text_of(key, value);
        } else if (key == "a") {
            row.a = text_of(key, value);
        } else if (key == "x") {
            row.x = number_of(key, value);
        } else if (key == "y") {
            row.y = number_of(key, value);
        } else {
            // Refusing unknown keys makes a misspelt one fail here instead of quietly leaving the
            // layer's default.
            fault(key, "unknown key");
        }
    }
    if (!has_sprite) throw std::invalid_argument("key 's': missing");
    return row;
}

}  // namespace wy::game
