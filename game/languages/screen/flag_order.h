#pragma once
// The order of the language screen's flags.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wy::game {

inline constexpr std::string_view voice_prefix = "voice_";

struct FlagOrder {
    std::vector<std::string> packs;  // voice pack names, first to last
    bool highlight_first = false;    // the device language leads a first choice
};

// Present packs first, then absent ones, each in `packs` order. While no language is chosen
// the device language's pack, when listed, leads and is highlighted; once one is chosen the
// current language's pack leads, when listed.
FlagOrder order_flags(const std::vector<std::string>& packs,
                      const std::function<bool(const std::string&)>& present,
                      const std::string& current, const std::string& device_language);

}  // namespace wy::game
