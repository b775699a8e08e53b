#pragma once
// The rate-us prompt: the map's two triggers, and the delayed prompt itself, which reports the
// trigger that armed it and opens the "RATE_US" package dialog.
#include <string>

namespace wy::game {

class obj_QIB_andr;

inline constexpr int rate_us_delay_steps = 33;  // 1.1 s

// Tested at every room start of the controller: the standard trigger (every third run) and
// the house-menu return, each arming the prompt on the house map.
void rate_us_map_triggers(obj_QIB_andr& controller);
// The controller's alarm: reports and opens the dialog unless the store pop-up was shown.
void run_rate_us_prompt();
// The report label of the first trigger flag that is set; empty when none is.
std::string rate_us_label();

}  // namespace wy::game
