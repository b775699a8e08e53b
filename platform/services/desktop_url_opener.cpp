/*
 * Starts one child process per accepted link and remembers its pid until the child has been
 * reaped. Opening first clears children that have ended, then checks the link, then spawns. The
 * result tells whether the program started, not whether it managed to show the link.
 */
#include "platform/services/desktop_url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace wy::services {

DesktopUrlOpener::DesktopUrlOpener(std::string program, LogLine log)
    : program_(std::move(program)), log_(std::move(log)) {}

// Does not block: an opener that is still running outlives this object.
DesktopUrlOpener::~DesktopUrlOpener() { reap(false); }

bool DesktopUrlOpener::open(const std::string& url) {
    reap(false);
    if (!is_openable_link(url)) {
        write_log(log_, "open link: refused " + url.substr(0, 200));
        return false;
    }
    // argv wants writable characters, so both strings are copied; the copies need to last just
    // until the spawn call returns.
    std::string program = program_;
    std::string link = url;
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value; errno is not used for it.
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        write_log(log_, "open link: can't start " + program_ + ": " + std::strerror(error));
        return false;
    }
    children_.push_back(pid);
    write_log(log_, "open link: " + url);
    return true;
}

void DesktopUrlOpener::wait() { reap(true); }

// With WNOHANG a result of 0 means still running, and that pid is kept. A reaped pid or an error
// such as ECHILD drops it. A blocking wait doesn't return 0, so the list ends empty.
void DesktopUrlOpener::reap(bool block) {
    std::vector<pid_t> running;
    for (pid_t pid : children_) {
        int status = 0;
        pid_t r;
        do {
            r = waitpid(pid, &status, block ? 0 : WNOHANG);
        } while (r < 0 && errno == EINTR);
        if (r == 0) running.push_back(pid);
    }
    children_.swap(running);
}

}  // namespace wy::services
