#pragma once
// The collection store collection.map, as far as start-up needs it until the album is built:
// it exists after start-up and the album order global.transport_list is filled.
namespace wy::game {

inline constexpr const char* collection_file = "collection.map";

// Loads collection.map, or creates it from the stages already built (global.new_collect
// becomes 1 when there are any) and saves it, a damaged file being kept aside first; moves an older
// "g138_excavator" mark to "excavator"; then fills global.transport_list.
void collection_init();

}  // namespace wy::game
