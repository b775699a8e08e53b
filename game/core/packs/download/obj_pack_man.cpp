/*
 * Runs the progress overlay of a pack download. start_download hands the request to an
 * obj_pack_http with this overlay as the target of both call-backs, freezes the other touches and
 * sets load_, which gates drawing and progress polling. While it is set, an alarm copies the sizes
 * from the downloader, found by its id, and draw turns them into a bar. The end comes back as a
 * user event, or, after a cancel, as fields that the downloader resets on this object.
 */
#include "game/core/packs/download/obj_pack_man.h"

#include <algorithm>

#include "engine/packs/asset_pack_service.h"
#include "engine/runtime/runtime.h"
#include "game/content/packs.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/packs/download/obj_pack_http.h"
#include "game/core/room_change.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/modal_block.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/core/util/names.h"

namespace wy::game {
namespace {

constexpr double centre_x = 512, centre_y = 288;
constexpr double bar_scale = 0.7;
constexpr double frame_xscale = 0.7, frame_yscale = 0.85;
constexpr double icon_scale = 0.6;
constexpr double icon_above = 60, icon_step = 3;
constexpr std::array<double, 4> icon_dx = {-160, -55, 55, 160};
constexpr std::array<double, 4> icon_angle = {20, 15, -10, -15};
constexpr double bar_gap = 10;
constexpr double next_house_x = 905, next_house_y = 452, next_house_depth = -10;

std::string house_name(int house) { return get_name_house(house).value_or(""); }

// target holds either an instance id or a house id. Numbers below first_instance_id are houses,
// and the lookup also rejects an instance that no longer exists.
bool names_instance(int target) {
    return target >= first_instance_id && rt().find(target) != nullptr;
}

}  // namespace

void obj_pack_man::create() {
    // Runs first so that the depth, position and touch settings made below are the ones that
    // stand.
    mtObj::create();
    depth = top_layer_depth();
    x = centre_x;
    y = centre_y;
    sprite_index = rt().renderer().sprite_find("spr_loading_bar");
    image_xscale = image_yscale = bar_scale;
    frame = load_sprite("spr_big_frame", "menu/spr_big_frame.png");
    load_stage_icons();
    // Asked at once: with the default 0, a download started before the first poll, 90 frames
    // later, would be refused as offline.
    network = assets_packs_reachable();
    alarm[network_alarm] = network_poll_frames;
    // The overlay exists idle, taking neither presses nor Back, until start_download switches both
    // on.
    mt_enable = false;
    track_back_key = false;
    load_ = 0;
}

// Stages of houses from the first one with a pack to the second-to-last of the map order.
void obj_pack_man::load_stage_icons() {
    const std::vector<int>& order = global.buildings_order_list;
    // The smaller of the two counts keeps the indices below inside the list.
    int count = std::min(global.buildings_cnt, static_cast<int>(order.size()));
    auto first = std::find_if(order.begin(), order.begin() + count,
                              [](int house) { return get_pack_name(house) != "default"; });
    if (first == order.begin() + count) return;
    int from = static_cast<int>(first - order.begin());
    // With 10 houses and the first pack at index 4 the range is 4 to 8. If the first pack is at
    // index 9, the maximum lifts the end from 8 to 9, so the range never runs backwards.
    int to = std::max(from, count - 2);
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Each slot draws its own house and stage, so the same icon can turn up twice.
        int house = order[static_cast<std::size_t>(rt().random().irandom_range(from, to))];
        int stage = rt().random().irandom_range(0, get_level_nums(house) - 1);
        // File names count houses from 1 and stages from 0: house 5 with stage 2 loads
        // "spr_btnGame6_2.png". The sprite name depends on the slot alone.
        images[i] = load_sprite("spr_stage_icon_" + std::to_string(i),
                                "menu/game_buttons/spr_btnGame" + std::to_string(house + 1) + "_" +
                                    std::to_string(stage) + ".png");
    }
}

void obj_pack_man::user_event(int n) {
    switch (n) {
        case show_error_event:
            show_error();
            break;
        case download_done_event:
            download_done();
            break;
        case start_download_event:
            start_download();
            break;
        default:
            break;
    }
}

void obj_pack_man::start_download() {
    // This is the last polled answer, up to 90 frames old. A connection lost since then shows up
    // later through the failure call-back.
    if (!network) {
        show_error();
        return;
    }
    send_start_analytics();
    pack = assets_packs_fetch(pack_fetch, id, download_done_event, id, show_error_event);
    load_ = 1;
    // All touches go off first and the overlay's own goes on two lines below; in the other order
    // the freeze could switch the overlay off as well.
    set_all_touchable(false);
    set_map_back_key(false);
    mt_enable = true;  // swallows presses on its own box
    track_back_key = true;
    alarm[progress_alarm] = progress_poll_frames;
}

void obj_pack_man::send_start_analytics() {
    Instance* caller = rt().other();
    if (caller && caller->is_a(ObjectRegistry::find(obj_collection_dlg_name))) {
        send_event("collection", "tap_shadow", "exit_dwnld_vehicle_prgbar");
    }
    // The collection event above is sent in either menu variant; the events below belong to the
    // test menu alone.
    if (!global.ab_test_menu) return;
    if (rt().room() == rm_menu_map_blur) {
        for (NextHouseCard* card :
             instances_with<NextHouseCard>(obj_menu_map_blur_next_prev_name)) {
            send_event("test_menu", "menu_button_click",
                       house_name(card->target) + "_" + std::to_string(global.next_stage + 1),
                       "end_scheme", "start_download");
        }
    } else if (rt().room() == rm_parade) {
        send_event("test_menu", "test_parade_next_house", house_name(global.cur_house), "dlg_click",
                   "start_download");
    }
}

void obj_pack_man::alarm_event(int n) {
    // When load_ is 0 the alarm is not armed again, so polling ends by itself until the next
    // start_download.
    if (n == progress_alarm && load_) {
        // Once the downloader has gone the last sizes are kept, so the bar does not jump back.
        if (auto* downloader = dynamic_cast<obj_pack_http*>(rt().find(pack))) {
            dw_cnt = downloader->cur_loaded_size;
            dw_size = downloader->all_loaded_size;
        }
        // With a size of 100, Back still works at 80 and stops at 81. While both sizes are 0 the
        // test is false, so Back works before the first progress arrives.
        if (dw_cnt > back_key_share * dw_size) track_back_key = false;
        alarm[progress_alarm] = progress_poll_frames;
    } else if (n == network_alarm) {
        network = assets_packs_reachable();
        for (MapHousePackState* house :
             instances_with<MapHousePackState>(obj_menu_map_house_name)) {
            house->online = network;
        }
        // Armed again whether or not a download runs, because the map houses need the online state
        // at other times too.
        alarm[network_alarm] = network_poll_frames;
    }
}

void obj_pack_man::download_done() {
    dlog("succes file downloaded");
    for (MapHousePackState* house : instances_with<MapHousePackState>(obj_menu_map_house_name)) {
        house->loaded = 1;
    }
    // A house id calls nothing back: the downloader enters that house itself.
    if (names_instance(target)) rt().event_user(target, download_done_event);
}

void obj_pack_man::show_error() {
    set_all_touchable(true);
    set_map_back_key(true);
    load_ = 0;
    mt_enable = false;
    track_back_key = false;
    // A dialog that is already open is reused, so repeated failures do not stack up several.
    std::vector<DownloadDialog*> open = instances_with<DownloadDialog>(obj_load_dlg_name);
    DownloadDialog* dialog = open.empty() ? nullptr : open.front();
    if (!dialog) {
        dialog = dynamic_cast<DownloadDialog*>(rt().instance_create_object(
            ObjectRegistry::find(obj_load_dlg_name), centre_x, centre_y));
    }
    if (!dialog) return;  // a game without the language screen has no dialog to show
    dialog->sta = 1;
    if (Instance* ok = rt().find(dialog->btn_ok)) ok->visible = true;
}

void obj_pack_man::on_back_key() {
    // Creates the next-house button only if the menu has none, since this may run with one already
    // there.
    if (rt().room() == rm_menu && instances_named(obj_btn_next_house_name).empty()) {
        Instance* button =
            rt().instance_create_object(ObjectRegistry::find(obj_btn_next_house_name), next_house_x,
                                        next_house_y, next_house_depth);
        // The house is set before the event is fired, so the button's handler can already read it.
        if (auto* next = dynamic_cast<NextHouseButton*>(button)) next->house = target;
        rt().event_user(button, NextHouseButton::load_look_event);
    }
    // Nothing is unfrozen here. The service answers with a "cancel" event, and
    // obj_pack_http::on_cancelled then restores the touches and clears load_.
    if (AssetPackService* packs = rt().packs()) packs->cancel();
    if (rt().room() == rm_parade && global.ab_test_menu) room_goto_f(rm_menu_map_blur);
}

void obj_pack_man::draw() {
    if (!load_) {
        track_back_key = false;
        return;
    }
    Renderer& r = rt().renderer();
    r.draw_sprite_ext(frame, 0, x, y, frame_xscale, frame_yscale, 0, c_white, 1);
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Each icon sits 3 lower than the one before: with y at 288 they are drawn at 228, 231,
        // 234 and 237.
        r.draw_sprite_ext(images[i], 0, x + icon_dx[i], y - icon_above + icon_step * i, icon_scale,
                          icon_scale, icon_angle[i], c_white, 1);
    }
    // Until more than 1 has arrived and the size is known, the old percentage stays, which also
    // avoids dividing by zero. 30 of 120 gives 25, and the clamp holds odd sizes within 0 to 100.
    if (dw_cnt > 1 && dw_size > 0) prog = std::clamp(dw_cnt / dw_size * 100, 0.0, 100.0);

    // The bar below the overlay's box: the empty frame whole, the full one up to prog %.
    double w = r.sprite_get_width(sprite_index), h = r.sprite_get_height(sprite_index);
    // The sprite's origin need not be its corner, so its scaled offset is taken off to find the
    // edge. With a height of 100, an origin at 50 and y at 288, bottom is 323 and top is 323 + 35
    // + 10 = 368.
    double left = x - r.sprite_get_xoffset(sprite_index) * image_xscale;
    double bottom = y + (h - r.sprite_get_yoffset(sprite_index)) * image_yscale;
    double top = bottom + h * bar_scale / 2 + bar_gap;
    r.draw_sprite_part_ext(sprite_index, 0, 0, 0, w, h, left, top, bar_scale, bar_scale, c_white,
                           1);
    r.draw_sprite_part_ext(sprite_index, 1, 0, 0, w * prog / 100, h, left, top, bar_scale,
                           bar_scale, c_white, 1);
}

}  // namespace wy::game
