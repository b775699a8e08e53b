/*
 * Sorts the packs by presence and then moves one leading pack to the front, so the lead comes
 * first even when its pack is absent.
 */
#include "game/languages/screen/flag_order.h"

#include <algorithm>

#include "game/core/state/language_codes.h"

namespace wy::game {

FlagOrder order_flags(const std::vector<std::string>& packs,
                      const std::function<bool(const std::string&)>& present,
                      const std::string& current, const std::string& device_language) {
    FlagOrder order;
    // Two passes keep the list order within each group. `present` is asked twice per pack and must
    // answer the same both times.
    for (bool want : {true, false}) {
        for (const std::string& p : packs) {
            if (present(p) == want) order.packs.push_back(p);
        }
    }
    const bool none_chosen = current == no_language;
    const std::string lead = std::string(voice_prefix) + (none_chosen ? device_language : current);
    auto it = std::find(order.packs.begin(), order.packs.end(), lead);
    if (it != order.packs.end()) {
        // Only the lead moves: en, de, fr with fr leading becomes fr, en, de.
        std::rotate(order.packs.begin(), it, it + 1);
        order.highlight_first = none_chosen;
    }
    return order;
}

}  // namespace wy::game
