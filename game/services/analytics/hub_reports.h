#pragma once
// Reports that run on the analytics hub's fields; each does nothing while no hub exists.
#include <string>

namespace wy::game {

// A mini-game's progress step: sent when it differs from the last one (every step in the
// assemble puzzle); a finishing step is always sent and marks the level complete.
void ga_set_progress(const std::string& step, bool finishing = false);

// The mini-game's level is won: the room's end reports its time as a success.
void ga_level_complete();

// The first departure from the house map in a run: "exit" with the target and "spent_time"
// with the time bucket, each once per run.
void ga_menu_exit(const std::string& target);

}  // namespace wy::game
