/*
 * Keeps one process-wide callback in a function-local static and calls it directly; setting an
 * empty one silences reports again.
 */
#include "game/core/util/progress_report.h"

namespace wy::game {
namespace {
ProgressReporter& reporter() {
    static ProgressReporter r;
    return r;
}
}  // namespace

void set_progress_reporter(ProgressReporter r) { reporter() = std::move(r); }

void report_progress(const std::string& step, bool finishing) {
    if (reporter()) reporter()(step, finishing);
}

}  // namespace wy::game
