// wy_services: the game's online services for a person or a test, on this machine only.
//   wy_services --root DIR [--port N] [--seconds N] [--analytics-out FILE] [--port-file FILE]
//               [--request-log FILE]
// It listens on 127.0.0.1 (any other --bind address is refused) and stops by itself after
// --seconds (default 300, at most 86400).
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/services/loopback_http.h"
#include "tools/services/service_routes.h"

namespace {

using namespace wy::services_tool;

constexpr const char* usage =
    "Usage: wy_services --root DIR [options]\n"
    "  --root DIR            remote_config.json, promo/<package>.json, icons/, ads/, packs/\n"
    "  --port N              the port (default 0: a free one)\n"
    "  --bind ADDR           only 127.0.0.1 is accepted\n"
    "  --seconds N           stop after N seconds (default 300)\n"
    "  --analytics-out FILE  where POSTed analytics go (default ROOT/analytics_received.jsonl)\n"
    "  --port-file FILE      write the port there once listening\n"
    "  --request-log FILE    append \"METHOD TARGET STATUS\" for every request answered\n";

bool number(const std::string& text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// The request target as one log line: control characters become '?'.
std::string one_line(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7f) c = '?';
    }
    return text;
}

int fail(const std::string& why) {
    std::fprintf(stderr, "wy_services: %s\n%s", why.c_str(), usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string root, bind = loopback_address, analytics_out, port_file, request_log;
    long long port = 0, seconds = 300;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (i + 1 >= args.size()) return fail(a + " needs a value");
        const std::string& v = args[++i];
        if (a == "--root") {
            root = v;
        } else if (a == "--bind") {
            bind = v;
        } else if (a == "--analytics-out") {
            analytics_out = v;
        } else if (a == "--port-file") {
            port_file = v;
        } else if (a == "--request-log") {
            request_log = v;
        } else if (a == "--port") {
            if (!number(v, port) || port < 0 || port > 65535) return fail("--port needs 0-65535");
        } else if (a == "--seconds") {
            if (!number(v, seconds) || seconds < 1 || seconds > 86400)
                return fail("--seconds needs 1-86400");
        } else {
            return fail("unknown option: " + a);
        }
    }
    if (root.empty() || !std::filesystem::is_directory(root)) return fail("--root needs a folder");
    if (analytics_out.empty()) analytics_out = root + "/analytics_received.jsonl";

    std::string error;
    auto server = LoopbackHttp::bind(bind, static_cast<int>(port), error);
    if (!server) return fail(error);
    if (!port_file.empty()) {
        // Written whole under another name first, so a reader never sees half a number.
        std::string part = port_file + ".part";
        std::ofstream(part) << server->port() << "\n";
        std::filesystem::rename(part, port_file);
    }
    std::printf("wy_services: serving %s on http://%s:%d for %lld s\n", root.c_str(),
                loopback_address, server->port(), seconds);
    std::fflush(stdout);
    ServiceRoutes routes(root, analytics_out);
    std::ofstream requests;
    if (!request_log.empty()) {
        requests.open(request_log, std::ios::app);
        if (!requests) return fail("can't open the request log " + request_log);
    }
    server->serve_until(
        std::chrono::steady_clock::now() + std::chrono::seconds(seconds),
        [&](const std::string& method, const std::string& target, const std::string& body) {
            HttpAnswer a = routes.answer(method, target, body);
            // Flushed at once, so a reader sees every request answered so far.
            if (requests.is_open())
                requests << one_line(method) << ' ' << one_line(target) << ' ' << a.status
                         << std::endl;
            return a;
        });
    return 0;
}
