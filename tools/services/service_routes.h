#pragma once
// What the local services tool answers, from a folder:
//   GET  /remote_config.json          <root>/remote_config.json
//   GET  /get_promo.php?name=<pkg>    <root>/promo/<pkg>.json, or {"err": ...} when there is none
//   GET  /icons/<file>                <root>/icons/<file>       (cross-promotion icons)
//   GET  /ads/<file>                  <root>/ads/<file>         (ad creatives)
//   GET  /packs/<path>                <root>/packs/<path>       (asset packs)
//   GET  /status/<code>               a failure with that status (400-599), for clients' error
//                                     paths
//   POST /analytics                   the body is appended to the analytics record file
// Files are served only from inside the folder: no "..", no hidden names, no links out.
#include <optional>
#include <string>

namespace wy::services_tool {

struct HttpAnswer {
    int status = 200;
    std::string content_type = "application/octet-stream";
    std::string body;
};

// The file under root that a relative, %-encoded path names; nullopt when the path is unsafe
// or names no regular file inside root.
std::optional<std::string> resolve_under(const std::string& root, const std::string& relative);

class ServiceRoutes {
public:
    ServiceRoutes(std::string root, std::string analytics_record);
    HttpAnswer answer(const std::string& method, const std::string& target,
                      const std::string& body) const;

private:
    HttpAnswer file(const std::string& relative, const std::string& content_type) const;
    HttpAnswer promo(const std::string& query) const;
    HttpAnswer record(const std::string& body) const;
    HttpAnswer status(const std::string& code) const;

    std::string root_;
    std::string analytics_record_;
};

}  // namespace wy::services_tool
