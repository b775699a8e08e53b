#pragma once
// Installed apps from a configured list of store package ids. Launching a listed app writes a
// log line (a desktop has no such app to start); launching any other opens its store page.
#include <set>
#include <string>

#include "engine/services/installed_apps.h"
#include "engine/services/url_opener.h"
#include "platform/services/log_line.h"

namespace wy::services {

struct ListedAppsOptions {
    std::set<std::string> installed;
    std::string store_page = std::string(store_scheme) + ":details?id=";  // + the package id
    LogLine log;
};

// Letters, digits, '.', '_' and '-', 1 to 200 characters.
bool is_package_id(const std::string& id);

class ListedApps : public InstalledApps {
public:
    ListedApps(UrlOpener& opener, ListedAppsOptions options);
    bool is_installed(const std::string& package_id) const override;
    bool launch(const std::string& package_id) override;

private:
    UrlOpener& opener_;
    ListedAppsOptions options_;
};

}  // namespace wy::services
