/*
 * Runs the interstitial and the banner as two small state machines driven by alarms and by the ads
 * service's reports. load() creates the persistent object, which starts the service and the ad
 * layer; async_event() then turns a load report into a ready state or a delayed retry. An
 * interstitial goes from int_load through inter_showing to closed(), which resumes the waiting
 * caller and starts the pause before the next show. The banner is requested by place_banner() when
 * it is missing, hidden at a room change and removed after a delay. Other code asks for an ad
 * through request_interstitial() and reads the kept-free area through banner_area().
 */
#include "game/services/ads_object.h"
#include "game/content/stages.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_api.h"
#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/util/dlog.h"
#include "game/services/ads/ad_layer.h"

namespace wy::game {
namespace {

// The mediation service's app key.
constexpr const char* app_key = "1f4c8a2e";

AdsService& ads() { return rt().services().ads(); }

bool in_banner_list(int room) {
    const auto& list = global.ads_banner_list;
    return std::find(list.begin(), list.end(), room) != list.end();
}

void debug(const std::string& line) { rt().log().debug(line); }

// A text member of a report; empty when it is missing or no text.
std::string text_at(const nlohmann::json& report, const char* key) {
    auto it = report.find(key);
    return it != report.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

void load() {
    // Together with the check for an existing object this makes repeated calls harmless: a second
    // one creates nothing.
    if (global.apk_os_version != 0) return;
    if (!rt().first<obj_mediation>()) rt().instance_create<obj_mediation>(1, 1);
}

void obj_mediation::create() {
    persistent = true;
    if (global.ios || global.apk_os_version == 1) {
        rt().instance_destroy(this);
        return;
    }
    // A 320 by 50 banner in density-independent pixels; the desktop counts 160 dots per inch.
    b_width = 320.0 * rt().room_width() / rt().device().display_width();
    // In a room 720 high on a display 1080 high this gives 50 * 720 / 1080, about 33.3 room units.
    b_height = 50.0 * rt().room_height() / rt().device().display_height();
    delta_x = banner_can_show(rt().room()) ? b_width : 0;
    delta_y = banner_can_show(rt().room()) ? b_height : 0;
    global.room_next_ = noone;
    global.mediation = 1;
    ads().init(app_key, "");
    // 30 * 30 = 900 steps, so the first interstitial is requested half a minute after the object
    // is made.
    alarm[load_interstitial_alarm] = 30 * steps;
    if (!rt().first<obj_ad_layer>()) rt().instance_create<obj_ad_layer>(0, 0);
}

bool obj_mediation::banners_on() const { return global.is_ads_banner == 1 && global.ad == 1; }

void obj_mediation::user_event(int n) {
    if (n == hide_banner_event) hide_banner();
    if (n == show_banner_event) show_banner();
    if (n == show_interstitial_event) show_interstitial();
}

void obj_mediation::alarm_event(int n) {
    switch (n) {
        case load_banner_alarm:
            load_banner();
            break;
        case place_banner_alarm:
            place_banner();
            break;
        case removal_alarm:
            debug("obj_mediation banner: remove banner");
            if (ads().banner_exists()) ads().remove_banner();
            break;
        case load_interstitial_alarm:
            load_interstitial();
            break;
        case reallow_alarm:
            time_inter = 1;
            break;
        // A close that was already handled leaves nothing to end here.
        case close_watchdog_alarm:
            if (!inter_showing) break;
            dlog("obj_mediation inter: no close came; taken as closed");
            // The card goes too, should it still show; its late report finds nothing to close.
            if (ads().interstitial_showing()) ads().close_interstitial();
            closed();
            break;
        default:
            break;
    }
}

// --- Interstitial ---

void obj_mediation::load_interstitial() {
    if (int_load == 0 && global.ad == 1) {
        dlog("obj_mediation inter: load");
        ads().load_interstitial();
    }
}

void obj_mediation::show_interstitial() {
    // The inter_showing check keeps a second request from pausing the audio and restarting the
    // watchdog under a card that is still up.
    if (global.ad != 1 || time_inter == 0 || inter_showing) return;
    // Nothing is loaded: this request is dropped, not queued, and a load is tried 60 steps later
    // for a future one.
    if (int_load != 1) {
        alarm[load_interstitial_alarm] = 2 * steps;
        return;
    }
    audio_pause_all();
    ads().show_interstitial();
    if (!ads().interstitial_showing()) {
        // The service had nothing to show after all: nothing waits on a close.
        dlog("obj_mediation inter: show failed");
        audio_resume_all();
        int_load = 0;
        alarm[load_interstitial_alarm] = 2 * steps;
        return;
    }
    // Set only once the service confirms the show, since request_interstitial() reads this flag to
    // decide whether its caller must wait.
    inter_showing = true;
    alarm[close_watchdog_alarm] = close_watchdog_steps;
}

// Every way a shown ad ends: a close of any status, or the watchdog.
void obj_mediation::closed() {
    inter_showing = false;
    alarm[close_watchdog_alarm] = -1;
    // The callback is copied and cleared before it runs, so the same resume event cannot be run
    // again by a later close.
    const int obj = cb_obj, ev = cb_ev;
    cb_obj = noone;
    cb_ev = noone;
    if (obj != noone && ev >= 0) {
        // Stopped before the resume event, so an alarm 0 that the event itself sets is left alone.
        for (Instance* i : rt().targets(obj)) i->alarm[0] = -1;
        rt().event_user(obj, ev);
    }
    audio_resume_all();
    time_inter = 0;
    alarm[load_interstitial_alarm] = 2 * steps;
    // Shows stay blocked for 900 steps, while the next load is asked for after only 60, so an ad
    // can be ready when the block ends.
    alarm[reallow_alarm] = 30 * steps;
    // Must be 0 before the load alarm fires, because load_interstitial() does nothing while an ad
    // counts as loaded.
    int_load = 0;
}

void obj_mediation::async_event(const AsyncEvent& e) {
    if (e.kind != AsyncKind::ads || !e.data.is_object()) return;
    if (text_at(e.data, "id") != ads_event_id) return;
    const std::string type = text_at(e.data, "type");
    const std::string action = text_at(e.data, "action");
    // A missing or non-integer status becomes 0, which the load branches treat as a failed load.
    const int status =
        e.data.contains("sta") && e.data["sta"].is_number_integer() ? e.data["sta"].get<int>() : 0;
    if (type == ads_inter && action == "load") {
        dlog(std::string("obj_mediation inter: load ") + (status == 1 ? "fill" : "no fill"));
        int_load = status == 1 ? 1 : 0;
        // No fill: the next try comes after 15 * 30 = 450 steps.
        if (int_load == 0) alarm[load_interstitial_alarm] = 15 * steps;
    } else if (type == ads_inter && action == "close") {
        dlog("obj_mediation inter: close " + std::to_string(status));
        // Ignores a close that arrives after the watchdog has ended the show; otherwise the 30 s
        // block would start again.
        if (inter_showing) closed();
    } else if (type == ads_banner && action == "load") {
        if (status == 1) {
            debug("obj_mediation banner: banner load");
            // Placing goes through the alarm, so place_banner() checks the room current at that
            // moment, not the one where the load was requested.
            alarm[place_banner_alarm] = 1;
        } else {
            alarm[load_banner_alarm] = 15 * steps;
        }
    }
}

// --- Banner ---

bool obj_mediation::banner_can_show(int room) const {
    return banners_on() && global.cur_house != tutorial_house && in_banner_list(room);
}

void obj_mediation::room_start() {
    // Only a room where a banner can show keeps space for it.
    delta_x = banner_can_show(rt().room()) ? b_width : 0;
    delta_y = banner_can_show(rt().room()) ? b_height : 0;
    const int room = rt().room();
    if (room == rm_g1_assemble || room == rm_g3_fueling) alarm[place_banner_alarm] = 40;
}

void obj_mediation::room_end() {
    // The banner stays up between two listed rooms. This relies on room_next_ being set before the
    // room ends.
    if (!in_banner_list(global.room_next_)) hide_banner();
}

void obj_mediation::place_banner() {
    debug("obj_mediation banner: 1 place");
    if (!banner_can_show(rt().room())) {
        // Nothing will show: keep no room free for it.
        delta_x = 0;
        delta_y = 0;
        return;
    }
    if (!ads().banner_exists()) {
        debug("obj_mediation banner: 2 no banner yet");
        // A reload that is already counting down, such as the 15 s retry, keeps its time.
        if (alarm[load_banner_alarm] < 0) alarm[load_banner_alarm] = 1;
        return;
    }
    debug("obj_mediation banner: 3 show");
    delta_x = b_width;
    delta_y = b_height;
    ads().set_banner_position(3, 4);
    show_banner();
}

void obj_mediation::load_banner() {
    if (ads().banner_exists() || !banners_on()) return;
    debug("obj_mediation banner: banner reload");
    // A removal still pending from the previous banner would otherwise take away the new one.
    alarm[removal_alarm] = -1;
    ads().add_banner();
}

void obj_mediation::hide_banner() {
    if (!ads().banner_exists()) return;
    ads().set_banner_visible(false);
    // Hiding only starts a 450-step countdown; show_banner() cancels it, so a quick return to a
    // banner room reuses the same banner.
    alarm[removal_alarm] = 15 * steps;
    debug("SET BANNER VIS 0");
}

void obj_mediation::show_banner() {
    if (!ads().banner_exists()) return;
    ads().set_banner_visible(true);
    alarm[removal_alarm] = -1;
    debug("SET BANNER VIS 1");
}

// --- Callers ---

bool request_interstitial(int caller, int resume_event) {
    auto* m = rt().first<obj_mediation>();
    if (!m || global.ad != 1) return false;
    // Without a caller the answer is false even when an ad does show, because nobody has to wait.
    if (caller == noone) {
        rt().event_user(m, obj_mediation::show_interstitial_event);
        return false;
    }
    // A refusal during the 30 s block leaves the loaded ad in place; only a missing ad schedules a
    // load.
    if (m->time_inter == 0 || m->int_load == 0) {
        if (m->int_load == 0)
            m->alarm[obj_mediation::load_interstitial_alarm] = 2 * obj_mediation::steps;
        return false;
    }
    rt().event_user(m, obj_mediation::show_interstitial_event);
    if (!m->inter_showing) return false;
    // The wait is set up only after the show is confirmed, so a failed show leaves neither a timer
    // nor a callback behind.
    for (Instance* i : rt().targets(caller)) i->alarm[0] = 10 * obj_mediation::steps;
    m->cb_obj = caller;
    m->cb_ev = resume_event;
    return true;
}

BannerArea banner_area() {
    auto* m = rt().first<obj_mediation>();
    if (!m || !m->banner_can_show(rt().room())) return {};
    return {m->delta_x, m->delta_y};
}

}  // namespace wy::game
