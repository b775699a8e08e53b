/*
 * Carries a language choice from the tap to the menu. A tapped flag leaves its name in
 * pending_pack, and apply_pending_pack then makes the language current, shows the error dialog or
 * starts a fetch whose success event leads back to it. load_ is 1 from the start of a fetch until
 * build_buttons clears it, and it gates the bar, the polling and the cancelling. A failed or
 * cancelled fetch ends in the build alarm, which brings the flags back.
 */
#include "game/languages/screen/obj_loc_man.h"

#include <algorithm>

#include "engine/draw/draw.h"
#include "engine/draw/sprite.h"
#include "engine/files/fs.h"
#include "engine/packs/asset_pack_service.h"
#include "engine/runtime/runtime.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/packs/download/obj_pack_http.h"
#include "game/core/room_change.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/language_codes.h"
#include "game/core/state/room_table.h"
#include "game/core/state/save_path.h"
#include "game/core/state/settings_file.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/core/util/instances_named.h"
#include "game/languages/screen/flag_grid.h"
#include "game/languages/screen/flag_order.h"

namespace wy::game {
namespace {

const std::string voice_en = "voice_en";

bool none_chosen() { return global.current_mod == no_language; }

// English counts as present without a pack path, so it can be chosen offline and is never fetched
// from a tap.
bool voice_present(const std::string& pack) {
    return pack == voice_en || !assets_packs_get_path(pack).empty();
}

void send_selection(const std::string& what, const std::string& code = "") {
    if (code.empty()) {
        send_event("first_step_1session", "language_selection", what);
    } else {
        send_event("first_step_1session", "language_selection", what, code);
    }
}

// Marks every voice pack absent but English's and `keep`'s.
void forget_voice_packs(const std::vector<std::string>& packs, const std::string& keep) {
    for (const std::string& p : packs) {
        if (p != voice_en && p != keep) global.loaded_pack[p] = 0;
    }
}

}  // namespace

void obj_loc_man::create() {
    sprite_index = rt().renderer().sprite_find("spr_loading_bar");
    // Both start equal, so the first watch_network reacts only to a real change. This must come
    // before fetch_after_update, which branches on network.
    network = pre_network = assets_packs_reachable() ? 1 : 0;
    alarm[network_alarm] = network_poll;
    h_langs.assign(language_codes.begin(), language_codes.end());
    packs.clear();
    for (const std::string& code : h_langs) packs.push_back(std::string(voice_prefix) + code);
    dlog("PACKS");
    dlog("PACKS " + std::to_string(packs.size()));
    std::string list;
    for (const std::string& p : packs) list += (list.empty() ? "" : ",") + p;
    dlog(list);
    pending_pack.clear();
    load_ = 0;
    prog = 0;
    loader = noone;
    dialog = noone;
    x = centre_x;
    y = centre_y;
    track_back_key = true;
    if (global.after_update == 1) {
        fetch_after_update();
    } else {
        alarm[build_alarm] = build_delay;
    }
}

void obj_loc_man::fetch_after_update() {
    if (network) {
        dlog("redownload call");
        const std::string pack = std::string(voice_prefix) + global.current_mod;
        forget_voice_packs(packs, pack);
        // The first target is noone, so this object hears from the fetch only through
        // build_buttons_event, the one passed where fetch_pending passes its failure event.
        loader = assets_packs_fetch(pack, noone, -1, id, build_buttons_event);
        load_ = 1;
        prog = 0;
        alarm[progress_alarm] = progress_poll;
    } else {
        forget_voice_packs(packs, voice_en);
        save_loaded_pack();
        // With no language chosen, the flags come up as for a first choice, led by the device
        // language. after_update stays 1 until a language is applied.
        global.current_mod = std::string(no_language);
        alarm[build_alarm] = build_delay;
    }
}

void obj_loc_man::alarm_event(int n) {
    if (n == build_alarm) build_buttons();
    if (n == progress_alarm) poll_progress();
    if (n == network_alarm) watch_network();
}

// These numbers are handed to the pack service as callbacks, so fetches and cancels report back
// here. Other numbers are ignored.
void obj_loc_man::user_event(int n) {
    switch (n) {
        case build_buttons_event:
            build_buttons();
            break;
        case download_failed_event:
            download_failed();
            break;
        case cancel_download_event:
            cancel_download();
            break;
        case apply_pending_pack_event:
            apply_pending_pack();
            break;
        case download_cancelled_event:
            download_cancelled();
            break;
        default:
            break;
    }
}

void obj_loc_man::build_buttons() {
    if (none_chosen()) {
        if (ObjectIndex home = ObjectRegistry::find("obj_btnHome"); home >= 0)
            rt().instance_destroy(home);
    }
    // The old flags go first, so building again replaces them instead of stacking a second set.
    rt().instance_destroy(object_of<obj_btn_lang>());
    if (none_chosen()) send_selection("enter");
    load_ = 0;
    FlagOrder order =
        order_flags(packs, voice_present, global.current_mod, rt().device().language());
    for (std::size_t i = 0; i < order.packs.size(); ++i) {
        // Flag 7, for example, is column 2 of row 1 and stands at 512, 228. From flag 20 on, the
        // cells start over at the top left.
        GridCell cell = flag_grid_cell(static_cast<int>(i));
        auto* flag = rt().instance_create<obj_btn_lang>(cell.x, cell.y, -2);
        flag->owner = id;
        flag->hl = i == 0 && order.highlight_first ? 1 : 0;
        flag->pack = order.packs[i];
        flag->sel = flag->pack == std::string(voice_prefix) + global.current_mod ? 1 : 0;
        flag->loc = flag->pack.substr(voice_prefix.size());
        // Needs loc, which is cut from pack just above. off and rdy are read only when drawing and
        // can follow.
        flag->set_up();
        flag->off = network ? 0 : 1;
        flag->rdy = voice_present(flag->pack) ? 1 : 0;
    }
}

void obj_loc_man::flag_tapped(const obj_btn_lang& flag) {
    // The name is kept because the fetch's success event carries only a number, and
    // apply_pending_pack reads it from here when that event arrives.
    pending_pack = flag.pack;
    if (none_chosen()) send_selection("language_tap", flag.loc);
    apply_pending_pack();
}

// Runs on the tap and again when the fetch succeeds; by then the pack has a path, so the second
// run takes the first branch.
void obj_loc_man::apply_pending_pack() {
    if (voice_present(pending_pack)) {
        if (!pending_pack.starts_with(voice_prefix)) return;
        dlog("!CHECK1");
        const std::string code = pending_pack.substr(voice_prefix.size());
        // Must come before current_mod and after_update are changed, as it reads both. The
        // comparison with the old language below depends on the same order.
        if (none_chosen() && global.after_update == 0) send_selection("language_success", code);
        if (code != global.current_mod) global.grPlayed = 0;
        global.current_mod = code;
        global.after_update = 0;
        settings_write_string("main", "lang", code);
        dlog("!!CHECK2");
        files::file_delete(save_path("localized.map"));
        dlog("mk1");
        leave_for_menu();
    } else if (!assets_packs_reachable()) {
        dlog("!!!CHECK3");
        show_connection_error();
    } else {
        fetch_pending();
    }
}

// Swaps the flags for the progress bar. x and y are set to the centre because draw places the bar
// by them.
void obj_loc_man::fetch_pending() {
    loader =
        assets_packs_fetch(pending_pack, id, apply_pending_pack_event, id, download_failed_event);
    rt().instance_destroy(object_of<obj_btn_lang>());
    x = centre_x;
    y = centre_y;
    load_sprite("spr_wait_0", "menu/lang/spr_wait_0.png");
    load_ = 1;
    prog = 0;
    alarm[progress_alarm] = progress_poll;
}

void obj_loc_man::show_connection_error() {
    // An open dialog is reused, so repeated failures don't pile up dialogs.
    auto* shown = rt().first<obj_load_dlg>();
    if (!shown) shown = rt().instance_create<obj_load_dlg>(centre_x, centre_y, 0);
    dialog = shown->id;
    shown->sta = 1;
    if (Instance* ok = rt().find(shown->btn_ok)) ok->visible = true;
}

void obj_loc_man::download_failed() {
    show_connection_error();
    // fetch_pending removed the flags, so they have to be built again; that build also clears
    // load_ and with it the bar.
    alarm[build_alarm] = build_delay;
}

void obj_loc_man::cancel_download() {
    // room_end calls this whether or not a download runs. load_ stays set after the cancel
    // request, until download_cancelled_event has led to a new build.
    if (!load_) return;
    assets_packs_cancel(loader, id, download_cancelled_event);
    prog = 0;
}

void obj_loc_man::download_cancelled() { alarm[build_alarm] = build_delay; }

double obj_loc_man::progress_percent(double downloaded, double total) {
    // Also keeps a total of 0 out of the division. Otherwise 501 of 1000 gives 50, and a count
    // beyond the total is held at 100.
    if (total <= 0 || downloaded <= 1) return 0;
    return std::clamp((downloaded - 1) / total * 100, 0.0, 100.0);
}

void obj_loc_man::poll_progress() {
    // Without a download the alarm isn't set again, so polling ends by itself; each fetch starts
    // it anew.
    if (!load_) return;
    alarm[progress_alarm] = progress_poll;
    // The download may have ended since the last poll.
    auto* download = dynamic_cast<obj_pack_http*>(rt().find(loader));
    if (!download) return;
    if (download->cur_loaded_size > 1)
        prog = progress_percent(download->cur_loaded_size, download->all_loaded_size);
}

void obj_loc_man::watch_network() {
    alarm[network_alarm] = network_poll;
    network = assets_packs_reachable() ? 1 : 0;
    if (network != pre_network) {
        // Only off changes here, so the flags switch between grey and arrow without being rebuilt.
        // rdy is refreshed by the next build_buttons.
        for (obj_btn_lang* flag : rt().all<obj_btn_lang>()) {
            if (flag->owner == id) flag->off = network ? 0 : 1;
        }
        if (network) {
            for (obj_load_dlg* shown : rt().all<obj_load_dlg>()) shown->close();
        }
    }
    pre_network = network;
}

void obj_loc_man::room_end() { cancel_download(); }

void obj_loc_man::draw() {
    if (!load_ || !sprite_exists(sprite_index)) return;
    const double w = sprite_get_width(sprite_index), h = sprite_get_height(sprite_index);
    const double left = x - sprite_get_xoffset(sprite_index);
    const double top = y - sprite_get_yoffset(sprite_index);
    draw_sprite_part_ext(sprite_index, 0, 0, 0, w, h, left, top, 1, 1, c_white, 1);
    // Frame 1 is laid over frame 0 and cut to the progress: a bar 400 wide at 25 percent shows its
    // left 100. left and top take out the sprite's origin, so both frames start at the same
    // corner.
    draw_sprite_part_ext(sprite_index, 1, 0, 0, w * prog / 100, h, left, top, 1, 1, c_white, 1);
}

void obj_loc_man::on_back_key() {
    // Goes to the service directly, without the load_ check of cancel_download.
    if (AssetPackService* service = rt().packs()) service->cancel();
    // Without a language, or in the start room after an update, nothing else leads on: the
    // flags come back.
    if (none_chosen() || rt().room() == rm_start) alarm[build_alarm] = build_delay;
}

void obj_loc_man::leave_for_menu() {
    room_goto_f(global.ab_test_menu == 1 ? rm_menu_map_blur : global.rm_premenu);
}

}  // namespace wy::game
