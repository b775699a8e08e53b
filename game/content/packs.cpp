/*
 * Translates between houses, transports and asset packs by looking through the content tables. A
 * house or transport without a row falls back to the built-in pack name, while the reverse lookup
 * reports a miss as -1.
 */
#include "game/content/packs.h"

#include "game/content/content_tables.h"

namespace wy::game {
namespace {

constexpr std::string_view built_in = "default";

// The first row for the house wins; the pointer refers into the shared tables, so callers copy the
// text out.
const HousePack* house_pack(int house) {
    for (const HousePack& p : content_tables().house_packs) {
        if (p.house == house) return &p;
    }
    return nullptr;
}

}  // namespace

std::string get_pack_name(int house) {
    const HousePack* pack = house_pack(house);
    return std::string(pack ? pack->pack_id : built_in);
}

std::string get_pack_name_mod(int house) {
    const HousePack* pack = house_pack(house);
    return std::string(pack ? pack->pack_name : built_in);
}

std::string get_tran_pack_name(std::string_view transport) {
    const TransportRow* row = content_tables().transport(transport);
    return std::string(row ? row->pack : built_in);
}

// Compares the pack id alone; if two houses shared one, the earlier row's house would be returned.
int get_pack_index(std::string_view pack_id) {
    for (const HousePack& p : content_tables().house_packs) {
        if (p.pack_id == pack_id) return p.house;
    }
    return -1;
}

}  // namespace wy::game
