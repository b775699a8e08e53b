#pragma once
// Which downloadable asset pack holds a house's or a transport's art. "default" means the
// art is built in.
#include <string>
#include <string_view>

namespace wy::game {

// Pack id of a house ("pack_forge", "hospital", ... or "default").
std::string get_pack_name(int house);

// Pack name as the downloader knows it: the id with its group in front ("house/pack_forge"),
// the hospital's unchanged, "default" for a built-in house.
std::string get_pack_name_mod(int house);

// Pack id of a transport's own assets.
std::string get_tran_pack_name(std::string_view transport);

// The house of a pack id, or -1 (also for a pack name such as "house/pack_forge").
int get_pack_index(std::string_view pack_id);

}  // namespace wy::game
