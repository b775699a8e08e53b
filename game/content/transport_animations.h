#pragma once
// The names of a machine's skeletal animation file and of its collection picture.
#include <string>
#include <string_view>

namespace wy::game {

// Base name of "transport/animation/<name>.json"; a name without a row answers itself.
std::string get_tran_animation(std::string_view transport);

// Base name of "collection/transport/<name>.png" and its shadow; "g1_logger" for a name
// without a picture of its own.
std::string get_tran_name_spr(std::string_view transport);

}  // namespace wy::game
