/*
 * Turns a room number and a context of house, stage and language into the sprite entries of that
 * room: global name, file, offsets, strip length and pack. One dispatcher picks a builder by room
 * number. The builders for single-machine rooms first look up the stage's machine and give an
 * empty list when there is none; the building room is driven by its scene rows instead. Small
 * helpers make the entries, so whatever a helper does not set keeps the defaults of SpriteEntry.
 * The code here only composes names and opens none of the files, and each call builds a new list.
 */
#include "tools/assets/room_lists.h"

#include <map>

#include "game/content/build_scenes.h"
#include "game/content/content_tables.h"
#include "game/content/packs.h"
#include "game/content/puzzles.h"
#include "game/content/repair_overlays.h"
#include "game/content/stages.h"
#include "game/content/transport_animations.h"

namespace wy::assets {
namespace {

using Entries = std::vector<SpriteEntry>;

// Leaves both offsets unset, the strip at 1 and the pack at "default"; the other helpers start
// from this and change only their own fields.
SpriteEntry entry(std::string name, std::string file) { return {std::move(name), std::move(file)}; }

// Sets both offsets. An entry that needs just one has its field assigned by hand, because an unset
// offset is not the same as 0.
SpriteEntry at(std::string name, std::string file, int xo, int yo) {
    SpriteEntry e = entry(std::move(name), std::move(file));
    e.xo = xo, e.yo = yo;
    return e;
}

// The frame count is given by hand and nothing compares it with the file, so a call for a _strip4
// picture must pass 4.
SpriteEntry strip(std::string name, std::string file, int frames) {
    SpriteEntry e = entry(std::move(name), std::move(file));
    e.strip = frames;
    return e;
}

// Takes the entry by value and returns the changed copy, so it can wrap the result of any other
// helper.
SpriteEntry in_pack(SpriteEntry e, const std::string& pack) {
    e.pack = pack;
    return e;
}

// The stage's machine and the names its files are made of.
struct StageMachine {
    std::string t;  // transport
    std::string c;  // contour name: the excavator's for g138_excavator
    std::string a;  // animation
    // Goes only on the machine's own pictures; backgrounds, tools and frames of the same room stay
    // in the default pack.
    std::string p;  // pack
    // Serves as both the folder and the file prefix below transport/repair.
    std::string r;  // repair name
};

// Empty when the stage has no transport, so callers must test the result before using it.
std::optional<StageMachine> stage_machine(const RoomContext& ctx) {
    auto t = game::get_stage_tran_name(ctx.house, ctx.stage);
    if (!t) return std::nullopt;
    // Only the contour name is shortened: g138_excavator keeps its full name in t and gets
    // "excavator" in c. Animation, pack and repair name are looked up by the full name.
    return StageMachine{*t, *t == "g138_excavator" ? "excavator" : *t, game::get_tran_animation(*t),
                        game::get_tran_pack_name(*t), game::get_repair_name(*t)};
}

// The prefix gives each room its own globals (spr_g1_lift, spr_g5_lift) while both read the same
// g1_assemble files. The moving truck takes the wide pictures, which need different offsets, so
// picture and numbers must change together.
void add_lift(Entries& list, const std::string& prefix, const StageMachine& m) {
    if (m.t == "g47_moving_truck") {
        SpriteEntry base = entry(prefix + "_liftBase", "g1_assemble/spr_g1_liftBase_wide_0.png");
        base.xo = 332;
        list.push_back(base);
        list.push_back(at(prefix + "_lift", "g1_assemble/spr_g1_lift_wide_0.png", 320, 34));
    } else {
        list.push_back(entry(prefix + "_liftBase", "g1_assemble/spr_g1_liftBase_0.png"));
        list.push_back(at(prefix + "_lift", "g1_assemble/spr_g1_lift_0.png", 275, 30));
    }
}

SpriteEntry animation(const std::string& name, const StageMachine& m) {
    return in_pack(entry(name, "transport/animation/" + m.a + ".json"), m.p);
}

// The machine name is passed apart from m, which supplies only the pack, so the caller decides
// which of its names goes into the file name.
SpriteEntry contour(const std::string& name, const std::string& machine, const StageMachine& m) {
    return in_pack(entry(name, "transport/contour/spr_c_" + machine + "_0.png"), m.p);
}

// The code is put into the file name unchecked: "en" gives menu/lang/btn_lang_en.png.
SpriteEntry lang_button(const RoomContext& ctx) {
    return entry("spr_lang_btn", "menu/lang/btn_lang_" + ctx.language + ".png");
}

Entries map_room(const RoomContext& ctx) {
    return {lang_button(ctx),
            entry("spr_menu_map_back_0", "map_menu/Main_menu_1_0.png"),
            entry("spr_menu_map_back_1", "map_menu/main_menu_1_1.png"),
            entry("spr_menu_map_back_2", "map_menu/Main_menu_1_2.png"),
            entry("spr_download", "menu/lang/spr_dl_0.png"),
            entry("spr_no_wifi", "menu/lang/spr_nowifi.png")};
}

Entries premenu_room(const RoomContext& ctx) {
    Entries list = {lang_button(ctx), entry("spr_menu_back", "menu/spr_premenu_back.png"),
                    entry("spr_premenu_frame", "menu/spr_premenu_frame.png"),
                    entry("spr_coming_full", "menu/spr_coming_full.png"),
                    entry("spr_pre_menu_house_soon", "menu/spr_house_soon.png")};
    // Cards are numbered from 0, so 15 positions ask for spr_house_0.png to spr_house_14.png; a
    // count of zero adds none.
    for (int i = 0; i < ctx.map_positions; ++i) {
        std::string n = std::to_string(i);
        list.push_back(entry("spr_pre_menu_house_" + n, "menu/spr_house_" + n + ".png"));
    }
    return list;
}

Entries house_menu_room(const RoomContext& ctx) {
    // The offsets belong to the grass picture alone; the back picture never gets any.
    struct Pair {
        std::string back, grass;
        std::optional<int> xo, yo;
    };
    // Keyed by the house number, which starts at 0, while the GameN files count from 1: house 6
    // uses Game7 and house 14 uses Game15. House 4 sets only the vertical offset.
    static const std::map<int, Pair> pairs = {
        {4,
         {"menu/spr_main_menu_small_bridge_back_0.png",
          "menu/spr_main_menu2_small_bridge_front.png", std::nullopt, 96}},
        {3,
         {"menu/spr_main_menu_water_mill_back_0.png", "menu/spr_main_menu2_water_mill_front.png",
          332, 200}},
        {5,
         {"menu/spr_main_menu_forge_back_0.png", "menu/spr_main_menu2_forge_front.png", 332, 100}},
        {6, {"menu/Game7_back_0.png", "menu/Game7_over_0.png", 240, 140}},
        {12, {"menu/Game13_back_0.png", "menu/Game13_over_0.png", 332, 605}},
        {7, {"menu/Game8_back_0.png", "menu/Game8_over_0.png", 320, 142}},
        {14, {"menu/Game15_back_0.png", "menu/Game15_over_0.png", 350, 370}},
    };
    // A house without a row here gets the plain background and grass with both offsets unset.
    auto it = pairs.find(ctx.house);
    Pair pair = it != pairs.end()
                    ? it->second
                    : Pair{"menu/spr_menu_background.png", "menu/spr_menu_grass.png", {}, {}};
    SpriteEntry grass = entry("spr_menu_grass", pair.grass);
    grass.xo = pair.xo, grass.yo = pair.yo;
    // Button files also count houses from 1, so house 0 uses spr_btnGame1. The globals carry no
    // house number, which lets the same names serve every house.
    const std::string game = "menu/game_buttons/spr_btnGame" + std::to_string(ctx.house + 1);
    Entries list = {
        entry("spr_menu_back", pair.back),
        grass,
        entry("spr_btnGameFa", "menu/game_buttons/spr_btnGameFa.png"),
        entry("spr_btnGamePlay", "menu/game_buttons/spr_btnGame" +
                                     std::string(ctx.house == 1 ? "2" : "1") + "_play_0.png"),
        entry("spr_btnGameFrame", game + "_frame_0.png"),
        entry("spr_btnGameFrameActive", game + "_frame_1.png"),
    };
    // The lookup can give null for an unknown house; the list then has no stage buttons but still
    // holds the back, grass and frame entries. Otherwise there is one button for each transport:
    // stage 0 of house 2 is spr_btnGame_0 from spr_btnGame3_0.png.
    const game::House* house = game::content_tables().house(ctx.house);
    const int stages = house ? static_cast<int>(house->transports.size()) : 0;
    for (int i = 0; i < stages; ++i) {
        std::string n = std::to_string(i);
        list.push_back(entry("spr_btnGame_" + n, game + "_" + n + ".png"));
    }
    return list;
}

Entries assemble_room(const RoomContext& ctx) {
    auto m = stage_machine(ctx);
    if (!m) return {};
    Entries list = {entry("spr_pause_frame", "menu/spr_pause_frame_0.png"),
                    entry("spr_g1_background", "g1_assemble/spr_g1_background_0.png")};
    add_lift(list, "spr_g1", *m);
    list.push_back(animation("spr_g1_tran_animation", *m));
    list.push_back(contour("spr_tran_contour", m->c, *m));
    // A machine without a puzzle gives an empty vector and so no parts. value_or returns by value,
    // and the loop keeps that vector alive until it ends.
    for (const game::PuzzleRow& row :
         game::get_puzzle(m->t).value_or(std::vector<game::PuzzleRow>{})) {
        // The number comes from the row and not from its place in the table, so reordering rows
        // does not rename any sprite.
        std::string i = std::to_string(row.part_index);
        list.push_back(in_pack(
            entry("spr_part_" + i, "transport/parts/spr_p_" + m->t + "_" + i + "_0.png"), m->p));
        // Parts are filed under the full name and their contours under the contour name: part 2 of
        // g138_excavator is spr_p_g138_excavator_2_0.png, its contour spr_pc_excavator_2_0.png.
        list.push_back(in_pack(
            entry("spr_partc_" + i, "transport/parts/spr_pc_" + m->c + "_" + i + "_0.png"), m->p));
    }
    return list;
}

Entries fueling_room(const RoomContext& ctx) {
    auto m = stage_machine(ctx);
    if (!m) return {};
    // No helper sets both a strip and offsets, so the offsets are added afterwards; the watergun
    // of the wash room is made the same way.
    SpriteEntry gun = strip("spr_g3_gun", "g3_fueling/spr_g3_gun_strip2.png", 2);
    gun.xo = 164, gun.yo = 14;
    return {entry("spr_pause_frame", "menu/spr_pause_frame_2.png"),
            entry("spr_g3_background", "g3_fueling/spr_g3_background_0.png"),
            entry("spr_g3_gs_rainbow1", "g3_fueling/spr_g3_gs_rainbow1_0.png"),
            entry("spr_g3_gs_rainbow2", "g3_fueling/spr_g3_gs_rainbow2_0.png"),
            entry("spr_g3_gsglass", "g3_fueling/spr_g3_gsglass_0.png"),
            at("spr_g3_gsp", "g3_fueling/spr_g3_gsp_0.png", 11, 71),
            at("spr_g3_hand", "g3_fueling/spr_g3_hand_0.png", 21, 100),
            entry("spr_g3_pump", "g3_fueling/spr_g3_pump.json"),
            entry("spr_g3_station", "g3_fueling/spr_g3_station_0.png"),
            gun,
            animation("spr_g3_tran_animation", *m),
            contour("spr_g3_tran_contour", m->c, *m)};
}

Entries building_room(const RoomContext& ctx) {
    const std::vector<std::string> rows = game::get_build_movie(ctx.house, ctx.stage);
    // Without scene rows even the pause frame is left out, so the caller sees an empty list.
    if (rows.empty()) return {};
    Entries list = {entry("spr_pause_frame", "menu/spr_pause_frame_3.png")};
    for (const std::string& text : rows) {
        // Each row is decoded only for its sprite, which the house helps to resolve. Rows that
        // share a sprite each add an entry, as nothing here removes duplicates.
        const game::MovSprite s = game::mov_sprite(game::decode_scene_row(text).s, ctx.house);
        SpriteEntry e = entry(s.name, s.file);
        e.yo = s.yo;
        // A sprite that names no pack stays in the default one.
        if (s.pack) e.pack = *s.pack;
        list.push_back(e);
    }
    return list;
}

void add_win_screen(Entries& list) {
    list.push_back(entry("spr_win", "menu/win_end/win.json"));
    list.push_back(entry("spr_win_bg", "menu/win_end/bg.json"));
}

Entries repair_room(const RoomContext& ctx) {
    auto m = stage_machine(ctx);
    if (!m) return {};
    Entries list = {entry("spr_pause_frame", "menu/spr_pause_frame_0.png"),
                    entry("spr_g5_background", "g1_assemble/spr_g1_background_0.png")};
    add_lift(list, "spr_g5", *m);
    list.push_back(animation("spr_g5_tran_animation", *m));
    list.push_back(contour("spr_tran_contour", m->t, *m));
    // The repair name appears twice on purpose: a name x gives transport/repair/x/x, to which the
    // suffixes below are added.
    const std::string folder = "transport/repair/" + m->r + "/" + m->r;
    // Five damages with three pictures each make 15 entries. The global ends in damage and picture
    // number, so damage 3 has spr_g5_damage_3_0 from the _rzav_03.png file. The leading 0 in the
    // file name is a literal, so the two-digit form holds only for d below 10.
    for (int d = 0; d < 5; ++d) {
        const std::string n = std::to_string(d);
        const std::string global = "spr_g5_damage_" + n + "_";
        list.push_back(in_pack(entry(global + "0", folder + "_rzav_0" + n + ".png"), m->p));
        list.push_back(in_pack(entry(global + "1", folder + "_shliph_0" + n + ".png"), m->p));
        list.push_back(in_pack(entry(global + "2", folder + "_fresh_0" + n + ".png"), m->p));
    }
    list.push_back(entry("spr_g5_s_grinder", "g5_repair/Grinder.json"));
    list.push_back(entry("spr_g5_s_brush", "g5_repair/Airbrush.json"));
    add_win_screen(list);
    return list;
}

Entries wash_room(const RoomContext& ctx) {
    auto m = stage_machine(ctx);
    if (!m) return {};
    SpriteEntry watergun = strip("spr_g2_watergun", "g2_wash/spr_g2_watergun_strip2.png", 2);
    watergun.xo = 187, watergun.yo = 67;
    Entries list = {entry("spr_pause_frame", "menu/spr_pause_frame_1.png"),
                    entry("spr_g2_background", "g2_wash/spr_g2_background_0.png"),
                    at("spr_g2_foamgun", "g2_wash/spr_g2_foamgun_0.png", 122, 147),
                    watergun,
                    strip("spr_g2_brush", "g2_wash/spr_g2_brush_strip3.png", 3),
                    strip("spr_g2_dirt", "g2_wash/spr_g2_dirt_strip4.png", 4),
                    strip("spr_g2_dirtw", "g2_wash/spr_g2_dirtw_strip4.png", 4),
                    entry("spr_g2_streama", "g2_wash/spr_g2_streama.json"),
                    entry("spr_g2_soapsuds", "g2_wash/spr_g2_soapsuds.png"),
                    entry("spr_g2_water_col", "g2_wash/car-wash_1.json"),
                    entry("spr_g2_foam_texture", "g2_wash/foam_texture.png")};
    add_win_screen(list);
    // The 9 frames cannot be read from this file name, unlike the _stripN ones, so the number must
    // be kept in step with the picture.
    list.push_back(strip("spr_g2_foam", "g2_wash/foam_atlas.png", 9));
    list.push_back(animation("spr_g2_tran_animation", *m));
    list.push_back(contour("spr_g2_tran_contour", m->c, *m));
    return list;
}

// Takes no context because the list is the same for every house, stage and language; three rooms
// share it.
Entries parental_room() {
    return {entry("spr_parentalBack", "parental/spr_parentalBack.png"),
            strip("spr_btnMusic", "parental/spr_btnMusic_strip2.png", 2),
            strip("spr_btnSound", "parental/spr_btnSound_strip2.png", 2)};
}

}  // namespace

// Must name the same rooms as the cases of room_sprite_list, since nothing ties the two together.
// A room named here can still give an empty list, for example room 11 on a stage without a
// machine.
const std::vector<int>& rooms_with_lists() {
    static const std::vector<int> rooms = {0, 3, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18};
    return rooms;
}

std::vector<SpriteEntry> room_sprite_list(int room, const RoomContext& ctx) {
    switch (room) {
        case 7:
            return map_room(ctx);
        case 8:
            return premenu_room(ctx);
        // Fills the same global, spr_menu_back, as rooms 8 and 9, but always with the plain
        // background, whatever the house.
        case 18:
            return {entry("spr_menu_back", "menu/spr_menu_background.png")};
        case 9:
            return house_menu_room(ctx);
        case 11:
            return assemble_room(ctx);
        case 12:
            return fueling_room(ctx);
        case 13:
            return building_room(ctx);
        case 14:
            return repair_room(ctx);
        case 16:
            return wash_room(ctx);
        case 0:
        case 3:
        case 17:
            return parental_room();
        // An unknown room number is not an error; it gives the same empty list as a stage with
        // nothing to show.
        default:
            return {};
    }
}

const std::vector<std::string>& language_codes() {
    static const std::vector<std::string> codes = {"en", "ru", "es", "hi", "id", "tr", "ar",
                                                   "de", "vi", "fr", "it", "pl", "pt", "th",
                                                   "zh", "uk", "nl", "fa", "ro"};
    return codes;
}

}  // namespace wy::assets
