/*
 * Decides which parts of a promotion answer may be kept and which links may be followed. host_of
 * does the address parsing for both is_icon_address and is_store_link. checked_promo_answer builds
 * a fresh object from accepted values instead of editing the one it was given, so unknown keys
 * never reach the result.
 */
#include "game/services/promo/promo_answer.h"

#include <algorithm>
#include <cctype>

#include "game/core/util/dlog.h"
#include "game/core/util/numbers.h"

namespace wy::game {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Refuses spaces, control characters and backslashes, which URL readers may drop or treat as
// slashes and so see another host. The unsigned parameter keeps bytes above 0x7f from comparing as
// negative and being refused.
bool plain_text(std::string_view s) {
    return std::none_of(s.begin(), s.end(),
                        [](unsigned char c) { return c <= ' ' || c == 0x7f || c == '\\'; });
}

// The host of "scheme://host[:port][/...]" when the scheme is one of `schemes`.
std::optional<std::string> host_of(std::string_view url,
                                   std::initializer_list<const char*> schemes) {
    if (url.size() > 2048 || !plain_text(url)) return std::nullopt;
    const auto sep = url.find("://");
    if (sep == std::string_view::npos) return std::nullopt;
    const std::string scheme = lower(url.substr(0, sep));
    if (std::none_of(schemes.begin(), schemes.end(), [&](const char* s) { return scheme == s; }))
        return std::nullopt;
    std::string_view rest = url.substr(sep + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // With user info the text before the first colon need not be the host: in `a:b@c` it would be
    // `a`, while the host is `c`.
    if (authority.find('@') != std::string_view::npos) return std::nullopt;
    std::string_view host = authority.substr(0, authority.find(':'));
    if (host.empty()) return std::nullopt;
    return lower(host);
}

}  // namespace

const PromoSettings& promo_settings() {
    static const PromoSettings settings{
        .package_id = "com.pexmoor.workyard",
        .store_hosts = {"store.pexmoor.example"},
    };
    return settings;
}

bool is_icon_address(std::string_view url) { return host_of(url, {"http", "https"}).has_value(); }

bool is_store_link(std::string_view url, const std::vector<std::string>& store_hosts) {
    auto host = host_of(url, {"https"});
    // The match is exact, so a subdomain needs its own entry, and entries must be lower case
    // because host_of returns lower case.
    return host && std::find(store_hosts.begin(), store_hosts.end(), *host) != store_hosts.end();
}

std::optional<nlohmann::json> checked_promo_answer(const nlohmann::json& answer,
                                                   const PromoSettings& settings,
                                                   std::string& why) {
    if (!answer.is_object()) {
        why = "not an object";
        return std::nullopt;
    }
    nlohmann::json out = nlohmann::json::object();
    const auto number = [&](const char* key) {
        return answer.contains(key) ? f_real(answer[key]) : 0.0;
    };
    // A missing number counts as 0, so sec becomes 0 and pause rises to min_pause; with the
    // default bounds a pause of 5000 falls to 600.
    out["sec"] = std::clamp(number("sec"), 0.0, settings.max_sec);
    out["pause"] = std::clamp(number("pause"), settings.min_pause, settings.max_pause);
    if (!answer.contains("ads")) return out;
    const nlohmann::json& ads = answer["ads"];
    if (!ads.is_array()) {
        why = "\"ads\" is not a list";
        return std::nullopt;
    }
    nlohmann::json kept = nlohmann::json::array();
    for (const nlohmann::json& e : ads) {
        // One malformed entry rejects the whole answer, while a refused address below drops just
        // that entry.
        if (!e.is_object() || !e.contains("img") || !e.contains("link") || !e["img"].is_string() ||
            !e["link"].is_string()) {
            why = "an entry is not an object with \"img\" and \"link\" texts";
            return std::nullopt;
        }
        const std::string img = e["img"], link = e["link"];
        if (!is_icon_address(img) || !is_store_link(link, settings.store_hosts)) {
            dlog("Zoppa: skipped an entry: " + img.substr(0, 200) + " " + link.substr(0, 200));
            continue;
        }
        // The loop goes on past the cap so that later entries are still checked for shape; with
        // the default cap, 25 good ones leave 20.
        if (kept.size() < settings.max_entries) kept.push_back({{"img", img}, {"link", link}});
    }
    out["ads"] = std::move(kept);
    return out;
}

std::string extract_bundle(const std::string& link) {
    const auto at = link.find("=com");
    // `id=com.a.b&x=1` gives `com.a.b`. Without `=com` the cut at `&` below applies to the whole
    // link.
    const std::string rest = at == std::string::npos ? link : link.substr(at + 1);
    dlog("CUTTING ZOPPA BUNDLE " + rest);
    const auto amp = rest.find('&');
    if (amp == std::string::npos) return rest;
    const std::string result = rest.substr(0, amp);
    dlog("CURRENT FINAL BUNDLE =" + result);
    return result;
}

}  // namespace wy::game
