/*
 * Answers from a fixed set of package ids, and hands the store address of an unlisted app to the
 * link opener, whose result becomes the launch result.
 */
#include "platform/services/listed_apps.h"

#include <cctype>

namespace wy::services {

// The bytes are unsigned because std::isalnum is undefined for negative values.
bool is_package_id(const std::string& id) {
    if (id.empty() || id.size() > 200) return false;
    for (unsigned char c : id) {
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
    }
    return true;
}

ListedApps::ListedApps(UrlOpener& opener, ListedAppsOptions options)
    : opener_(opener), options_(std::move(options)) {}

bool ListedApps::is_installed(const std::string& package_id) const {
    return options_.installed.count(package_id) > 0;
}

bool ListedApps::launch(const std::string& package_id) {
    // Checked before the id is joined to the store address, so characters such as '&' or '/' can't
    // change what that address means.
    if (!is_package_id(package_id)) {
        write_log(options_.log, "launch app: refused " + package_id.substr(0, 200));
        return false;
    }
    if (is_installed(package_id)) {
        write_log(options_.log, "launch app: " + package_id);
        return true;
    }
    return opener_.open(options_.store_page + package_id);
}

}  // namespace wy::services
