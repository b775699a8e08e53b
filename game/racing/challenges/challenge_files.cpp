#include "game/racing/challenges/challenge_files.h"

namespace wy::game {
namespace {

constexpr const char* halloween = "g6_racing/season/halloween/";
constexpr const char* diwali = "g6_racing/season/india/";

// A seasonal row: its button pictures and, unless `buttons_only`, the decorations they choose.
void add_row(std::vector<std::string>& f, const std::string& dir, const std::string& word,
             int styles, bool buttons_only = false) {
    for (int n = 1; n <= styles; ++n) {
        std::string s = std::to_string(n);
        f.push_back(dir + "slot_" + word + "_" + s + ".png");
        if (!buttons_only) f.push_back(dir + word + "_" + s + ".png");
    }
}

}  // namespace

std::vector<std::string> challenge_files() {
    std::vector<std::string> f = {
        "g6_racing/hand.png",
        "g6_racing/pit_stop/bg_1_0.png",
        "g6_racing/lever/lever_arm.json",
        "g6_racing/lever/logs/lever_logs.json",
        "g6_racing/lever/lamp/lever_lamp.json",
        "g6_racing/lever/bridge/lever_bridge.json",
        "g6_racing/lever/bridge/lever_bridge2.json",
        "g6_racing/season/india/lever_garland_with_bulbs/lever_garland_with_bulbs.json",
        "g6_racing/season/halloween/lever_ghost/lever_ghost.json",
        "g6_racing/season/india/lever_flower/lever_flower.json",
        "g6_racing/choose/slot.png",
        "g6_racing/choose/choose_traffic_light/choose_traffic_light.json",
        "g6_racing/choose/choose_puddle/puddle.json",
        "g6_racing/choose/choose_hatch/choose_hatch.json",
        "g6_racing/choose/choose_branch/choose_branch.json",
        "g6_racing/choose/choose_stone/choose_stone.json",
        "g6_racing/choose/choose_sand/choose_sand.json",
        "g6_racing/choose/choose_animal/choose_animals.json",
    };
    for (const char* c :
         {"choose_branch", "choose_stone", "choose_sand", "choose_puddle", "choose_animal"}) {
        for (const char* w : {"correct", "wrong"})
            f.push_back(std::string("g6_racing/choose/") + c + "/spr_" + w + "_btn.png");
    }
    for (const char* l : {"green", "yellow", "red"})
        f.push_back(std::string("g6_racing/choose/choose_traffic_light/spr_") + l +
                    "_light_btn.png");
    for (const char* form : {"round", "hexagon", "octagon", "pentagon", "square", "triangle"})
        f.push_back(std::string("g6_racing/choose/choose_hatch/") + form + "_3.png");

    std::string h = halloween;
    for (int n = 1; n <= 4; ++n) f.push_back(h + "choose_flags/flag_" + std::to_string(n) + ".png");
    add_row(f, h + "choose_garland/", "garland", 4);
    add_row(f, h + "choose_garland_with_bulbs/", "garland_with_bulbs", 4);
    add_row(f, h + "choose_paper_garland/", "paper_garland", 5);
    add_row(f, h + "choose_silhouette/", "silhouette", 4, true);
    for (int n = 1; n <= 4; ++n) {
        for (int a = 1; a <= 3; ++a) {
            for (int b = 1; b <= 4; ++b) {
                f.push_back(h + "choose_silhouette/silhouette_" + std::to_string(n) + "_" +
                            std::to_string(a) + "_" + std::to_string(b) + ".png");
            }
        }
    }
    std::string d = diwali;
    add_row(f, d + "choose_flags/", "flag", 3);
    add_row(f, d + "choose_flashlight/", "flashlight_1", 3);
    add_row(f, d + "choose_flashlight/", "flashlight_2", 3);
    add_row(f, d + "choose_flashlight/", "flashlight_3", 5);
    add_row(f, d + "choose_garland/", "garland", 4);
    add_row(f, d + "choose_ridgepole/", "ridgepole", 3);
    return f;
}

}  // namespace wy::game
