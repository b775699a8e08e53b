/*
 * Tells supported addresses by their scheme and converts between local paths and file addresses;
 * file_url_path() undoes the escaping of file_url().
 */
#include "platform/net/url.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>

namespace wy::net {
namespace {

bool has_scheme(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size() + 3) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    // An https address fails the test for http here, as "s:/" follows its first four letters.
    return url.substr(scheme.size(), 3) == "://";
}

}  // namespace

bool is_supported_url(std::string_view url) {
    return has_scheme(url, "http") || has_scheme(url, "https") || has_scheme(url, "file");
}

bool is_file_url(std::string_view url) { return has_scheme(url, "file"); }

std::string file_url(const std::string& absolute_path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out = "file://";
    for (unsigned char c : absolute_path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // One byte becomes % and two hex digits, high half first: a space, 0x20, gives %20.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::optional<std::string> file_url_path(const std::string& url) {
    if (!is_file_url(url)) return std::nullopt;
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    // curl allocates the decoded path, so it is copied and then released with curl_free.
    char* path = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_PATH, &path, CURLU_URLDECODE) != CURLUE_OK) {
        return std::nullopt;
    }
    std::string out = path;
    curl_free(path);
    return out;
}

}  // namespace wy::net
