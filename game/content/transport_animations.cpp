/*
 * Picks file base names for a transport, with different fallbacks: an unknown name is its own
 * animation name, but gets the default collection picture unless it is a numbered alias.
 */
#include "game/content/transport_animations.h"

#include "game/content/content_tables.h"

namespace wy::game {
namespace {

constexpr std::string_view default_picture = "g1_logger";

}  // namespace

std::string get_tran_animation(std::string_view transport) {
    const TransportRow* row = content_tables().transport(transport);
    return row ? row->animation : std::string(transport);
}

std::string get_tran_name_spr(std::string_view transport) {
    const ContentTables& t = content_tables();
    if (const TransportRow* row = t.transport(transport)) {
        // A row may exist without a picture of its own; it then shares the default one.
        return row->collection.value_or(std::string(default_picture));
    }
    return std::string(t.is_numbered_alias(transport) ? transport : default_picture);
}

}  // namespace wy::game
