#pragma once
// Which asset packs are on the device, and where their files lie. The record is
// global.loaded_pack, saved whole as loaded_pack.map: each pack name ("house", "hospital",
// "house/pack_forge", "voice_ru") maps to 1 when present and 0 when not; a missing key is 0 and
// "voice_en", being built in, always counts as present. The pack service itself is the
// runtime's (Runtime::packs).
#include <string>
#include <string_view>
#include <vector>

namespace wy::game {

inline constexpr const char* loaded_pack_file = "loaded_pack.map";

// Loads loaded_pack.map into global.loaded_pack; without a readable file (a damaged one is kept
// aside first, load_saved_map), makes and saves a fresh map ("voice_en" 1, every other pack 0;
// all 1 on iOS) and answers 0, else 1. Marks the houses of present packs as included.
int assets_packs_init();

// The folder of a pack id's files in the save folder ("house/pack_forge", "hospital",
// "voice_ru"; "pack_forge" on iOS when the whole "house" pack is present), or the empty text
// while the pack is not present.
std::string assets_packs_get_path(const std::string& pack_id);

// Marks present each house pack and the hospital pack that the service reports present. Never
// marks a pack absent and does not save.
void assets_pack_cheak_ready();

// The service's state text for a pack or a folder inside one; "not_ready" without a service.
std::string assets_packs_state(const std::string& name);
// A present pack's state contains "ready" and not "not_ready".
bool state_is_ready(std::string_view state);
// Whether the pack service can reach its source: the one answer to "online?" for downloads.
// False without a service.
bool assets_packs_reachable();

bool pack_present(const std::string& name);
// Records the pack as present, in memory.
void set_pack_present(const std::string& name);
// Writes global.loaded_pack to loaded_pack.map; false when the write failed.
bool save_loaded_pack();

// The houses whose art a request carries: "house" 3, 5 and 6, a house sub-pack its own house,
// "hospital" 7, "house,hospital" all four; none for a voice pack.
std::vector<int> pack_houses(std::string_view request);
// Sets the include flag at the index equal to the house id, where the list has one.
void include_house(int house);
void include_pack_houses(std::string_view request);

}  // namespace wy::game
