#pragma once
// Whether a house can be started at once or its pack must be fetched first, and the fetch
// through a download overlay of the caller's own: the cards that start a house share this.
#include <string>

namespace wy::game {

// The pack path the service is asked about ("hospital" for house 7, else "house/" and the
// house's pack id); empty for a built-in house, which never downloads.
std::string house_pack_path(int house);

// The path to fetch while the service reports the house's pack not ready; empty when the
// house can start now.
std::string missing_house_pack(int house);

// Creates a download overlay for the house and starts fetching `pack`.
void fetch_house_pack(int house, const std::string& pack);

}  // namespace wy::game
