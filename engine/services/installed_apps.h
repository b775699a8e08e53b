#pragma once
// Other apps on the device, by store package id: whether one is installed, and launching it
// (which starts an installed app and opens the store page of one that is not).
#include <string>

namespace wy {

class InstalledApps {
public:
    virtual ~InstalledApps() = default;
    virtual bool is_installed(const std::string& package_id) const = 0;
    // False when neither the app nor its store page could be opened.
    virtual bool launch(const std::string& package_id) = 0;
};

// No other apps, and nothing can be opened.
class NullInstalledApps : public InstalledApps {
public:
    bool is_installed(const std::string&) const override { return false; }
    bool launch(const std::string&) override { return false; }
};

}  // namespace wy
