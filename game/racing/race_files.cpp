/*
 * Builds one list of picture paths from fixed names, numbered variants and the challenges' own
 * files. The list is made on the first call and shared by later ones.
 */
#include "game/racing/race_files.h"

#include "game/racing/building_row.h"
#include "game/racing/challenges/challenge_files.h"

namespace wy::game {

const std::vector<std::string>& race_files() {
    // The lambda runs once, when the static is first initialised, and callers get a reference to
    // the same vector, which stays valid until the program ends.
    static const std::vector<std::string> files = [] {
        std::vector<std::string> f = {
            // Track panels, the lit road and the pause frames of the three modes.
            "g6_racing/bg_1_0.png", "g6_racing/bg_2_0.png", "g6_racing/bg_3_0.png",
            "g6_racing/bg_4_0.png", "g6_racing/season/halloween/bg_1_0.png",
            "g6_racing/season/india/bg_1_0.png", "g6_racing/season/india/bg_1_1.png",
            "menu/spr_pause_frame_4.png", "menu/spr_pause_frame_5.png",
            "menu/spr_pause_frame_6.png",
            // The end of a seasonal race.
            "g6_racing/btn_pit_stop.png",
            // Scenery of the challenges the controller draws.
            "g6_racing/puzzle/bridge/column_1_0.png", "g6_racing/puzzle/bridge/column_2_0.png",
            "g6_racing/puzzle/bridge/column_2_1.png", "g6_racing/puzzle/bridge/bridge_road_1.png",
            "g6_racing/puzzle/bridge/bridge_road_2.png",
            "g6_racing/puzzle/bridge/blue_bridge_1_front.png",
            "g6_racing/puzzle/bridge/blue_bridge_1_front_slot.png",
            "g6_racing/puzzle/dark_slot.png", "g6_racing/choose/choose_traffic_light/zebra.png",
            "g6_racing/season/india/lever_garland_with_bulbs/garland_off.png",
            "g6_racing/season/india/lever_garland_with_bulbs/garland_on.png",
            "g6_racing/season/india/choose_ridgepole/pillars.png"};
        // The variant counts and the file names come from the house row's own header, so a variant
        // added there is listed here without a change.
        for (int v = 0; v < halloween_variants; ++v) f.push_back(row_house_file("halloween", v));
        for (int v = 0; v < diwali_variants; ++v) f.push_back(row_house_file("india", v));
        // These files are numbered from 1, unlike the variants above: ghost_1.png to ghost_6.png.
        for (int k = 1; k <= 6; ++k) {
            f.push_back("g6_racing/season/halloween/lever_ghost/ghost_" + std::to_string(k) +
                        ".png");
        }
        // The strings are moved into the list instead of being copied.
        for (std::string& c : challenge_files()) f.push_back(std::move(c));
        return f;
    }();
    return files;
}

}  // namespace wy::game
