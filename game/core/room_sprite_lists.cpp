/*
 * Decides which sprites a room needs and loads them. load_res frees the old set, asks
 * room_sprite_list for the target's entries, and passes each one to load_entry, which finds the
 * file, sets the origin and stores the sprite under its name. The lists are built afresh from the
 * global house, stage, language and event state, so that state must be set before the load. The
 * mini-game rooms other than building take their machine from current_machine, while building
 * reads the rows of its scene.
 */
#include "game/core/room_sprite_lists.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "game/content/build_scenes.h"
#include "game/content/packs.h"
#include "game/content/puzzles.h"
#include "game/content/repair_overlays.h"
#include "game/content/scene_row.h"
#include "game/content/stages.h"
#include "game/content/transport_animations.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"

namespace wy::game {
namespace {

using List = std::vector<SpriteEntry>;

// What the mini-game rooms load for the current stage's machine.
struct Machine {
    std::string t;          // transport
    std::string animation;  // animation base name
    std::string pack;       // its pack
    std::string contour;    // the contour's machine: "excavator" for "g138_excavator"
    std::string repair;     // repair name
};

// A stage without a transport leaves t empty, and the lookups below then run with that empty name.
Machine current_machine() {
    Machine m;
    m.t = get_stage_tran_name(global.cur_house, global.cur_stage).value_or("");
    m.animation = get_tran_animation(m.t);
    m.pack = get_tran_pack_name(m.t);
    m.contour = m.t == "g138_excavator" ? "excavator" : m.t;
    m.repair = get_repair_name(m.t);
    return m;
}

// An origin axis passed as nullopt is centred later by load_entry, so one axis can be fixed and
// the other left to the picture's size.
SpriteEntry at(std::string name, std::string file, std::optional<int> xo, std::optional<int> yo,
               int strip = 1) {
    return {std::move(name), std::move(file), xo, yo, strip};
}

// Marks the file as belonging to a pack, so load_entry looks for it below that pack's path instead
// of among the built-in files.
SpriteEntry in_pack(std::string name, std::string file, const std::string& pack) {
    SpriteEntry e{std::move(name), std::move(file)};
    e.pack = pack;
    return e;
}

SpriteEntry animation_of(const char* name, const Machine& m) {
    return in_pack(name, "transport/animation/" + m.animation + ".json", m.pack);
}

// The machine name is passed apart from m because the file may use the shortened contour name; the
// pack still comes from m.
SpriteEntry contour_of(const char* name, const std::string& machine, const Machine& m) {
    return in_pack(name, "transport/contour/spr_c_" + machine + "_0.png", m.pack);
}

SpriteEntry lang_button() {
    return {"spr_lang_btn", "menu/lang/btn_lang_" + global.current_mod + ".png"};
}

// The lift and its base of the assemble and repair rooms.
void add_lift(List& list, const std::string& base_name, const std::string& lift_name,
              const Machine& m) {
    // This truck gets the wide lift with its own origins. The sprite names stay the same, so the
    // room needs no separate case.
    if (m.t == "g47_moving_truck") {
        list.push_back(at(base_name, "g1_assemble/spr_g1_liftBase_wide_0.png", 332, std::nullopt));
        list.push_back(at(lift_name, "g1_assemble/spr_g1_lift_wide_0.png", 320, 34));
    } else {
        list.push_back({base_name, "g1_assemble/spr_g1_liftBase_0.png"});
        list.push_back(at(lift_name, "g1_assemble/spr_g1_lift_0.png", 275, 30));
    }
}

List menu_map() {
    // Both conditions must hold; event 12 with any other events_numb keeps the ordinary picture.
    bool new_year = global.events_numb == 1 && global.events_name == 12;
    return {lang_button(),
            {"spr_menu_map_back_0", "map_menu/Main_menu_1_0.png"},
            {"spr_menu_map_back_1",
             new_year ? "map_menu/main_menu_1_1_newyear.png" : "map_menu/main_menu_1_1.png"},
            {"spr_menu_map_back_2", "map_menu/Main_menu_1_2.png"},
            {"spr_download", "menu/lang/spr_dl_0.png"},
            {"spr_no_wifi", "menu/lang/spr_nowifi.png"}};
}

List premenu_cards() {
    List list = {lang_button(),
                 {"spr_menu_back", "menu/spr_premenu_back.png"},
                 {"spr_premenu_frame", "menu/spr_premenu_frame.png"},
                 {"spr_coming_full", "menu/spr_coming_full.png"},
                 {"spr_pre_menu_house_soon", "menu/spr_house_soon.png"}};
    // The card of each house the row shows, by house id.
    const auto& order = global.buildings_order;
    // A negative count is raised to 0 before the cast; -1 would otherwise become a huge unsigned
    // number and every card in the order would load.
    const auto shown = static_cast<std::size_t>(std::max(0, global.buildings_cnt));
    // The shorter of the order and the count ends the loop: three ids with a count of 5 give three
    // cards.
    for (std::size_t i = 0; i < order.size() && i < shown; ++i) {
        std::string n = std::to_string(order[i]);
        list.push_back({"spr_pre_menu_house_" + n, "menu/spr_house_" + n + ".png"});
    }
    return list;
}

// The house menu's background and the grass or scenery in front, by house.
List menu_background(int house) {
    // Fills in the front's name, which is why the cases below pass an empty one. Every house ends
    // up with the same two sprite names, whatever its files.
    auto pair = [](const char* back, SpriteEntry front) {
        front.name = "spr_menu_grass";
        return List{{"spr_menu_back", back}, std::move(front)};
    };
    switch (house) {
        case 4:
            return pair("menu/spr_main_menu_small_bridge_back_0.png",
                        at("", "menu/spr_main_menu2_small_bridge_front.png", std::nullopt, 96));
        case 3:
            return pair("menu/spr_main_menu_water_mill_back_0.png",
                        at("", "menu/spr_main_menu2_water_mill_front.png", 332, 200));
        case 5:
            return pair("menu/spr_main_menu_forge_back_0.png",
                        at("", "menu/spr_main_menu2_forge_front.png", 332, 100));
        case 6:
            return pair("menu/Game7_back_0.png", at("", "menu/Game7_over_0.png", 240, 140));
        case 12:
            return pair("menu/Game13_back_0.png", at("", "menu/Game13_over_0.png", 332, 605));
        case 7:
            return pair("menu/Game8_back_0.png", at("", "menu/Game8_over_0.png", 320, 142));
        case 14:
            return pair("menu/Game15_back_0.png", at("", "menu/Game15_over_0.png", 350, 370));
        default:
            // Neither picture has a fixed origin here, so both are centred.
            return pair("menu/spr_menu_background.png", {"", "menu/spr_menu_grass.png"});
    }
}

List house_menu() {
    int house = global.cur_house;
    // Files number houses from one but stages from zero: house 4, stage 0 uses
    // "spr_btnGame5_0.png".
    std::string number = std::to_string(house + 1);
    std::string buttons = "menu/game_buttons/spr_btnGame";
    List list = menu_background(house);
    list.push_back({"spr_btnGameFa", buttons + "Fa.png"});
    // House 1 has its own play picture, number 2; all the others share number 1.
    list.push_back({"spr_btnGamePlay", buttons + (house == 1 ? "2" : "1") + "_play_0.png"});
    list.push_back({"spr_btnGameFrame", buttons + number + "_frame_0.png"});
    list.push_back({"spr_btnGameFrameActive", buttons + number + "_frame_1.png"});
    for (int i = 0; i < get_level_nums(house); ++i) {
        std::string n = std::to_string(i);
        list.push_back({"spr_btnGame_" + n, buttons + number + "_" + n + ".png"});
    }
    return list;
}

List assemble() {
    Machine m = current_machine();
    List list = {{"spr_pause_frame", "menu/spr_pause_frame_0.png"},
                 {"spr_g1_background", "g1_assemble/spr_g1_background_0.png"}};
    add_lift(list, "spr_g1_liftBase", "spr_g1_lift", m);
    list.push_back(animation_of("spr_g1_tran_animation", m));
    list.push_back(contour_of("spr_tran_contour", m.contour, m));
    // value_or returns the rows by value and the loop keeps them alive until it ends. A machine
    // without a puzzle adds no parts.
    for (const PuzzleRow& row : get_puzzle(m.t).value_or(std::vector<PuzzleRow>{})) {
        std::string i = std::to_string(row.part_index);
        // Each part has two pictures, and only the second uses the contour name. Part 3 of
        // "g138_excavator" loads "spr_p_g138_excavator_3_0.png" and "spr_pc_excavator_3_0.png".
        list.push_back(
            in_pack("spr_part_" + i, "transport/parts/spr_p_" + m.t + "_" + i + "_0.png", m.pack));
        list.push_back(in_pack("spr_partc_" + i,
                               "transport/parts/spr_pc_" + m.contour + "_" + i + "_0.png", m.pack));
    }
    return list;
}

List fueling() {
    Machine m = current_machine();
    return {{"spr_pause_frame", "menu/spr_pause_frame_2.png"},
            {"spr_g3_background", "g3_fueling/spr_g3_background_0.png"},
            {"spr_g3_gs_rainbow1", "g3_fueling/spr_g3_gs_rainbow1_0.png"},
            {"spr_g3_gs_rainbow2", "g3_fueling/spr_g3_gs_rainbow2_0.png"},
            {"spr_g3_gsglass", "g3_fueling/spr_g3_gsglass_0.png"},
            at("spr_g3_gsp", "g3_fueling/spr_g3_gsp_0.png", 11, 71),
            at("spr_g3_hand", "g3_fueling/spr_g3_hand_0.png", 21, 100),
            {"spr_g3_pump", "g3_fueling/spr_g3_pump.json"},
            {"spr_g3_station", "g3_fueling/spr_g3_station_0.png"},
            at("spr_g3_gun", "g3_fueling/spr_g3_gun_strip2.png", 164, 14, 2),
            {"spr_g3_hose", "g3_fueling/spr_g3_hose_0.png"},
            animation_of("spr_g3_tran_animation", m),
            contour_of("spr_g3_tran_contour", m.contour, m)};
}

List building() {
    std::vector<std::string> rows = get_build_movie(global.cur_house, global.cur_stage);
    // Without scene rows not even the pause frame is listed.
    if (rows.empty()) return {};
    List list = {{"spr_pause_frame", "menu/spr_pause_frame_3.png"}};
    for (const std::string& row : rows) {
        // The decoded row gives only a sprite key; mov_sprite turns it into a name, file, origin
        // and pack for the current house. Rows that share a sprite each add their own entry.
        MovSprite s = mov_sprite(decode_scene_row(row).s, global.cur_house);
        SpriteEntry e{s.name, s.file};
        // Only the vertical origin comes from the scene data; the horizontal one stays absent and
        // is centred.
        e.yo = s.yo;
        e.pack = s.pack.value_or("default");
        list.push_back(std::move(e));
    }
    return list;
}

List repair() {
    Machine m = current_machine();
    // Pause frame and background are the assemble room's files, the background under this room's
    // own sprite name.
    List list = {{"spr_pause_frame", "menu/spr_pause_frame_0.png"},
                 {"spr_g5_background", "g1_assemble/spr_g1_background_0.png"}};
    add_lift(list, "spr_g5_liftBase", "spr_g5_lift", m);
    list.push_back(animation_of("spr_g5_tran_animation", m));
    list.push_back(contour_of("spr_tran_contour", m.t, m));
    // The repair name is both the folder and the start of each file name.
    std::string dir = "transport/repair/" + m.repair + "/" + m.repair;
    // Five damages with three pictures each make 15 entries. Damage 2 puts "_rzav_02.png" in
    // spr_g5_damage_2_0, "_shliph_02.png" in spr_g5_damage_2_1 and "_fresh_02.png" in
    // spr_g5_damage_2_2. The fixed "0" before the digit gives two-digit numbers only while d stays
    // below 10.
    for (int d = 0; d < 5; ++d) {
        std::string n = "spr_g5_damage_" + std::to_string(d);
        std::string digit = std::to_string(d);
        list.push_back(in_pack(n + "_0", dir + "_rzav_0" + digit + ".png", m.pack));
        list.push_back(in_pack(n + "_1", dir + "_shliph_0" + digit + ".png", m.pack));
        list.push_back(in_pack(n + "_2", dir + "_fresh_0" + digit + ".png", m.pack));
    }
    list.push_back({"spr_g5_s_grinder", "g5_repair/Grinder.json"});
    list.push_back({"spr_g5_s_brush", "g5_repair/Airbrush.json"});
    list.push_back({"spr_win", "menu/win_end/win.json"});
    list.push_back({"spr_win_bg", "menu/win_end/bg.json"});
    return list;
}

// The last argument of a strip must equal the number of frames in its file, as in "strip4" with 4.
// The foam atlas does not show its count of 9 in its name.
List wash() {
    Machine m = current_machine();
    return {{"spr_pause_frame", "menu/spr_pause_frame_1.png"},
            {"spr_g2_background", "g2_wash/spr_g2_background_0.png"},
            at("spr_g2_foamgun", "g2_wash/spr_g2_foamgun_0.png", 122, 147),
            at("spr_g2_watergun", "g2_wash/spr_g2_watergun_strip2.png", 187, 67, 2),
            at("spr_g2_brush", "g2_wash/spr_g2_brush_strip3.png", std::nullopt, std::nullopt, 3),
            at("spr_g2_dirt", "g2_wash/spr_g2_dirt_strip4.png", std::nullopt, std::nullopt, 4),
            at("spr_g2_dirtw", "g2_wash/spr_g2_dirtw_strip4.png", std::nullopt, std::nullopt, 4),
            {"spr_g2_streama", "g2_wash/spr_g2_streama.json"},
            {"spr_g2_soapsuds", "g2_wash/spr_g2_soapsuds.png"},
            {"spr_g2_water_col", "g2_wash/car-wash_1.json"},
            {"spr_g2_foam_texture", "g2_wash/foam_texture.png"},
            {"spr_win", "menu/win_end/win.json"},
            {"spr_win_bg", "menu/win_end/bg.json"},
            at("spr_g2_foam", "g2_wash/foam_atlas.png", std::nullopt, std::nullopt, 9),
            animation_of("spr_g2_tran_animation", m),
            contour_of("spr_g2_tran_contour", m.contour, m)};
}

List parental() {
    return {{"spr_parentalBack", "parental/spr_parentalBack.png"},
            at("spr_btnMusic", "parental/spr_btnMusic_strip2.png", std::nullopt, std::nullopt, 2),
            at("spr_btnSound", "parental/spr_btnSound_strip2.png", std::nullopt, std::nullopt, 2)};
}

void load_entry(const SpriteEntry& e) {
    // "default" is a marker for built-in files and is never looked up as a pack.
    SpriteFile file = e.pack == "default" ? builtin_sprite_file(e.file)
                                          : pack_sprite_file(assets_packs_get_path(e.pack), e.file);
    SpriteId s = load_with_retries(file, e.strip, list_retry);
    Renderer& r = rt().renderer();
    // A missing sprite or a placeholder is left alone, since these origins are measured on the
    // real picture.
    if (r.sprite_exists(s) && !is_placeholder(s)) {
        // Listed origins are in sd pixels and double in hd, so 332 becomes 664. The centre needs
        // no scaling because it is taken from the size of the sprite actually loaded.
        int scale = global.hd_mode ? 2 : 1;
        int x = e.xo ? *e.xo * scale : r.sprite_get_width(s) / 2;
        int y = e.yo ? *e.yo * scale : r.sprite_get_height(s) / 2;
        r.sprite_set_offset(s, x, y);
    }
    // Stored whether or not the load succeeded, so after a failure the name refers to the result
    // of this attempt.
    keep_sprite(e.name, s);
}

}  // namespace

std::vector<SpriteEntry> room_sprite_list(int room) {
    switch (room) {
        case rm_menu_map:
            return menu_map();
        case rm_premenu_cards:
            return premenu_cards();
        case rm_langsel:
            return {{"spr_menu_back", "menu/spr_menu_background.png"}};
        case rm_menu:
            return house_menu();
        case rm_g1_assemble:
            return assemble();
        case rm_g3_fueling:
            return fueling();
        case rm_g4_building:
            return building();
        case rm_g5_repair:
            return repair();
        case rm_g2_wash:
            return wash();
        // The parental screen and both cheat menus share one list.
        case rm_parental_d:
        case rm_cheat_menu_houses:
        case rm_cheat_menu_stages:
            return parental();
        default:
            // An empty list still lets load_res free the old sprites; it just loads nothing in
            // their place.
            return {};
    }
}

void load_res(int target) {
    // The first test needs the runtime to report the room being left, so this has to run before
    // the switch. Skipping both directions keeps the paused room's sprites loaded while the pause
    // room is shown.
    if (rt().room() == rm_pause || target == rm_pause) return;
    // Freeing comes first so that two rooms' sprites are not held in memory together.
    free_loaded_resources();
    for (const SpriteEntry& e : room_sprite_list(target)) load_entry(e);
}

}  // namespace wy::game
