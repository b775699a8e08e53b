#include "game/menus/register_menus.h"

#include "engine/runtime/object_registry.h"
#include "game/core/packs/download/obj_pack_man.h"
#include "game/core/screen/fit_to_screen.h"
#include "game/core/sound/music.h"
#include "game/core/state/room_table.h"
#include "game/menus/ab_map/obj_menu_map_blur.h"
#include "game/menus/ab_map/obj_menu_map_blur_next_prev.h"
#include "game/menus/album/album_controller.h"
#include "game/menus/album/album_machine.h"
#include "game/menus/album/album_page.h"
#include "game/menus/album/album_tutorial.h"
#include "game/menus/album/machine_card.h"
#include "game/menus/collection/collection_store.h"
#include "game/menus/collection/obj_btn_collection.h"
#include "game/menus/collection/obj_btn_collection_fake.h"
#include "game/menus/comics/obj_comics_controller.h"
#include "game/menus/comics/obj_comics_enter.h"
#include "game/menus/home/obj_btn_home.h"
#include "game/menus/house_menu/obj_btn_game.h"
#include "game/menus/house_menu/obj_menu_background.h"
#include "game/menus/house_menu/obj_menu_carousel.h"
#include "game/menus/map/obj_btn_goto_app.h"
#include "game/menus/map/obj_exit.h"
#include "game/menus/map/obj_menu_map.h"
#include "game/menus/map/obj_menu_map_house.h"
#include "game/menus/next_house/obj_btn_next_house.h"
#include "game/menus/next_house/obj_btn_next_prev.h"
#include "game/menus/parade/after_parade.h"
#include "game/menus/parade/obj_pd_background.h"
#include "game/menus/parade/obj_pd_ballon.h"
#include "game/menus/parade/obj_pd_transport.h"
#include "game/menus/premenu/obj_premenu_house.h"
#include "game/menus/premenu/obj_premenu_scroll.h"
#include "game/menus/preview/obj_coming_preview.h"
#include "game/menus/preview/obj_menu_preview.h"
#include "game/menus/preview/obj_menu_preview_close.h"

namespace wy::game {
namespace {

// The home button (the pause button there), the collection store the mini-games record in and
// the collection button's look-alike the win screen puts up.
void add_home_and_collection(GameSetup& setup) {
    register_objects<obj_btnHome, obj_btnCollection_fake>();
    for (int room : {rm_g1_assemble, rm_g3_fueling, rm_g4_building, rm_g5_repair, rm_g2_wash})
        setup.place(room, object_of<obj_btnHome>(), 960, 62, -1000);
    setup.place(rm_parental_d, object_of<obj_btnHome>(), 70, 62, -1000);  // the parent corner
    setup.hooks().record_in_collection = &collection_set_prog;
}

// The house map: its music, its download overlay and its controller, which lays out the
// houses.
void register_house_map(GameSetup& setup) {
    register_objects<obj_menu_map, obj_menu_map_house, obj_menu_map_hand, obj_exit,
                     obj_btn_goto_app>();
    setup.place(rm_menu_map, object_of<obj_music_1>(), 0, 0);
    setup.place(rm_menu_map, object_of<obj_pack_man>(), 512, 288);
    setup.place(rm_menu_map, object_of<obj_menu_map>(), 0, 0);
}

// The house menu: its music, its background with the house as built, the stage carousel and
// the way back; the previews it and the other screens open.
void register_house_menu(GameSetup& setup) {
    register_objects<obj_menuCarousel, obj_btnGame, obj_menu_background, obj_menu_preview,
                     obj_coming_preview, obj_menu_previewClose, obj_comingSoon>();
    setup.place(rm_menu, object_of<obj_music_1>(), 0, 0);
    setup.place(rm_menu, object_of<obj_menu_background>(), 512, 288, 100);
    setup.place(rm_menu, object_of<obj_menuCarousel>(), 0, 0);
    setup.place(rm_menu, object_of<obj_btnHome>(), 70, 62, -1000);
}

// The collection album: its background, controller and way back; the collection button the map
// and the house menu create.
void register_album(GameSetup& setup) {
    register_objects<obj_btnCollection, obj_collection_controller, obj_collection_bg,
                     obj_collection_bar, obj_collection_page, obj_collection_page_arrow,
                     obj_collection_machine, obj_collection_machine_animation,
                     obj_collection_match_firework, obj_collection_dlg, obj_collection_dlg_machine,
                     obj_collection_hand, obj_collection_tutorial>();
    setup.place(rm_collection, object_of<obj_music_1>(), 0, 0);
    setup.place(rm_collection, object_of<obj_collection_bg>(), 512, 288, 100);
    setup.place(rm_collection, object_of<obj_collection_controller>(), 180, 130, -1);
    setup.place(rm_collection, object_of<obj_btnHome>(), 960, 62, -1000);
}

// The premenu, the card row that is the main menu while global.rm_premenu is 8.
void register_premenu(GameSetup& setup) {
    register_objects<obj_premenu_scroll, obj_premenu_house, obj_premenu_house_soon>();
    setup.place(rm_premenu_cards, object_of<obj_premenu_scroll>(), 512, 288, 100);
}

// The comic (room 4) and its button in the parent corner (room 17, behind the gate).
void register_comics(GameSetup& setup) {
    register_objects<obj_comics_controller, obj_comics_enter>();
    setup.place(rm_comics, object_of<obj_comics_controller>(), 512, 288);
    setup.place(rm_parental_d, object_of<obj_comics_enter>(), 900, 500, -10);
}

// The parade of a finished house, and the next-house offer that follows it.
void register_parade_and_next_house(GameSetup& setup) {
    register_objects<obj_pd_background, obj_pd_transport, obj_pd_ballon, obj_pd_konfeti,
                     obj_pd_help, obj_btn_next_house, obj_next_shine, obj_btn_next_prev>();
    setup.add_creation_code(rm_parade, fitToScreen);
    setup.place(rm_parade, object_of<obj_pd_background>(), 512, 288, 100);
    setup.hooks().after_parade_hand_off = &house_menu_after_parade;
}

// The A/B test groups' main menu.
void register_ab_map(GameSetup& setup) {
    register_objects<obj_menu_map_blur, obj_menu_map_blur_btn_play, obj_menu_map_blur_next_prev>();
    setup.place(rm_menu_map_blur, object_of<obj_menu_map_blur>(), 512, 288, -100);
}

}  // namespace

void register_menus(GameSetup& setup) {
    setup.hooks().collection_init = &collection_init;
    add_home_and_collection(setup);
    register_house_map(setup);
    register_house_menu(setup);
    register_premenu(setup);
    register_comics(setup);
    register_album(setup);
    register_parade_and_next_house(setup);
    register_ab_map(setup);
}

}  // namespace wy::game
