/*
 * Holds the key tables of the two package controllers, writes a table out as defaults text and
 * reads single values back. A read finds the key's row, asks the service and passes the number
 * through checked_remote_value, so callers get an int within the row's range or the row's default.
 */
#include "game/services/remote_config/remote_keys.h"

#include <array>
#include <cmath>

#include "engine/runtime/runtime.h"

namespace wy::game {
namespace {

// The test type of the collection/banner A/B test: 0 none, 1 collection, 2 banner, higher
// types are kept for later tests.
constexpr int max_ab_test_type = 100;

constexpr std::array<RemoteKey, 15> andr_keys = {{
    {"earth_day_enable", 0},
    {"new_year_enable", 0},
    {"tutorial_enable", 0},
    {"tutorial_skippable", 0},
    {"banner_enable", 0},
    {"banner_in_assemble", 0},
    {"banner_in_fuel", 0},
    {"inter_on_exit_from_wash", 0},
    {"banner_for_new_users", 1},
    {"static_promo_enable", 0},
    {"dlg_on_exit_on", 0},
    {"comics_on", 0},
    {"collection_on", 0},
    {"ab_test_collection_banner", 0, 0, max_ab_test_type},
    {"ab_test_menu", 0},
}};

constexpr std::array<RemoteKey, 7> other_keys = {{
    {"tutorial_enable", 0},
    {"tutorial_skippable", 0},
    {"earth_day_enable", 0},
    {"static_promo_enable", 0},
    {"racing_season_on", 0},
    {"racing_regular_on", 0},
    {"collection_on", 0},
}};

// Repeats the first four rows of other_keys; a default changed there has to be changed here too.
constexpr std::array<RemoteKey, 4> retry_keys = {{
    {"tutorial_enable", 0},
    {"tutorial_skippable", 0},
    {"earth_day_enable", 0},
    {"static_promo_enable", 0},
}};

}  // namespace

std::span<const RemoteKey> andr_remote_keys() { return andr_keys; }
std::span<const RemoteKey> other_remote_keys() { return other_keys; }
std::span<const RemoteKey> other_retry_keys() { return retry_keys; }

std::string remote_defaults_text(std::span<const RemoteKey> keys) {
    std::string text;
    for (const RemoteKey& k : keys) {
        // The separator goes before each pair but the first, so the text has no trailing one: two
        // keys a and b with default 0 give "a;0;b;0".
        if (!text.empty()) text += ';';
        text += std::string(k.key) + ';' + std::to_string(k.def);
    }
    return text;
}

int checked_remote_value(const RemoteKey& key, double value) {
    // The tests come before the cast because converting NaN or a number too large for int is
    // undefined. For a range of 0 to 100 with default 0, 100 stays 100, while 2.5 and 101 both
    // become 0.
    if (!std::isfinite(value) || value != std::floor(value) || value < key.min || value > key.max)
        return key.def;
    return static_cast<int>(value);
}

int remote_value(std::span<const RemoteKey> keys, std::string_view key) {
    for (const RemoteKey& k : keys) {
        if (key == k.key)
            return checked_remote_value(k, rt().services().remote_config().value(k.key));
    }
    return 0;
}

}  // namespace wy::game
