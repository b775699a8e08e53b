/*
 * Runs the services tool as a child process for the tests. The constructor spawns it over a folder
 * and polls the port file it writes, url() builds loopback addresses from that port, and the
 * destructor asks the tool to stop and collects it. run_to_end() shares the spawning and waiting
 * helpers but reports the exit status.
 */
#include "tests/tools/services/services_tool_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

extern char** environ;

namespace wy::testing {
namespace {

pid_t spawn_tool(const std::vector<std::string>& args) {
    std::vector<std::string> all = {WY_SERVICES_TOOL};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv holds pointers into the strings of `all`, which must not change from here on.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, WY_SERVICES_TOOL, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// Waits for the process to end, at most `limit`; its exit status, or -1.
int wait_for(pid_t pid, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Time is up: after SIGKILL the blocking waitpid collects the child, so no zombie stays
    // behind.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

}  // namespace

ServicesToolProcess::ServicesToolProcess(const std::string& root, std::vector<std::string> extra) {
    std::string port_file = root + "/.port";
    // A port file left by an earlier run over the same root would be taken for this run's.
    std::filesystem::remove(port_file);
    std::vector<std::string> args = {"--root",    root, "--port",      "0",
                                     "--seconds", "30", "--port-file", port_file};
    args.insert(args.end(), extra.begin(), extra.end());
    pid_ = spawn_tool(args);
    if (pid_ < 0) return;
    // 500 tries with waits of 10 ms give the tool about five seconds.
    for (int i = 0; i < 500 && port_ == 0; ++i) {
        std::ifstream in(port_file);
        if (!(in >> port_)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

ServicesToolProcess::~ServicesToolProcess() {
    // kill() with -1 would signal every process this user may signal.
    if (pid_ < 0) return;
    kill(pid_, SIGTERM);
    wait_for(pid_, std::chrono::seconds(5));
}

std::string ServicesToolProcess::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int ServicesToolProcess::run_to_end(const std::vector<std::string>& args) {
    pid_t pid = spawn_tool(args);
    return pid < 0 ? -1 : wait_for(pid, std::chrono::seconds(10));
}

}  // namespace wy::testing
