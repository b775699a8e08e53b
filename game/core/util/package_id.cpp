/*
 * Matches the whole id, at most 255 bytes long, against a regex built on the first call.
 */
#include "game/core/util/package_id.h"

#include <regex>

namespace wy::game {

bool is_package_id(const std::string& id) {
    static const std::regex shape("[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+");
    return id.size() <= 255 && std::regex_match(id, shape);
}

}  // namespace wy::game
