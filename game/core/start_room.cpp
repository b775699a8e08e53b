/*
 * Plays the splash while the region is looked up, then picks the first room. The HTTP reply lands
 * in region_answer_, and a repeating alarm copies it to global.region. The end of the animation
 * checks the voice packs and sets the routing alarm, whose handler reads the language, the update
 * flag and the saved progress to choose the room. Routing does not wait for the region, so a slow
 * reply cannot hold up the start.
 */
#include "game/core/start_room.h"
#include "game/content/stages.h"

#include <cctype>
#include <climits>
#include <string>

#include "engine/files/fs.h"
#include "engine/files/stored_number.h"
#include "engine/net/http_reply.h"
#include "game/content/packs.h"
#include "game/core/game.h"
#include "game/core/house_lists.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/room_change.h"
#include "game/core/run_objects.h"
#include "game/core/screen/fit_to_screen.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/language_codes.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/state/save_path.h"
#include "game/core/state/settings_file.h"
#include "game/core/util/instances_named.h"
#include "game/core/util/names.h"

namespace wy::game {
namespace {

constexpr int start_jingle = 647;
constexpr int last_house_with_pack = 10;
const Value region_failed = -1;

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

std::string voice_sound_folder(const std::string& code) {
    // The code "de" gives "voice_de/de/sound".
    return "voice_" + code + "/" + code + "/sound";
}

// The language manager belongs to the language screen, which builds on this module: it is
// found and created by its object name.
ObjectIndex language_manager() { return ObjectRegistry::find("obj_loc_man"); }

// [game] last_house when it is a whole number naming a known house, else -1.
int stored_last_house() {
    double stored = settings_open().read_real("game", "last_house", -1);
    int house = files::stored_int(stored, -1, INT_MAX, -1);
    // The comparison drops fractions: a stored 3.5 equals no int, so it gives -1.
    if (stored != house || !get_name_house(house)) return -1;
    return house;
}

// A two-letter country code, upper-cased; nothing for any other reply.
std::optional<Value> country_code(const std::string& body) {
    std::string code;
    for (char c : body) {
        // White space is dropped wherever it stands, so "in\n" becomes "IN", while a longer reply
        // such as an error page fails the length test below.
        if (!std::isspace(static_cast<unsigned char>(c))) code += c;
    }
    if (code.size() != 2 || !std::isalpha(static_cast<unsigned char>(code[0])) ||
        !std::isalpha(static_cast<unsigned char>(code[1]))) {
        return std::nullopt;
    }
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Value(code);
}

}  // namespace

std::string racing_season_of(const Value& region) {
    static constexpr std::string_view diwali_regions[] = {"LK", "NP", "IN"};
    // A failed lookup is the number -1 and not text, so it gets no season. The codes are compared
    // case-sensitively, which relies on country_code having upper-cased them.
    if (!region.is_text() || region.text().empty()) return "";
    for (std::string_view r : diwali_regions) {
        if (region.text() == r) return "diwali";
    }
    return "halloween";
}

void obj_start::create() {
    snd(start_jingle);
    Game::current().hooks().package_init();
    alarm[region_poll] = 1;
    const std::string& url = Game::current().options().ip_location_url;
    if (url.empty()) {
        // With no address to ask, the answer is set at once and the first poll settles the region.
        region_answer_ = region_failed;
    } else {
        region_request_ = rt().network().http_get(url);
    }

    SpriteFile splash = builtin_sprite_file("start/spr_splash_strip24.png");
    sprite_index = sprite_file_add(splash.disk, splash_frames);
    set_centre_origin(sprite_index);  // the instance stands at the room's centre
    if (sprite_index < 0) sprite_index = blank_sprite(rt().room_width(), rt().room_height());
    int frames = std::max(rt().renderer().sprite_get_number(sprite_index), 1);
    image_index = 0;
    image_speed = static_cast<double>(frames) / splash_steps;
}

void obj_start::async_event(const AsyncEvent& e) {
    if (e.kind != AsyncKind::http || e.data.value("id", -1) != region_request_) return;
    int status = e.data.value("status", http_failed);
    if (status == http_done) {
        // A reply that is no country code counts as a failure and not as unanswered; otherwise the
        // poll would go on forever.
        region_answer_ = country_code(e.data.value("result", "")).value_or(region_failed);
    } else if (status == http_failed) {
        region_answer_ = region_failed;
    }
}

void obj_start::alarm_event(int n) {
    if (n == region_poll) poll_region();
    if (n == routing) route();
}

void obj_start::poll_region() {
    // An empty optional means the reply is still pending, which differs from region_failed, a
    // settled answer. Only the pending case sets the alarm again.
    if (region_answer_) {
        global.region = *region_answer_;
        if (global.racing_on) global.racing_sesonal = racing_season_of(global.region);
        return;
    }
    alarm[region_poll] = region_poll_steps;
}

void obj_start::animation_end() {
    // Stopping on the last frame, index 23 of 24, keeps the animation from looping and this event
    // from running again.
    image_speed = 0;
    image_index = std::max(rt().renderer().sprite_get_number(sprite_index) - 1, 0);
    anim_end = 1;
    check_voice_packs();
    // Clearing the language makes route choose the language screen. It comes after the voice
    // check, which needs the stored language.
    if (global.first_init == 0) global.current_mod = std::string(no_language);
    // The delay depends on what poll_region has copied so far; a failure that arrives later does
    // not shorten it.
    alarm[routing] = global.region == region_failed ? route_delay_offline_steps : route_delay_steps;
    for (int house = 0; house <= last_house_with_pack; ++house) {
        std::string pack = get_pack_name(house);
        if (pack != "default" && !assets_packs_get_path(pack).empty()) include_house(house);
    }
    Game::current().hooks().ads_load();
}

void obj_start::check_voice_packs() {
    if (global.current_mod == "en") {
        for (auto& [key, present] : global.loaded_pack.items()) {
            if (contains(key, "en") || !key.starts_with("voice_")) continue;
            std::string code = key.substr(6);
            if (!is_language_code(code)) continue;
            // In English no voice pack is needed, so one whose folder exists but whose sound is
            // not ready is only marked absent in global.loaded_pack.
            if (files::directory_exists(save_path(key)) &&
                contains(assets_packs_state(voice_sound_folder(code)), pack_state_not_ready)) {
                present = 0;
            }
        }
    }
    // No language chosen yet: there is no voice pack to check, the language screen comes next.
    const std::string code = global.current_mod;
    if (code == "en" || code == no_language || global.ios ||
        !contains(assets_packs_state(voice_sound_folder(code)), pack_state_not_ready)) {
        return;
    }
    // This flag alone sends route to the language screen. If the packs can't be reached the
    // language is cleared as well; otherwise the language manager is created, and route does
    // nothing while it exists.
    global.after_update = 1;
    if (!assets_packs_reachable()) {
        global.current_mod = std::string(no_language);
    } else if (ObjectIndex manager = language_manager(); manager >= 0) {
        rt().instance_create_object(manager, 0, 0);
    }
}

void obj_start::route() {
    for (auto* a : instances_with<AnalyticsHeartbeats>(obj_analytics_name)) {
        a->restart_total_heartbeat();
    }
    // The alarm is not set again here, so while the manager exists the next room is left to
    // others. The splash then stays until clean_up.
    if (rt().instance_exists(language_manager())) return;
    if (global.current_mod == no_language || global.after_update == 1) {
        room_goto_f(rm_langsel);
    } else if (global.ab_test_menu == 1) {
        // House 0 and a missing or invalid last house (-1) both fail the test for a positive house
        // and go to the pre-menu.
        room_goto_f(rm_menu_map_blur);
    } else if (int house = stored_last_house(); house > 0) {
        global.cur_house = house;
        if (house == tutorial_house) {
            global.cur_house = 0;
            room_goto_f(global.rm_premenu);
        } else if (house_position(house) < 0) {
            room_goto_f(rm_menu_map);
        } else {
            bool finished = get_progress(house) >= get_level_nums(house);
            // With 12 stages, progress 5 opens the menu at stage 5, while progress 12 means
            // finished and takes the separate mark from get_progress_ext.
            global.cur_stage = finished ? get_progress_ext(house) : get_progress(house);
            room_goto_f(rm_menu);
        }
    } else {
        room_goto_f(global.rm_premenu);
    }
    free_splash();
}

void obj_start::draw() {
    rt().renderer().draw_clear(c_white, 1);
    // After route has freed the splash the room may still be drawn, and then shows plain white.
    if (rt().renderer().sprite_exists(sprite_index)) draw_self();
}

void obj_start::clean_up() { free_splash(); }

void obj_start::free_splash() {
    if (rt().renderer().sprite_exists(sprite_index)) rt().renderer().sprite_delete(sprite_index);
    // Both route and clean_up come here; the reset handle keeps the second call from deleting a
    // sprite again.
    sprite_index = -1;
}

void rm_start_creation() {
    global.rm4_viewdown = 0;
    global.show_houses_first_time = 1;
    fitToScreen();
}

}  // namespace wy::game
