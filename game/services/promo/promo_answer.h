#pragma once
// The cross-promotion list as the promotion server sends it, checked before anything is kept:
// a wrong shape is a bad answer, entries with an icon address or store link the game would not
// follow are dropped, the list is capped and its numbers are clamped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace wy::game {

struct PromoSettings {
    std::string package_id;                // this game's store package id
    std::vector<std::string> store_hosts;  // the only hosts a store link may lead to
    std::size_t max_entries = 20;
    std::int64_t max_answer_bytes = 256 * 1024;
    std::int64_t max_icon_bytes = 512 * 1024;
    double max_sec = 600;  // longest least stay of a character, seconds
    double min_pause = 1;  // rotation delay bounds, seconds
    double max_pause = 600;
};

const PromoSettings& promo_settings();

// An http or https address with a host.
bool is_icon_address(std::string_view url);
// An https address whose host is one of the store hosts.
bool is_store_link(std::string_view url, const std::vector<std::string>& store_hosts);

// The answer in the form the cache keeps: {"sec": n, "pause": n, "ads": [{"img", "link"}...]}
// ("ads" only when the answer had it). Nullopt, with the reason, for an answer of the wrong
// shape: not an object, "ads" not a list, an entry not an object of two texts.
std::optional<nlohmann::json> checked_promo_answer(const nlohmann::json& answer,
                                                   const PromoSettings& settings, std::string& why);

// The package id inside a store link: the text after the "=" of the first "=com", up to its
// first "&"; the whole link when there is no "=com". Logs what it cut.
std::string extract_bundle(const std::string& link);

}  // namespace wy::game
