#pragma once
// The remote configuration keys of both package controllers: their defaults and the range of
// values each accepts. A value read from the service that is not a whole number in its key's
// range counts as the key's default.
#include <span>
#include <string>
#include <string_view>

namespace wy::game {

struct RemoteKey {
    const char* key;
    int def;
    int min = 0;
    int max = 1;
};

// obj_QIB_andr, in the order of its defaults text.
std::span<const RemoteKey> andr_remote_keys();
// obj_QIB, the other platform's controller.
std::span<const RemoteKey> other_remote_keys();
// What obj_QIB hands over again when a fetch failed.
std::span<const RemoteKey> other_retry_keys();

// "key;default;key;default..." in the table's order.
std::string remote_defaults_text(std::span<const RemoteKey> keys);

// The service's value of the key, checked against its range; the default when it is out of
// range or no whole number. A key missing from the table reads as 0.
int remote_value(std::span<const RemoteKey> keys, std::string_view key);
// The same check on a raw value.
int checked_remote_value(const RemoteKey& key, double value);

}  // namespace wy::game
