#pragma once
// The job limit of the build that runs the tool: "-j N" of the nearest ninja or make among the
// tool's parent processes, so the tool takes no more threads than the build was given.
#include <string>
#include <vector>

namespace wy::assets {

// The N of "-jN", "-j N" or "--jobs=N" in a command line; 0 when it gives none.
int jobs_in_command(const std::vector<std::string>& args);

// The job limit of the nearest parent build tool; 0 when none gives one.
int build_job_limit();

}  // namespace wy::assets
