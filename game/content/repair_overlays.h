#pragma once
// Per-machine data of the repair game: the repair name that names a machine's overlay
// pictures, and where the five spots of each picture kind sit on the machine.
#include <string>
#include <string_view>

#include "game/content/content_tables.h"

namespace wy::game {

// The repair name ("g1-logger", "g41_roof_crane"); the empty text for a name without one.
std::string get_repair_name(std::string_view transport);

// Offsets (dx, dy) from the machine's origin to the centres of the five rust, ground-metal and
// fresh-paint pictures, spot 0 first. A key without a row answers five (0, 0) pairs.
SpotOffsets get_tran_damaged(std::string_view repair_name);
SpotOffsets get_tran_stripped(std::string_view repair_name);
SpotOffsets get_tran_painted(std::string_view repair_name);

}  // namespace wy::game
