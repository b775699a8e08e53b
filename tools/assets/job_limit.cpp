/*
 * Climbs the process tree through /proc until an ancestor's command line names a build tool, then
 * parses that tool's job option, giving 0 when the search or the parsing fails.
 */
#include "tools/assets/job_limit.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace wy::assets {
namespace {

// Takes one to four digits only, so stoi cannot throw or overflow: "16" gives 16, "12345" and "-2"
// give 0.
int positive(const std::string& text) {
    if (text.empty() || text.size() > 4 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoi(text);
}

std::vector<std::string> command_of(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> args;
    std::istringstream parts(all);
    // Arguments are NUL-separated, so those holding spaces stay whole; an unreadable file leaves
    // the list empty.
    for (std::string a; std::getline(parts, a, '\0');) args.push_back(a);
    return args;
}

int parent_of(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // "pid (name) state ppid ...": the name may hold spaces, so read after its closing bracket.
    const std::size_t close = stat.rfind(')');
    // 0 ends the climb in build_job_limit.
    if (close == std::string::npos) return 0;
    std::istringstream rest(stat.substr(close + 1));
    std::string state;
    int ppid = 0;
    rest >> state >> ppid;
    return ppid;
}

bool is_build_tool(const std::vector<std::string>& args) {
    if (args.empty()) return false;
    // Without a slash, npos + 1 wraps to 0 and keeps the whole name.
    const std::string name = args[0].substr(args[0].find_last_of('/') + 1);
    return name == "ninja" || name == "make" || name == "gmake";
}

}  // namespace

int jobs_in_command(const std::vector<std::string>& args) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-j" || a == "--jobs") {
            if (i + 1 < args.size()) return positive(args[i + 1]);
        } else if (a.rfind("--jobs=", 0) == 0) {
            return positive(a.substr(7));
        } else if (a.rfind("-j", 0) == 0) {
            // A bare "-j" also has this prefix, so it must be tested first.
            return positive(a.substr(2));
        }
    }
    return 0;
}

int build_job_limit() {
    for (int pid = getppid(), hops = 0; pid > 1 && hops < 8; pid = parent_of(pid), ++hops) {
        const std::vector<std::string> args = command_of(pid);
        // The nearest tool decides, even when it names no limit.
        if (is_build_tool(args)) return jobs_in_command(args);
    }
    return 0;
}

}  // namespace wy::assets
