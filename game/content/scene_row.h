#pragma once
// One row of a build scene: a layer of the building game, stored as a relaxed-JSON object
// ("{'s':'spr_g4_tr1','t':1,'st':1,'ct':1}"). Absent keys leave the layer's default, so each
// optional key stays empty when the row does not name it.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wy::game {

struct SceneRow {
    std::string s;                   // global name of the layer's sprite
    std::optional<int> l;            // loop
    std::optional<int> t;            // trigger
    std::optional<int> ct;           // control
    std::optional<int> st;           // staged
    std::optional<std::string> pre;  // prefix of a staged layer's animation names
    std::optional<std::string> a;    // animation set at creation
    std::optional<int> c;            // complete: frozen on the last frame
    std::optional<double> x;         // offsets added to the layer's position
    std::optional<double> y;
    std::optional<int> f;  // fix flag
};

// Decodes a row written with its braces. Throws std::invalid_argument naming the fault: text
// that is not an object, a missing `s`, an unknown key, a flag other than 0 or 1, or a value of
// the wrong type.
SceneRow decode_scene_row(std::string_view braced_text);

}  // namespace wy::game
