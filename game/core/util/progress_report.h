#pragma once
// A mini-game's progress step for analytics. The analytics subsystem installs the reporter;
// without one a report goes nowhere.
#include <functional>
#include <string>

namespace wy::game {

using ProgressReporter = std::function<void(const std::string& step, bool finishing)>;

void set_progress_reporter(ProgressReporter reporter);
void report_progress(const std::string& step, bool finishing = false);

}  // namespace wy::game
