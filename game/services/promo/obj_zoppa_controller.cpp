/*
 * Fetches a list of promotions, keeps it and its icons in the save folder, and shows the entries
 * in turn on the map. An accepted answer is saved, then missing icons are downloaded one by one,
 * each arrival starting the check again. When none is missing, an alarm leads to next_promo, which
 * picks an entry and raises a flag on the map object; step sees the flag and places the billboards
 * and the character. The saved file, not the answer in memory, feeds the later stages. The
 * controller destroys itself when there is nothing to show.
 */
#include "game/services/promo/obj_zoppa_controller.h"

#include <cmath>

#include "engine/files/fs.h"
#include "engine/files/json_parse.h"
#include "engine/files/protected_map.h"
#include "engine/net/http_reply.h"
#include "engine/net/network.h"
#include "engine/runtime/runtime.h"
#include "game/core/packs/download/pack_clients.h"
#include "game/core/run_objects.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/util/dlog.h"
#include "game/core/util/instances_named.h"
#include "game/core/util/numbers.h"
#include "game/core/util/package_id.h"
#include "game/services/promo/obj_zoppa_obj.h"
#include "game/services/promo/obj_zoppa_static.h"
#include "game/services/promo/promo_answer.h"

namespace wy::game {
namespace {

Runtime& rt() { return Runtime::current(); }

std::string save_path(const std::string& relative) {
    return rt().options().save_dir + "/" + relative;
}

void debug_line(const std::string& line) { rt().log().debug(line); }

std::optional<nlohmann::json> load_cache() {
    auto map = files::load_protected_map(zoppa_map_path());
    if (map && !map->is_object()) return std::nullopt;
    return map;
}

bool has_ads(const nlohmann::json& cache) {
    // contains comes first because reading a missing key of a const JSON object with [] is
    // undefined.
    return cache.contains("ads") && cache["ads"].is_array();
}

// An empty result tells ask() to send nothing. With both switches at 1 the two suffixes add up:
// the name ends in _ios_test and the path gains /zoppa.
std::string request_address() {
    const std::string& host = rt().services().promo_host();
    if (host.empty()) return "";
    std::string name = promo_settings().package_id;
    if (global.apk_os_version == 1) name += "_ios";
    if (global.test_url == 1) return host + "/zoppa/get_promo.php?name=" + name + "_test";
    return host + "/get_promo.php?name=" + name;
}

// Only an id of package shape reaches the installed-app check; others count as not installed.
bool promo_app_installed(const std::string& bundle) {
    return is_package_id(bundle) && rt().services().apps().is_installed(bundle);
}

PromoMapTarget* promo_map() {
    auto maps = instances_with<PromoMapTarget>(obj_menu_map_name);
    return maps.empty() ? nullptr : maps.front();
}

}  // namespace

std::string zoppa_map_path() { return save_path("zoppa.map"); }
std::string zoppa_icon_path(int i) {
    return save_path("zoppa/icons/" + std::to_string(i) + ".png");
}

// Null is a normal result, as the controller removes itself in several cases.
obj_Zoppa_controller* zoppa_controller() { return rt().first<obj_Zoppa_controller>(); }

void obj_Zoppa_controller::create() {
    // A second controller removes itself before it touches global.zoppa_req, so the running one
    // keeps its request state.
    for (obj_Zoppa_controller* c : rt().all<obj_Zoppa_controller>()) {
        if (c != this) {
            rt().instance_destroy(this);
            return;
        }
    }
    persistent = true;
    // 0 means no answer yet in this run, 2 that a reply has come in, and 1 that it passed the
    // checks. Room starts ask again until it is 1.
    global.zoppa_req = 0;
    if (!global.ad) {
        rt().instance_destroy(this);
        return;
    }
    i_url = request_address();
    if (auto cache = load_cache()) {
        // Kept as text so that on_answer can tell whether a new list differs from the saved one.
        promo_json = cache->dump();
        dlog("Saved zoppa json decoded successfully");
    } else {
        promo_json.clear();
        dlog("Error decoding saved json of zoppa");
    }
    if (may_ask()) ask();
    dlog("Zoppa: Asking url " + i_url);
    icons_ready = 0;
}

bool obj_Zoppa_controller::may_ask() const {
    return global.ab_test_menu == 0 && global.ab_test_menu_group != 4;
}

void obj_Zoppa_controller::ask() {
    // Offline (no promotion host): nothing is asked and nothing is shown.
    if (i_url.empty()) return;
    // A new request overwrites the number of the one before, so a late reply to the older one
    // matches nothing in async_event and is ignored.
    p_req = rt().network().http_get(i_url, promo_settings().max_answer_bytes);
}

void obj_Zoppa_controller::room_start() {
    if (!global.ad) {
        rt().instance_destroy(this);
        return;
    }
    if (may_ask() && global.zoppa_req != 1) ask();
    // icons_ready becomes 1 in next_promo. On a later visit to the map the billboards therefore
    // stand at once, and the next promotion follows after a second.
    if (rt().room() != rm_menu_map || icons_ready != 1) return;
    place_billboards();
    arm_next_promo(1);
}

void obj_Zoppa_controller::place_billboards() {
    if (!global.static_promo_enable || !rt().all<obj_zoppa_static>().empty()) return;
    const double offset = promo_map() ? promo_map()->promo_offset() : 0;
    for (auto [bx, by] : {std::pair{818.0, 170.0}, std::pair{1788.0, 180.0}}) {
        auto* b = rt().instance_create<obj_zoppa_static>(bx + offset, by, -1);
        // x includes the map's present offset while xstart keeps the place without it: with an
        // offset of -200 the first billboard stands at 618 and xstart is 818.
        b->xstart = bx;
        b->assign_promo();
    }
}

void obj_Zoppa_controller::step() { place_promotions(); }

void obj_Zoppa_controller::place_promotions() {
    PromoMapTarget* map = promo_map();
    // The flag is cleared only past these tests, so a promotion raised while promo_still() is
    // false waits for a later step.
    if (!map || !map->promo_enable || !map->promo_still()) return;
    map->promo_enable = 0;
    for (obj_zoppa_static* b : rt().all<obj_zoppa_static>()) b->assign_promo();
    // The first promotion of a visit has no billboards yet: they come with it.
    place_billboards();
    if (rt().first<obj_zoppa_obj>()) return;
    place_character(map->promo_offset());
}

void obj_Zoppa_controller::arm_next_promo(double seconds) {
    // Short waits could round to 0 steps, so at least 1 is set: at 30 steps a second, 0.01 s gives
    // 0.3, which rounds to 0 and becomes 1.
    alarm[next_promo_alarm] = std::max(1, static_cast<int>(std::lround(seconds * Runtime::fps)));
}

void obj_Zoppa_controller::alarm_event(int n) {
    if (n == next_promo_alarm) next_promo();
}

void obj_Zoppa_controller::user_event(int n) {
    if (n == check_icons_event) check_icons();
    if (n == clear_icons_event) clear_icons();
}

void obj_Zoppa_controller::async_event(const AsyncEvent& e) {
    if (e.kind != AsyncKind::http) return;
    const int id = e.data.value("id", -1);
    // A reply without a status counts as failed. A status that is neither failed nor done falls
    // through both branches below and changes nothing.
    const int status = e.data.value("status", http_failed);
    dlog("GOT ASYNC: id = " + std::to_string(id) + " ic_get = " + std::to_string(ic_get));
    if (id == p_req) {
        dlog("RECEIVED ZOPPA ANSWER");
        if (status == http_failed) {
            debug_line("Zoppa: connection error: " + e.data.value("error", std::string()));
        } else if (status == http_done) {
            global.zoppa_req = 2;
            on_answer(e.data.value("result", std::string()));
        }
    } else if (id == ic_get) {
        if (status == http_failed) {
            debug_line("Zoppa:  icon download connection error.");
        } else if (status == http_done) {
            dlog("ZOPPA: received one of the icons");
            check_icons();
        }
    }
}

void obj_Zoppa_controller::on_answer(const std::string& body) {
    dlog("Zoppa received:" + body.substr(0, 4096));
    auto parsed = files::parse_json(body);
    if (!parsed) {
        debug_line("Zoppa ERROR: couldnt decode received json");
        return;
    }
    if (parsed->is_object() && parsed->contains("err")) {
        dlog("Zoppa error in answer: " + (*parsed)["err"].dump().substr(0, 512));
        // An error answer leaves global.zoppa_req at 2, so the next room start may ask again.
        return;
    }
    std::string why;
    auto answer = checked_promo_answer(*parsed, promo_settings(), why);
    if (!answer) {
        debug_line("Zoppa ERROR: bad answer: " + why);
        return;
    }
    global.zoppa_req = 1;
    // nlohmann::json keeps object keys sorted by default, so equal lists give equal text even if
    // the host sends the keys in another order.
    if (promo_json.empty() || promo_json != answer->dump()) {
        // Icons are named by their position in the list. After a change, an old 0.png would pass
        // for the icon of the new first entry, so they are removed before the list is saved.
        clear_icons();
        debug_line("Zoppa: save received ads success.");
        files::make_directory(save_path("zoppa"));
        // The text is updated only after a successful save, so it keeps matching the list on the
        // device.
        if (files::save_protected_map(zoppa_map_path(), *answer)) promo_json = answer->dump();
    } else {
        debug_line("Zoppa: no change.");
    }
    // Needed for an unchanged list too, as an earlier run may have ended before its icons were
    // complete.
    check_icons();
}

void obj_Zoppa_controller::check_icons() {
    dlog("ZOPPA: starting check user 2");
    auto cache = load_cache();
    if (!cache) return;
    if (!has_ads(*cache)) {
        debug_line("ZOPPA: no ads.");
        rt().instance_destroy(this);
        return;
    }
    const nlohmann::json& ads = (*cache)["ads"];
    if (ads.empty()) {
        debug_line("ZOPPA: no ads 2.");
        rt().instance_destroy(this);
        return;
    }
    const std::size_t count = std::min(ads.size(), promo_settings().max_entries);
    for (std::size_t i = 0; i < count; ++i) {
        dlog("ZOPPA: checking zoppa list item " + std::to_string(i));
        const std::string file = zoppa_icon_path(static_cast<int>(i));
        // Finds the first gap: with 0.png and 1.png present, 2.png is requested and the method
        // returns. Its arrival calls this method again, which then gets to item 3. One download
        // runs at a time because ic_get holds a single request number.
        if (files::file_exists(file)) continue;
        const nlohmann::json& entry = ads[i];
        const std::string img = entry.is_object() ? entry.value("img", std::string()) : "";
        // The cache is checked again: it is a file on the device and may have been changed.
        if (!is_icon_address(img)) {
            debug_line("ZOPPA: refused icon address of item " + std::to_string(i));
            // Ends the whole check, so the next-promotion alarm is not armed from here.
            return;
        }
        files::make_directory(save_path("zoppa/icons"));
        ic_get = rt().network().http_get_file(img, file, promo_settings().max_icon_bytes);
        dlog("ZOPPA: downloading file " + img);
        return;
    }
    debug_line("ZOPPA: all icons are ready.");
    arm_next_promo(pause);
}

void obj_Zoppa_controller::clear_icons() {
    const std::string dir = save_path("zoppa/icons");
    int removed = 0;
    for (const std::string& f : files::list_directory(dir)) {
        if (files::file_delete(dir + "/" + f)) ++removed;
    }
    debug_line("ZOPPA: cleared " + std::to_string(removed) + " icons");
}

void obj_Zoppa_controller::next_promo() {
    auto cache = load_cache();
    if (!cache) return;
    // A missing pause counts as 0 and is raised to the smallest allowed value.
    pause = std::clamp(cache->contains("pause") ? f_real((*cache)["pause"]) : 0.0,
                       promo_settings().min_pause, promo_settings().max_pause);
    if (!has_ads(*cache)) {
        rt().instance_destroy(this);
        return;
    }
    l_ads = (*cache)["ads"];
    // The same limit as in check_icons, so an entry chosen here is one whose icon was looked for
    // there.
    const int count = static_cast<int>(std::min(l_ads.size(), promo_settings().max_entries));
    bool found = false;
    for (int tries = 0; tries < count && !found; ++tries) {
        // Moves on from the entry shown last and wraps: with three entries, 2 is followed by 0.
        // The loop makes at most count tries, so each entry is tested once.
        icon_numb = icon_numb + 1 >= count || icon_numb < 0 ? 0 : icon_numb + 1;
        const nlohmann::json* entry = current_entry();
        const std::string link = entry ? entry->value("link", std::string()) : "";
        const std::string bundle = extract_bundle(link);
        dlog("Found pack = " + bundle);
        found = !promo_app_installed(bundle);
    }
    // Reached when each app on the list is installed, and also when the list is empty.
    if (!found) {
        for (auto* c : rt().all<obj_zoppa_obj>()) rt().instance_destroy(c);
        for (auto* b : rt().all<obj_zoppa_static>()) rt().instance_destroy(b);
        rt().instance_destroy(this);
        return;
    }
    dlog("ZOPPA: going to create zoppa obj");
    PromoMapTarget* map = promo_map();
    if (rt().room() == rm_menu_map && map && !rt().first<obj_zoppa_obj>()) {
        // Just a request: step does the placing, once the map allows it.
        map->promo_enable = 1;
        icons_ready = 1;
    }
}

// The pointer leads into l_ads, so it holds only until next_promo assigns that list again. It is
// null before an entry is chosen and for an entry that is not an object.
const nlohmann::json* obj_Zoppa_controller::current_entry() const {
    if (!l_ads.is_array() || icon_numb < 0 || icon_numb >= static_cast<int>(l_ads.size()))
        return nullptr;
    const nlohmann::json& e = l_ads[static_cast<std::size_t>(icon_numb)];
    return e.is_object() ? &e : nullptr;
}

std::string obj_Zoppa_controller::current_icon() const { return zoppa_icon_path(icon_numb); }

}  // namespace wy::game
