/*
 * Maps house and stage to a transport and back, using each house's transport list, where the
 * position is the stage index. The functions for longer names wrap the plain ones: they translate
 * the name through the transport rows and leave the search itself to the short-name version.
 */
#include "game/content/stages.h"

#include <algorithm>

#include "game/content/content_tables.h"

namespace wy::game {

std::optional<std::string> get_stage_tran_name(int house, int stage) {
    const House* h = content_tables().house(house);
    // Stages count from 0, so a house with five transports answers 0 to 4. Checking for a negative
    // stage first keeps it from becoming a huge index.
    if (!h || stage < 0 || stage >= static_cast<int>(h->transports.size())) return std::nullopt;
    return h->transports[stage];
}

std::string get_stage_tran_name_event(int house, int stage) {
    for (const EventTransport& e : content_tables().event_transports) {
        if (e.house == house && e.stage == stage) return e.transport;
    }
    return "0";
}

std::map<std::string, std::string> get_stage_from_tran_name(std::string_view transport) {
    const ContentTables& t = content_tables();
    // Tells whether a house and stage pair is kept out of the reverse lookup; the forward lookup
    // still answers it.
    const auto unlisted = [&](int house, int stage) {
        return std::ranges::any_of(t.reverse_unlisted, [&](const StageRef& r) {
            return r.house == house && r.stage == stage;
        });
    };
    std::map<std::string, std::string> stages;
    for (const House& h : t.houses) {
        for (int stage = 0; stage < static_cast<int>(h.transports.size()); ++stage) {
            // An unlisted stage is passed over without ending the search, so a later listed use in
            // the same house can still be found.
            if (h.transports[stage] == transport && !unlisted(h.house, stage)) {
                stages.emplace(std::to_string(h.house), std::to_string(stage));
                // One entry per house: a transport at stages 2 and 6 of a house is reported as
                // "2".
                break;
            }
        }
    }
    return stages;
}

std::optional<std::string> get_stage_tran_name_new(int house, int stage) {
    std::optional<std::string> name = get_stage_tran_name(house, stage);
    if (!name) return name;
    const TransportRow* row = content_tables().transport(*name);
    // A transport without a row or without a longer name keeps the name found above.
    return row && row->long_name ? row->long_name : name;
}

std::map<std::string, std::string> get_stage_from_tran_name_new(std::string_view transport) {
    const ContentTables& t = content_tables();
    // The longer name is tried first and searched by its row's short name, the one the houses
    // list: "g1_logger" is looked up as "logger".
    if (const TransportRow* row = t.transport_by_long_name(transport)) {
        return get_stage_from_tran_name(row->name);
    }
    const TransportRow* row = t.transport(transport);
    // A short name that has a longer one is not valid in this naming, so "logger" itself finds
    // nothing.
    if (row && row->long_name) return {};
    return get_stage_from_tran_name(transport);
}

}  // namespace wy::game
