/*
 * Resolves a transport to its repair name, then a repair name to the spot offsets of one picture
 * kind. The two steps are separate lookups: the offset getters expect the result of the first, not
 * the transport.
 */
#include "game/content/repair_overlays.h"

namespace wy::game {
namespace {

// The member pointer selects which offset set of the row is read, so the three getters share one
// lookup and one fallback.
SpotOffsets offsets(std::string_view repair_name, SpotOffsets RepairOffsets::*kind) {
    const RepairOffsets* row = content_tables().repair(repair_name);
    return row ? row->*kind : SpotOffsets{};
}

}  // namespace

std::string get_repair_name(std::string_view transport) {
    const ContentTables& t = content_tables();
    if (const TransportRow* row = t.transport(transport)) return row->repair;
    // A numbered alias has no row of its own and serves as its own repair name.
    return t.is_numbered_alias(transport) ? std::string(transport) : std::string();
}

SpotOffsets get_tran_damaged(std::string_view repair_name) {
    return offsets(repair_name, &RepairOffsets::rust);
}

SpotOffsets get_tran_stripped(std::string_view repair_name) {
    return offsets(repair_name, &RepairOffsets::ground);
}

SpotOffsets get_tran_painted(std::string_view repair_name) {
    return offsets(repair_name, &RepairOffsets::paint);
}

}  // namespace wy::game
