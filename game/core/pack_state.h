#pragma once
// The least of the asset-pack state that start-up and room changes need: the record of the
// packs on the device (global.loaded_pack, saved as loaded_pack.map), the folder of a pack and
// the service's state text. The asset-pack module replaces these when it lands.
#include <string>

namespace wy::game {

inline constexpr const char* loaded_pack_file = "loaded_pack.map";

// Loads loaded_pack.map, or creates and saves it on a first start. 0 when it had to be
// created, else 1. Marks the houses of present packs as included.
int assets_packs_init();

// The folder of the pack's files in the save folder ("house/pack_forge", "hospital",
// "voice_ru"), or the empty text when the pack is not present.
std::string assets_packs_get_path(const std::string& pack_id);

// The service's state text for a pack or a folder inside one; "not_ready" without a service.
std::string assets_packs_state(const std::string& name);

// Sets the include flag at the index equal to the house id, where the list has one.
void include_house(int house);

}  // namespace wy::game
