/*
 * Builds the list of resource paths the challenges load, from fixed literals plus loops that
 * expand numbered and worded name patterns. challenge_files() starts with the fixed entries, adds
 * the choose buttons and both seasons' decoration rows, then hands the same vector to the pick and
 * puzzle helpers, which only append. Nothing here looks at the disk or drops duplicates, so each
 * count and spelling has to match the real files and the code that builds the same names when
 * loading, such as the choose family.
 */
#include "game/racing/challenges/challenge_files.h"

#include <tuple>
#include <utility>

namespace wy::game {
namespace {

// Both prefixes end in a slash so a folder or file name can follow directly. They are plain
// character pointers, so one side of each join has to be a std::string first.
constexpr const char* halloween = "g6_racing/season/halloween/";
constexpr const char* diwali = "g6_racing/season/india/";

// A seasonal row: its button pictures and, unless `buttons_only`, the decorations they choose.
void add_row(std::vector<std::string>& f, const std::string& dir, const std::string& word,
             int styles, bool buttons_only = false) {
    // Styles count from 1, as the choose family asks for style + 1. "flag" with 3 styles gives
    // slot_flag_1.png and flag_1.png up to number 3, six paths in all.
    for (int n = 1; n <= styles; ++n) {
        std::string s = std::to_string(n);
        f.push_back(dir + "slot_" + word + "_" + s + ".png");
        if (!buttons_only) f.push_back(dir + word + "_" + s + ".png");
    }
}

// Numbers run from 0 here, unlike the rows above, so a count of 6 ends at fruits_5.png. Each
// picture comes with a shadow: 6 + 4 + 7 + 8 things make 50 paths.
void add_pick_files(std::vector<std::string>& f) {
    const std::string dir = "g6_racing/pick_up/";
    const std::pair<const char*, int> words[] = {
        {"fruits", 6}, {"bricks", 4}, {"instruments", 7}, {"garbage", 8}};
    for (const auto& [word, count] : words) {
        std::string w = word;
        for (int i = 0; i < count; ++i) {
            std::string n = std::to_string(i);
            f.push_back(dir + w + "/" + w + "_" + n + ".png");
            f.push_back(dir + w + "/shadow_" + w + "_" + n + ".png");
        }
    }
    // The containers have counts of their own, unrelated to the number of things, and bricks has
    // one skeleton instead of numbered pictures.
    for (int i = 0; i < 3; ++i) f.push_back(dir + "fruits/basket_" + std::to_string(i) + ".png");
    for (int i = 0; i < 4; ++i)
        f.push_back(dir + "instruments/toolbox_" + std::to_string(i) + ".png");
    for (int i = 0; i < 5; ++i) f.push_back(dir + "garbage/can_" + std::to_string(i) + ".png");
    f.push_back(dir + "bricks/pick_bricks.json");
    // The name serves as both folder and file stem, so pick_lamp with 8 variants ends at
    // pick_lamp/pick_lamp_7.json.
    const std::tuple<const char*, const char*, int> seasonal[] = {
        {halloween, "pick_candies", 5},
        {halloween, "pick_pumpkin", 5},
        {halloween, "pick_dynamite_halloween", 6},
        {diwali, "pick_candle", 6},
        {diwali, "pick_lamp", 8},
        {diwali, "pick_dynamite", 5}};
    for (const auto& [season, name, variants] : seasonal) {
        for (int v = 0; v < variants; ++v)
            f.push_back(std::string(season) + name + "/" + name + "_" + std::to_string(v) +
                        ".json");
    }
}

void add_puzzle_files(std::vector<std::string>& f) {
    for (const char* n : {"back", "korpus", "light", "salon", "shadow", "wheel", "door_1", "door_2",
                          "wheel_slot", "door_1_slot", "door_2_slot"})
        f.push_back(std::string("g6_racing/puzzle/car/") + n + ".png");
    f.push_back("g6_racing/puzzle/car/puzzle_car.json");
    std::string r = std::string(diwali) + "puzzle_rangoli/";
    // Each part ends in an underscore and yields five paths: 1_1_ gives one c_rangoli picture
    // ending in 1_1_0 and a p and a pc picture for both halves, 1_1_1 and 1_1_2.
    for (const char* p : {"1_1_", "1_2_", "2_1_", "2_2_", "3_1_", "3_2_"}) {
        f.push_back(r + "big_spr_c_rangoli_" + p + "0.png");
        for (const char* half : {"1", "2"}) {
            f.push_back(r + "big_spr_p_" + p + half + ".png");
            f.push_back(r + "big_spr_pc_" + p + half + ".png");
        }
    }
    std::string w = std::string(halloween) + "puzzle_witch/";
    f.push_back(w + "puzzle_witch.json");
    for (const char* t : {"1", "2"}) {
        f.push_back(w + "spr_c_witch_" + t + "_0.png");
        for (const char* part : {"_1", "_2"}) {
            // Only the pc picture carries the big_ prefix here, while the rangoli uses it for
            // both, so the two loops cannot share one pattern.
            f.push_back(w + "spr_p_" + t + part + ".png");
            f.push_back(w + "big_spr_pc_" + t + part + ".png");
        }
    }
    for (const char* k : {"1", "2"}) {
        for (const char* layer : {"_0", "_1", "_2"})
            f.push_back(std::string(halloween) + "puzzle_pumpkin/pumpkin_" + k + layer + ".png");
    }
}

}  // namespace

// Returns a new vector on every call; the caller owns it and may change it freely.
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
    // These words must stay equal to hatch_forms in the choose family, which builds the same
    // _3.png names from them.
    for (const char* form : {"round", "hexagon", "octagon", "pentagon", "square", "triangle"})
        f.push_back(std::string("g6_racing/choose/choose_hatch/") + form + "_3.png");

    std::string h = halloween;
    // Flags skip add_row because in this season one picture is both button and decoration, with no
    // slot_ version.
    for (int n = 1; n <= 4; ++n) f.push_back(h + "choose_flags/flag_" + std::to_string(n) + ".png");
    add_row(f, h + "choose_garland/", "garland", 4);
    add_row(f, h + "choose_garland_with_bulbs/", "garland_with_bulbs", 4);
    add_row(f, h + "choose_paper_garland/", "paper_garland", 5);
    // A silhouette has no single decoration picture; the loop below adds 4 x 3 x 4 = 48 numbered
    // ones in its place.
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
    // The three words stand for challenge types 0 to 2, and their counts 3, 3 and 5 must agree
    // with season_row().
    add_row(f, d + "choose_flashlight/", "flashlight_1", 3);
    add_row(f, d + "choose_flashlight/", "flashlight_2", 3);
    add_row(f, d + "choose_flashlight/", "flashlight_3", 5);
    add_row(f, d + "choose_garland/", "garland", 4);
    add_row(f, d + "choose_ridgepole/", "ridgepole", 3);
    add_pick_files(f);
    add_puzzle_files(f);
    return f;
}

}  // namespace wy::game
