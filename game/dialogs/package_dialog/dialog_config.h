#pragma once
// What the package dialogs show: the rate-us dialog ("RATE_US") and the no-internet dialog
// ("dlg7_6_internet_fail_andr"). Every element is made at a provisional place and then takes
// its place from the layout data.
#include <string>

namespace wy::game {

class obj_qib_dlg_andr;

inline constexpr const char* rate_us_config = "RATE_US";
inline constexpr const char* no_internet_config = "dlg7_6_internet_fail_andr";

// Fills the dialog, which stands at the room's centre, with the configuration; false for a
// name it does not know (it then builds nothing).
bool qib_scr_dlg_config(obj_qib_dlg_andr& dialog, const std::string& config);

}  // namespace wy::game
