/*
 * Decides by form alone whether a link may be opened, and records each request under the outcome.
 */
#include "engine/services/url_opener.h"

#include <algorithm>
#include <cctype>

namespace wy {

bool is_openable_link(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || url.empty() || url.front() == '-') return false;
    // Read as unsigned, so UTF-8 bytes from 0x80 up pass; as negative chars they would count as
    // below ' '.
    for (unsigned char c : url) {
        if (c <= ' ' || c == 0x7f) return false;
    }
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.substr(0, 2) == "//";
    return (scheme == "mailto" || scheme == store_scheme) && !rest.empty();
}

bool RecordingUrlOpener::open(const std::string& url) {
    if (!is_openable_link(url)) {
        refused.push_back(url);
        return false;
    }
    opened.push_back(url);
    return true;
}

}  // namespace wy
