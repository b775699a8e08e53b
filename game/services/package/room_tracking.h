#pragma once
// What both package controllers do alike around room changes and platform reports.
#include <string>
#include <vector>

#include "engine/runtime/async_event.h"

namespace wy::game {

// At a room end: records the room being left (in `room_pre` and global.room_pre), deletes the
// parent-corner page's text images when leaving the parent corner, and marks the next-house
// card after a parade outside the first-run tutorial.
void track_room_end(int& room_pre, std::vector<int>& spr_text);

// A report of the remote configuration, with whether its fetch succeeded.
bool remote_config_report(const AsyncEvent& e, bool& fetched);
// The platform's resume report.
bool resume_report(const AsyncEvent& e);

// Opens the package dialog of that configuration; false (and a log line) when none was built.
bool open_package_dialog(const std::string& config);

}  // namespace wy::game
