#pragma once
// Every ordinary room change: a fade (room_goto_f) or a slide (room_goto_s). Both refuse a
// room number that names no room, divert a mini-game room whose house can't be played to the
// map, take a snapshot for the transition, and have the loader swap the room's run-time
// sprites when the old room ends. The change itself happens when the frame ends.
namespace wy::game {

void room_goto_f(int room);
void room_goto_s(int room);

// Opens the pause screen: every touchable lets go of its finger, then obj_pause takes over.
void game_pause();

}  // namespace wy::game
