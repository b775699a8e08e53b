#pragma once
// Choosing the next house and advancing at the end of a stage. The stored progress itself is
// in game/core/state/progress_store.h.
namespace wy::game {

// The order position of the house to suggest next: the first included house (in map order,
// past the tutorial position while the tutorial is on) not yet started, else the first not
// finished, else the next included position after the current house's (from position 0 when
// the current house is not on the map), wrapping. Houses without stages are never offered; the
// walk goes round the order at most once.
int get_next_house_with_least_progress();

// The house whose finished picture to show: the house itself when it stands at one of the
// order positions 0 to last_position and its include flag (at the index equal to its id) is
// set; else the house clamped into lowest_id to the highest id seen there, when that one's
// flag is set; else 0.
int clamp_house(int house, int lowest_id, int last_position);

// The house to offer after the current house's last stage: the first house in map order not
// yet started, else the first not finished, else the next house id (0 past buildings_cnt).
int next_house_after_last_stage();

// The end of a stage: records [game] last_house, then moves on to the next stage (room 11) or,
// after the house's last stage, chooses the next house for the hint showNext and goes to the
// parade (room 15). With change_room false only the state advances.
void end_level(bool change_room);

}  // namespace wy::game
