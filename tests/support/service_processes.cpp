/*
 * Starts the services tool and the game as child processes and sees that they are ended and
 * reaped. Both classes go through spawn and wait_for: the first gives a pid or -1, the second
 * polls for the exit and kills the process at its limit. A pid may be waited for only once, so
 * GameProcess sets its pid back to -1 after reaping, which makes its later waits and kills do
 * nothing. The tool picks its own port and passes it back through a file.
 */
#include "tests/support/service_processes.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

// POSIX leaves this declaration to the program; passing it on gives the child the test's
// environment.
extern char** environ;

namespace wy::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Starts `program` with these arguments, its output sent to `log` when one is given.
pid_t spawn(const std::string& program, const std::vector<std::string>& args,
            const std::string& log = "") {
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `all`, which must stay alive and unchanged until the
    // spawn. The list has to end with a null pointer.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (!log.empty()) {
        posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0644);
        // File actions run in the order added: output is opened on the log first, then errors are
        // pointed at the same file.
        posix_spawn_file_actions_adddup2(&files, 1, 2);
    }
    pid_t pid = -1;
    // After a failed spawn the pid has no defined value, so it is set back to -1, which callers
    // test for.
    if (posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// Waits for the process to end, at most `limit`; its exit status, or -1 when it had to be
// killed or did not exit normally.
int wait_for(pid_t pid, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // WNOHANG returns 0 at once while the child still runs. An exit with status 3 gives 3; an
        // end by a signal gives -1.
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(10ms);
    }
    kill(pid, SIGKILL);
    // Killing is not enough: this wait collects the child, which would otherwise stay as a zombie.
    waitpid(pid, nullptr, 0);
    return -1;
}

}  // namespace

ServicesToolProcess::ServicesToolProcess(const std::string& root, std::vector<std::string> extra) {
    std::string port_file = root + "/.port";
    // A file left by an earlier run would give a port where this tool is not listening.
    fs::remove(port_file);
    // Port 0 lets the system choose a free one, so tests running side by side do not collide.
    std::vector<std::string> args = {"--root",    root, "--port",      "0",
                                     "--seconds", "30", "--port-file", port_file};
    args.insert(args.end(), extra.begin(), extra.end());
    pid_ = spawn(WY_SERVICES_TOOL, args);
    if (pid_ < 0) return;
    // At most 500 tries 10 ms apart, about 5 seconds. While the file is missing or empty the read
    // fails, port_ stays 0 and the loop goes on.
    for (int i = 0; i < 500 && port_ == 0; ++i) {
        std::ifstream in(port_file);
        if (!(in >> port_)) std::this_thread::sleep_for(10ms);
    }
}

ServicesToolProcess::~ServicesToolProcess() {
    if (pid_ < 0) return;
    // A polite stop first; wait_for kills the tool if it is still there after 5 seconds.
    kill(pid_, SIGTERM);
    wait_for(pid_, 5s);
}

std::string ServicesToolProcess::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int ServicesToolProcess::run_to_end(const std::vector<std::string>& args) {
    pid_t pid = spawn(WY_SERVICES_TOOL, args);
    return pid < 0 ? -1 : wait_for(pid, 10s);
}

std::string built_assets() {
    // Two levels up from the program: build/bin/game gives build/assets.
    return (fs::path(WY_GAME).parent_path().parent_path() / "assets").string();
}

GameProcess::GameProcess(const GameRunOptions& o) {
    std::vector<std::string> args = {"--headless", "--frames", std::to_string(o.frames),
                                     "--save-dir", o.save_dir, "--seed",
                                     "7",          "--assets", built_assets()};
    // The caller's options come last, after the fixed seed and asset folder.
    args.insert(args.end(), o.extra.begin(), o.extra.end());
    // The path goes through the save folder, so that folder must exist already, or the log cannot
    // be opened and the game does not start.
    std::string log = o.log_file.empty() ? o.save_dir + "/../run.log" : o.log_file;
    pid_ = spawn(WY_GAME, args, log);
}

GameProcess::~GameProcess() { kill_now(); }

int GameProcess::wait(std::chrono::milliseconds limit) {
    if (pid_ <= 0) return -1;
    int status = wait_for(pid_, limit);
    // wait_for has reaped the process on either path and the system may reuse its number, so the
    // destructor must not signal it.
    pid_ = -1;
    return status;
}

void GameProcess::kill_now() {
    if (pid_ <= 0) return;  // never kill(-1, ...): that would reach every process of the user
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace wy::testing
