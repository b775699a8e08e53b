#pragma once
// The collection store collection.map, as far as start-up needs it until the album is built:
// it exists after start-up and the album order global.transport_list is filled.
#include <string>

namespace wy::game {

inline constexpr const char* collection_file = "collection.map";

// Loads collection.map, or creates it from the stages already built (global.new_collect
// becomes 1 when there are any) and saves it, a damaged file being kept aside first; carries an
// older "g138_excavator" state over to "excavator"; then fills global.transport_list.
void collection_init();

// Records an assembled machine ("g138_excavator" counts as "excavator") at the house and stage;
// the first assembly of a collectable machine opens it (last_machine, the next serial entry,
// global.new_collect and global.collection_opened_machine). Nothing happens while the file
// does not load.
void collection_set_prog(const std::string& transport, int house, int stage);

}  // namespace wy::game
