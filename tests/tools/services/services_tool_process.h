#pragma once
// The wy_services executable, started for one test on a free port over a folder, and stopped
// when the test ends (it also stops by itself after a short lifetime).
#include <sys/types.h>

#include <string>
#include <vector>

namespace wy::testing {

class ServicesToolProcess {
public:
    // Starts the tool; port() is 0 when it did not come up within a few seconds.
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

}  // namespace wy::testing
