#pragma once
// Start-up: gives the global game state its start values, once, before the first room.
namespace wy::game {

inline constexpr const char* rateus_file = "rateUs.map";

// Counts the run in settings.ini and reads the settings, loads the rate-us triggers and the
// progress (retrying an unreadable player.map), builds the house order, moves progress of an
// older version out of settings.ini and picks the house to start from.
void startupSet();

}  // namespace wy::game
