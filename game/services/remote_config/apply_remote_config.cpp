/*
 * Turns remote switches into fields of the global state, with one apply for each package
 * controller. Each apply reads its own key table through remote_value, so values arrive already
 * checked and a key absent from that table reads as 0. Many switches work one way: 1 sets the
 * field, while 0 leaves whatever an earlier apply put there. Test builds return before anything is
 * read.
 */
#include "game/services/remote_config/apply_remote_config.h"

#include <string>

#include "engine/runtime/runtime.h"
#include "game/core/house_lists.h"
#include "game/core/state/global_state.h"
#include "game/core/state/language_codes.h"
#include "game/core/state/room_table.h"
#include "game/core/state/settings_file.h"
#include "game/core/util/dlog.h"
#include "game/services/ab_tests/ab_tests.h"
#include "game/services/remote_config/remote_keys.h"

namespace wy::game {
namespace {

int andr(const char* key) { return remote_value(andr_remote_keys(), key); }
int other(const char* key) { return remote_value(other_remote_keys(), key); }

bool language_chosen() { return global.current_mod != no_language; }

// The first-run mark of a banner user, written on the first run only.
void mark_new_banner_user() {
    // A user whose settings lack this key was not marked on a first run, so the new-user flag is
    // cleared. Nothing here removes the key, so the mark holds on later runs.
    files::IniFile ini = settings_open();
    if (global.runCount == 1 && !ini.key_exists("rate", "newUser1")) {
        ini.write_string("rate", "newUser1", "true");
        ini.save();
    }
    if (!ini.key_exists("rate", "newUser1")) global.is_user_new_for_banner = 0;
}

// The two flags always end up opposite. Region "NP" gives india 1, halloween 0 and "diwali"; a
// region outside the three listed, or an unset one, gives the Halloween season.
void seasonal_racing() {
    const Value& region = global.region;
    bool india = region == Value("LK") || region == Value("NP") || region == Value("IN");
    global.racing_india_on = india ? 1 : 0;
    global.racing_halloween_on = india ? 0 : 1;
    global.racing_sesonal = india ? "diwali" : "halloween";
}

}  // namespace

void rebuild_house_order() {
    // Building the lists may touch cur_house, so it is saved before the call and put back after
    // it.
    int house = global.cur_house;
    houses_lists_creation_func();
    global.cur_house = house;
}

void apply_andr_remote_config() {
    if (global.test_build) return;
    global.static_promo_enable = andr("static_promo_enable");
    global.collection_on = andr("collection_on");
    if (andr("tutorial_enable") == 1) {
        global.is_tutorial_on = 1;
        // Both conditions can hold in one run: a first run with a language already chosen sets
        // first_tutor and also clears first_run_for_tutorial.
        if (global.runCount == 1 || !language_chosen()) global.first_tutor = 1;
        if (language_chosen()) global.first_run_for_tutorial = 0;
    }
    if (andr("tutorial_skippable") == 1) global.is_tutorial_skippable = 1;
    bool banner = andr("banner_enable") == 1;
    if (banner) {
        global.is_ads_banner = 1;
        // Has to run before the new-user test below, because it may clear the flag tested there.
        mark_new_banner_user();
    }
    if (andr("banner_in_assemble") == 1) global.ads_banner_list.push_back(rm_g1_assemble);
    if (andr("banner_in_fuel") == 1) global.ads_banner_list.push_back(rm_g3_fueling);
    if (andr("inter_on_exit_from_wash") == 1) global.is_inter_after_building = 1;
    if (andr("banner_for_new_users") == 1 && banner && global.is_user_new_for_banner == 0)
        global.is_ads_banner = 0;
    // Comes after the banner decisions above so that it overrides them: with ad at 0 there is no
    // banner, whatever the switches say.
    if (global.ad == 0) global.is_ads_banner = 0;
    if (andr("dlg_on_exit_on") == 1) global.dlg_on_exit = 1;
    if (andr("comics_on") == 1) global.comics_on = 1;
    if (andr("collection_on") == 1) global.collection_on = 1;
    global.ab_test_type = andr("ab_test_collection_banner");
    rt().instance_create<obj_ab_test>(0, 0);
    if (andr("ab_test_menu") == 1) rt().instance_create<obj_ab_test_menu>(0, 0);
    rebuild_house_order();
}

void apply_other_remote_config() {
    if (global.test_build) return;
    global.static_promo_enable = other("static_promo_enable");
    if (other("tutorial_enable") == 1) {
        global.is_tutorial_on = 1;
        if (global.runCount == 1) global.first_tutor = 1;
        dlog(">create tutorial_enable true");
    }
    if (other("tutorial_skippable") == 1) {
        global.is_tutorial_skippable = 1;
        dlog(">create tutorial_skippable true");
    }
    global.collection_on = other("collection_on");
    if (other("racing_season_on") == 1) {
        seasonal_racing();
    } else {
        // Unlike the one-way switches, a season that is off clears its fields, so one set by an
        // earlier apply does not linger.
        global.racing_india_on = 0;
        global.racing_halloween_on = 0;
        global.racing_sesonal.clear();
    }
    if (other("racing_regular_on") == 1) global.racing_regular_on = 1;
}

}  // namespace wy::game
