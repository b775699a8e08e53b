#pragma once
// Opens links with the desktop's URL opener (xdg-open). The opener is started directly, never
// through a shell, with the link as its one argument, and only for the allowed schemes
// (engine/services/url_opener.h). The game does not wait for it; finished openers are reaped
// at the next open and when this object goes.
#include <sys/types.h>
#include <string>
#include <vector>

#include "engine/services/url_opener.h"
#include "platform/services/log_line.h"

namespace wy::services {

class DesktopUrlOpener : public UrlOpener {
public:
    // program: looked up in PATH unless it holds a '/'.
    explicit DesktopUrlOpener(std::string program = "xdg-open", LogLine log = {});
    ~DesktopUrlOpener() override;
    DesktopUrlOpener(const DesktopUrlOpener&) = delete;
    DesktopUrlOpener& operator=(const DesktopUrlOpener&) = delete;

    bool open(const std::string& url) override;
    // Waits for every opener started so far to end.
    void wait();

private:
    void reap(bool block);

    std::string program_;
    LogLine log_;
    std::vector<pid_t> children_;
};

}  // namespace wy::services
