#pragma once
// The services tool and the game as processes, for tests that run them against each other.
// The tool listens on a free loopback port over a folder and stops when the test ends (it also
// stops by itself after a short lifetime); the game runs headless over a save folder to its
// last frame.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace wy::testing {

class ServicesToolProcess {
public:
    // Starts the tool; port() is 0 when it did not come up within a few seconds. Later options
    // in `extra` override the defaults ("--seconds 120").
    explicit ServicesToolProcess(const std::string& root, std::vector<std::string> extra = {});
    ~ServicesToolProcess();
    ServicesToolProcess(const ServicesToolProcess&) = delete;
    ServicesToolProcess& operator=(const ServicesToolProcess&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const;

    // Runs the tool with these arguments to its end; its exit status (-1 if it had to be killed).
    static int run_to_end(const std::vector<std::string>& args);

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// The asset tree the build made beside the game.
std::string built_assets();

struct GameRunOptions {
    std::string save_dir;
    long long frames = 0;
    std::vector<std::string> extra;  // further command-line options ("--remote-config", URL)
    std::string log_file;            // its output, appended; empty: run.log beside the save folder
};

// The game, started headless (seed 7, the built asset tree) over a save folder.
class GameProcess {
public:
    explicit GameProcess(const GameRunOptions& options);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Its exit status once it ended within the limit; -1 when it had to be killed.
    int wait(std::chrono::milliseconds limit);
    void kill_now();

private:
    pid_t pid_ = -1;
};

}  // namespace wy::testing
