/*
 * Turns one parsed HTTP request into a status, content type and body, reading files from a root
 * folder and appending posted data to a record file. The dispatcher splits off the query, picks a
 * route by method and path, and passes the remainder to a helper. File routes go through one path
 * check that decodes, vets and resolves the name before anything is opened. The object keeps just
 * two paths and no state between requests, so calls need no particular order.
 */
#include "tools/services/service_routes.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

namespace wy::services_tool {
namespace fs = std::filesystem;
namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> percent_decode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both hex digits must be present: "%41" gives 'A', while a text ending in "%4" is
        // refused.
        if (i + 2 >= text.size()) return std::nullopt;
        int hi = hex_value(text[i + 1]), lo = hex_value(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

bool plain_segment(const std::string& s) {
    // The leading dot rule covers ".", ".." and hidden names at once; an empty segment comes from
    // a leading or doubled slash.
    if (s.empty() || s.front() == '.') return false;
    for (unsigned char c : s) {
        if (c < ' ' || c == '\\' || c == 0x7f) return false;
    }
    return true;
}

std::string content_type_of(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    if (ext == ".json") return "application/json";
    if (ext == ".png") return "image/png";
    if (ext == ".zip") return "application/zip";
    return "application/octet-stream";
}

HttpAnswer not_found() { return {404, "text/plain", "not found\n"}; }

}  // namespace

std::optional<std::string> resolve_under(const std::string& root, const std::string& relative) {
    // Decoding comes before splitting, so "%2e%2e" and "%2F" are judged as the ".." and '/' they
    // become.
    auto decoded = percent_decode(relative);
    if (!decoded || decoded->empty()) return std::nullopt;
    fs::path path = root;
    std::stringstream parts(*decoded);
    std::string segment;
    while (std::getline(parts, segment, '/')) {
        if (!plain_segment(segment)) return std::nullopt;
        path /= segment;
    }
    // getline yields no empty last segment for "a/", so the trailing slash needs its own test.
    if (decoded->back() == '/') return std::nullopt;
    // Links may not lead out of the folder either.
    std::error_code ec;
    fs::path real_root = fs::canonical(root, ec);
    if (ec) return std::nullopt;
    fs::path real = fs::canonical(path, ec);
    if (ec || !fs::is_regular_file(real, ec)) return std::nullopt;
    // The closing slash keeps a sibling out: with root /srv/data, /srv/data2/x must not match.
    std::string prefix = real_root.string() + "/";
    if (real.string().compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    return real.string();
}

ServiceRoutes::ServiceRoutes(std::string root, std::string analytics_record)
    : root_(std::move(root)), analytics_record_(std::move(analytics_record)) {}

HttpAnswer ServiceRoutes::file(const std::string& relative, const std::string& content_type) const {
    auto path = resolve_under(root_, relative);
    if (!path) return not_found();
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    // Tests the input, not body: inserting an empty file sets failbit on body, yet it should still
    // be served with 200.
    if (!in) return not_found();
    return {200, content_type.empty() ? content_type_of(*path) : content_type, body.str()};
}

HttpAnswer ServiceRoutes::promo(const std::string& query) const {
    std::string name;
    std::stringstream pairs(query);
    std::string pair;
    while (std::getline(pairs, pair, '&')) {
        // With repeated name parameters the last one wins; a malformed escape leaves the name
        // empty.
        if (pair.rfind("name=", 0) == 0) name = percent_decode(pair.substr(5)).value_or("");
    }
    bool plain = !name.empty() && name.size() <= 200;
    for (unsigned char c : name) {
        // '%' and '/' are excluded, so the second decoding inside file() changes nothing and the
        // name stays one segment.
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') plain = false;
    }
    if (plain) {
        HttpAnswer a = file("promo/" + name + ".json", "application/json");
        if (a.status == 200) return a;
    }
    // A missing list is still a 200; clients must look for "err" in the body.
    nlohmann::json err = {{"err", "no promotion list for this name"}};
    return {200, "application/json", err.dump()};
}

HttpAnswer ServiceRoutes::record(const std::string& body) const {
    std::ofstream out(analytics_record_, std::ios::binary | std::ios::app);
    out << body;
    // Ends each non-empty body with a newline so that the next append starts on its own line.
    if (!body.empty() && body.back() != '\n') out << '\n';
    // A failed open or write also surfaces here, since the stream keeps its error state.
    if (!out.flush()) return {500, "text/plain", "can't record\n"};
    return {200, "text/plain", "ok\n"};
}

HttpAnswer ServiceRoutes::status(const std::string& code) const {
    int n = 0;
    auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), n);
    // Three characters that all parse are required: "503" answers 503, but "0503", "50x" and "200"
    // get 404.
    if (code.size() != 3 || ec != std::errc() || end != code.data() + code.size() || n < 400 ||
        n > 599)
        return not_found();
    return {n, "text/plain", "status " + code + "\n"};
}

HttpAnswer ServiceRoutes::answer(const std::string& method, const std::string& target,
                                 const std::string& body) const {
    auto q = target.find('?');
    std::string path = target.substr(0, q);
    std::string query = q == std::string::npos ? "" : target.substr(q + 1);
    if (method == "POST") return path == "/analytics" ? record(body) : not_found();
    if (method != "GET") return {405, "text/plain", "only GET and POST\n"};
    if (path == "/remote_config.json") return file("remote_config.json", "application/json");
    if (path == "/get_promo.php") return promo(query);
    if (path.rfind("/status/", 0) == 0) return status(path.substr(8));
    // The folder name stays in the relative path: "/icons/a.png" becomes "icons/a.png" under the
    // root.
    for (const char* dir : {"/icons/", "/ads/", "/packs/"}) {
        std::string prefix = dir;
        if (path.rfind(prefix, 0) == 0)
            return file(prefix.substr(1) + path.substr(prefix.size()), "");
    }
    return not_found();
}

}  // namespace wy::services_tool
