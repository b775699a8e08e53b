/*
 * Carries one pack request from sending to its end. assets_packs_fetch creates the downloader,
 * fills in the call-backs and starts it; from then on service events reach async_event, which
 * drops those of other requests and passes the rest to a handler by status. Completion updates
 * global.loaded_pack and the include flags, saves, calls back and may change the room. A stall
 * alarm runs alongside and fails the download when progress stops.
 */
#include "game/core/packs/download/obj_pack_http.h"

#include "engine/files/fs.h"
#include "engine/packs/asset_pack_service.h"
#include "engine/packs/pack_events.h"
#include "engine/runtime/runtime.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/packs/download/pack_clients.h"
#include "game/core/room_change.h"
#include "game/core/start_stage.h"
#include "game/core/state/global_state.h"
#include "game/core/state/language_codes.h"
#include "game/core/state/room_table.h"
#include "game/core/state/save_path.h"
#include "game/core/state/settings_file.h"
#include "game/core/touch/mt_obj.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/core/util/names.h"

namespace wy::game {
namespace {

constexpr std::string_view voice_prefix = "voice_";

// A missing field or one of another type gives an empty text, since get on a wrong JSON type would
// throw inside the event handler.
std::string text_field(const nlohmann::json& event, const char* key) {
    auto it = event.find(key);
    return it != event.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double number_field(const nlohmann::json& event, const char* key) {
    auto it = event.find(key);
    return it != event.end() && it->is_number() ? it->get<double>() : 0;
}

std::string house_name(int house) { return get_name_house(house).value_or(""); }

// Without a service nothing can be fetched: the request fails as a refused one would.
PackDownload send_download(const std::string& request) {
    if (AssetPackService* packs = rt().packs()) return packs->start_download(request);
    // The id -1 in this event equals the -1 returned below and kept in request, so async_event
    // accepts the error as this download's own.
    rt().post_async(pack_error_event(-1, request, "no asset-pack service"));
    return {-1, "no asset-pack service for " + request};
}

void cancel_at_service() {
    if (AssetPackService* packs = rt().packs()) packs->cancel();
}

}  // namespace

void obj_pack_http::user_event(int n) {
    switch (n) {
        case start_event:
            start();
            break;
        case fail_event:
            fail();
            break;
        case succeed_event:
            succeed();
            break;
        case cancel_event:
            cancel();
            break;
        default:
            break;
    }
}

void obj_pack_http::start() {
    if (pack.empty()) return;
    // Events are matched against this copy, so a later change of pack does not affect the running
    // request.
    pending_pack = pack;
    // No real size equals -1, so the first progress event arms the stall alarm again even when it
    // reports 0 bytes.
    last_loaded_size = -1;
    // Armed from the start: a service that never answers fails the download as a stall does,
    // instead of leaving its overlay over the room for ever.
    alarm[stall_alarm] = stall_frames;
    PackDownload download = send_download(pending_pack);
    // A resend replaces the id, after which events of the earlier request no longer match.
    request = download.request;
    // A pack the service already holds is recorded right away, but the success call-back still
    // waits for the "complete" event.
    if (state_is_ready(assets_packs_state(pending_pack))) {
        set_pack_present(pending_pack);
        save_loaded_pack();
        include_pack_houses(pending_pack);
    }
    dlog(download.reply);
}

void obj_pack_http::fail() {
    if (!cancelled && rt().instance_exists(f_obj)) rt().event_user(f_obj, f_ev);
    rt().instance_destroy(this);
}

void obj_pack_http::succeed() {
    rt().event_user(s_obj, s_ev);
    rt().instance_destroy(this);
}

void obj_pack_http::cancel() {
    rt().event_user(cancel_obj, cancel_ev);
    // From here on fail() stays silent and on_error does not resend. The downloader itself lives
    // on until the service's "cancel" event or another ending arrives.
    cancelled = 1;
    cancel_at_service();
}

void obj_pack_http::alarm_event(int n) {
    // The service's download goes on: a cancel there would drop the other queued requests too,
    // and the service ends a silent or trickling transfer by itself.
    if (n == stall_alarm) fail();
}

void obj_pack_http::async_event(const AsyncEvent& e) {
    if (e.kind != AsyncKind::pack || text_field(e.data, "id") != pack_event_id) return;
    auto id = e.data.find("request");
    // The pack name is compared as well as the id because downloads started without a service all
    // share the id -1.
    bool ours = id != e.data.end() && id->is_number_integer() && id->get<int>() == request &&
                text_field(e.data, "pack") == pending_pack;
    if (!ours) return;
    std::string status = text_field(e.data, "status");
    if (status == "download") {
        on_progress(e.data);
    } else if (status == "complete") {
        on_complete();
    } else if (status == "error") {
        on_error();
    } else if (status == "cancel") {
        on_cancelled();
    } else {
        // An unknown status ends the download as a failure rather than leaving it waiting for the
        // alarm.
        dlog("!default!");
        fail();
    }
}

void obj_pack_http::on_progress(const nlohmann::json& event) {
    all_loaded_size = number_field(event, "total_size");
    cur_loaded_size = number_field(event, "downloaded_size");
    // Only a changed size buys another 180 frames. For sizes 0, 100, 100 the alarm is armed by the
    // first two events and keeps running down through the third.
    if (cur_loaded_size != last_loaded_size) {
        last_loaded_size = cur_loaded_size;
        alarm[stall_alarm] = stall_frames;
    }
}

void obj_pack_http::on_complete() {
    alarm[stall_alarm] = -1;
    dlog("async complate - " + pending_pack);
    // Tested before the search for "house" below, which this text would match too. It is recorded
    // as two keys because lookups ask for single pack names, and it leaves the player in the
    // current room.
    if (pending_pack == "house,hospital") {
        set_pack_present("house");
        set_pack_present("hospital");
        include_pack_houses(pending_pack);
        save_loaded_pack();
        succeed();
    } else if (pending_pack == "hospital") {
        set_pack_present(pending_pack);
        save_loaded_pack();
        succeed();
        include_pack_houses(pending_pack);
        enter_chosen_house("end_download");
    } else if (pending_pack.find("house") != std::string::npos) {
        // Reached by "house" and by sub-packs such as "house/pack_forge". The record is saved
        // before the call-back and the room change.
        set_pack_present(pending_pack);
        include_pack_houses(pending_pack);
        save_loaded_pack();
        succeed();
        enter_chosen_house("end_dowload");
    } else {
        complete_voice_pack();
    }
}

// Makes the downloaded voice the game's language: "voice_ru" gives the code "ru", and a name
// without the prefix is taken whole.
void obj_pack_http::complete_voice_pack() {
    set_pack_present(pending_pack);
    std::string code = pending_pack.starts_with(voice_prefix)
                           ? pending_pack.substr(voice_prefix.size())
                           : pending_pack;
    // This test and the next one compare with the old language, so both must stay above the
    // assignment. The first reports a first choice of language, the second resets grPlayed only
    // when the language really changes.
    if (global.current_mod == no_language) {
        send_event("first_step_1session", "language_selection", "language_success", code);
    }
    if (code != global.current_mod) global.grPlayed = 0;
    global.current_mod = code;
    settings_write_string("main", "lang", code);
    files::file_delete(save_path("localized.map"));
    save_loaded_pack();
    dlog("!Complete");
    global.after_update = 0;
    succeed();
    room_goto_f(global.ab_test_menu ? rm_menu_map_blur : rm_menu_map);
}

void obj_pack_http::enter_chosen_house(const char* end_of_download) {
    // The analytics below name the house being entered.
    global.cur_house = global.next_house;
    global.cur_stage = 0;
    for (DownloadDialog* dialog : instances_with<DownloadDialog>(obj_load_dlg_name)) {
        dialog->close();
    }
    int room = rt().room();
    if (room == rm_collection) {
        send_event("collection", "tap_shadow", "success_enter_level");
    } else if (room == rm_menu_map_blur) {
        // The stage is counted from 1 in the event, so next_stage 0 is sent with the suffix "_1".
        send_event("test_menu", "menu_button_click",
                   house_name(global.next_house) + "_" + std::to_string(global.next_stage + 1),
                   "end_scheme", end_of_download);
    } else if (room == rm_parade) {
        send_event("test_menu", "test_parade_next_house", house_name(global.cur_house), "dlg_click",
                   "end_download");
    }
    // Runs from whatever room the download ended in; the room only decides which event is sent,
    // and the house opens at stage 0.
    start_stage(global.next_house, 0);
}

void obj_pack_http::on_error() {
    dlog("async error");
    cur_loaded_size = 0;
    // The request goes out once more and the download fails at once: the resend may still land
    // the pack, which the next start then finds present. The language screen's buttons offer
    // the player another choice instead, and a cancelled download is not asked for again.
    if (!cancelled && instances_named(obj_btn_lang_name).empty()) start();
    fail();
}

void obj_pack_http::on_cancelled() {
    dlog("Cancel downloading");
    // Packs that finished before the cancel took effect are picked up here and count as present.
    assets_pack_cheak_ready();
    // Undoes the freeze made by obj_pack_man::start_download. It comes before the loop so that the
    // mt_enable = false set there for the overlay is the value that stands.
    set_all_touchable(true);
    set_map_back_key(true);
    // The failure target is put back by role: each cast acts only if the instance has that
    // interface. Clearing load_ is what stops obj_pack_man from drawing.
    for (Instance* shown : rt().targets(f_obj)) {
        if (auto* progress = dynamic_cast<PackProgressShown*>(shown)) progress->load_ = 0;
        if (auto* touchable = dynamic_cast<mtObj*>(shown)) touchable->mt_enable = false;
        if (auto* back = dynamic_cast<BackKeyTarget*>(shown)) back->track_back_key = true;
    }
    // Destroyed directly, not through fail(), so a cancel does not open the connection-error
    // dialog.
    rt().instance_destroy(this);
}

int assets_packs_fetch(const std::string& pack, int s_obj, int s_ev, int f_obj, int f_ev) {
    auto* downloader = rt().instance_create<obj_pack_http>(0, 0);
    downloader->pack = pack;
    downloader->s_obj = s_obj;
    downloader->s_ev = s_ev;
    downloader->f_obj = f_obj;
    downloader->f_ev = f_ev;
    // The pack must be set by now, since start() returns at once on an empty one.
    downloader->start();
    return downloader->id;
}

// The call-back is stored before cancel(), which fires it immediately. An id whose downloader has
// already gone finds nothing and is ignored.
void assets_packs_cancel(int downloader, int cancel_obj, int cancel_ev) {
    auto* d = dynamic_cast<obj_pack_http*>(rt().find(downloader));
    if (!d) return;
    d->cancel_obj = cancel_obj;
    d->cancel_ev = cancel_ev;
    d->cancel();
}

}  // namespace wy::game
