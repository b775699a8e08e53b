#pragma once
// Pack names as the game writes them: "hospital", "house/pack_forge", "voice_ru", and requests
// that join several with commas ("house,hospital"). A name is also the pack's folder under the
// save folder, so only plain segments are allowed.
#include <string>
#include <string_view>
#include <vector>

namespace wy {

// The names of a request, in order; spaces around names and empty pieces are dropped.
std::vector<std::string> split_pack_request(std::string_view request);

// Segments of letters, digits, '_' and '-' joined by single '/', at most 200 characters: never
// absolute, never "..", never a hidden or dotted name, so it can't leave the save folder or
// land on one of the game's own files.
bool is_valid_pack_name(std::string_view name);

// True when `name` is the pack itself or a folder inside it ("house/pack_forge" lies inside
// "house"; "house" does not lie inside "house/pack_forge").
bool pack_contains(std::string_view pack, std::string_view name);

}  // namespace wy
