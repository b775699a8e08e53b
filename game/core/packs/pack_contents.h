#pragma once
// The folders of the per-house packs of an older pack layout, and whether a house's pack is on
// the device. Nothing calls these yet.
#include <string>
#include <vector>

namespace wy::game {

// For one of the ten per-house packs ("pack_red_house", "pack_pool_arbour", ...,
// "pack_new_year"): the house folder ("sd/house/forge") followed by one folder per machine of
// the house in stage order ("sd/transport/g66_crushing_roller"). Empty for any other name.
std::vector<std::string> get_pack_content(const std::string& pack_name);

// 0 while the service reports the house's pack ("hospital" for house 7, else "house/" and the
// house's pack id) missing, else 1.
int is_downloaded_android(int house);

}  // namespace wy::game
