/*
 * Chooses a transport's voice clip, engine sound, tank position and parade drive sound. The first
 * three come from its row in the content tables, while the drive sound depends on the animation
 * name alone. Playback goes through the callback given by the caller.
 */
#include "game/content/transport_sounds.h"

namespace wy::game {

std::string get_tran_name_snd(std::string_view transport) {
    const ContentTables& t = content_tables();
    if (const TransportRow* row = t.transport(transport)) return row->voice;
    // A numbered alias has no row and names its own clip.
    return std::string(t.is_numbered_alias(transport) ? transport : "g1_logger");
}

int engine_start_snd(std::string_view transport, bool sound_on, const PlaySound& play_sound) {
    // Both checks come before the callback, so it is not invoked for a muted game or an unknown
    // transport.
    if (!sound_on) return -1;
    const TransportRow* row = content_tables().transport(transport);
    if (!row) return -1;
    return play_sound(row->engine_sound, false, engine_sound_priority);
}

TankPos get_tank_pos(std::string_view transport) {
    const TransportRow* row = content_tables().transport(transport);
    return row ? row->tank : TankPos{};
}

}  // namespace wy::game

namespace wy::game {

// Names must match in full, including case and punctuation: "g88" is heavy, but a longer name
// starting with "g88" gets the light sound.
int get_parade_tran_snd(std::string_view animation) {
    static constexpr std::string_view heavy[] = {"g2-hydro-hammer",
                                                 "g3-bulldozer",
                                                 "g6-trimming-machine",
                                                 "g7-auger",
                                                 "g8-soger",
                                                 "Pzl_gml55_paver",
                                                 "spr_a_destroyer",
                                                 "spr_a_pipelayer",
                                                 "g66_crushing_roller",
                                                 "PZL_gml56_",
                                                 "g88",
                                                 "g99"};
    for (std::string_view h : heavy) {
        if (h == animation) return drive_sound_heavy;
    }
    return drive_sound_light;
}

}  // namespace wy::game
