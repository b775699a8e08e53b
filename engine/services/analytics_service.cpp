/*
 * Turns a report into one line of JSON, whatever text it is given.
 */
#include "engine/services/analytics_service.h"

#include <nlohmann/json.hpp>

namespace wy {

std::string analytics_line(const std::string& name, const std::string& params) {
    nlohmann::json value;  // null for a report by name only
    if (!params.empty()) {
        // Parsing without exceptions: a text such as "abc" comes back discarded and is kept as a
        // string.
        value = nlohmann::json::parse(params, nullptr, false);
        if (value.is_discarded()) value = params;
    }
    nlohmann::json line = {{"event", name}, {"params", value}};
    // Invalid UTF-8 is replaced here, where dump would otherwise throw.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace wy
