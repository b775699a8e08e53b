#pragma once
// The player's progress: global.progress, saved whole as player.map right after each change.
// A house's progress is the number of its stages built, which is also the index of the next
// stage to play.
#include <string>

namespace wy::game {

inline constexpr const char* progress_file = "player.map";

// Number of stages of a house; 0 for an id without stages (8 to 11, 100, unknown ids).
int get_level_nums(int house);

// Stages built in the house. A missing or non-numeric entry reads as 0; a stored value outside
// 0 to the house's stage count is clamped into it.
int get_progress(int house);
// The replay position of a finished house (may equal the stage count), clamped the same way.
int get_progress_ext(int house);

// Store the house's progress and remember it as the last played house and stage count; saves.
void set_progress(int house, int stages);
// Store the replay position; saves.
void set_progress_ext(int house, int position);

// Writes global.progress to player.map; false when the write failed or the damaged file could
// not be kept aside (the map stays in memory and the next save writes it again).
bool save_progress();

}  // namespace wy::game
