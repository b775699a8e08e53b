/*
 * Assigns the player to test groups and applies what each group changes. Three objects follow the
 * same path on creation: open the settings file, draw and save a group if the player may still
 * join, read it back, then set global switches and send analytics. The saved section is what keeps
 * a player in the same group from run to run. An object whose test does not apply destroys itself
 * before it changes anything.
 */
#include "game/services/ab_tests/ab_tests.h"

#include <string>

#include "engine/files/stored_number.h"
#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/state/settings_file.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/services/ads_object.h"
#include "game/services/remote_config/apply_remote_config.h"

namespace wy::game {
namespace {

constexpr const char* collection_section = "ab_test_collection_1";
constexpr const char* menu_section = "ab_test_menu";
constexpr const char* new_year_section = "ab_test_new_year";
// Stored in place of a drawn group, so later runs also know that the player is outside the test.
constexpr int not_in_menu_test = -10;

// A missing key reads as -1, which matches no group below.
int stored(const files::IniFile& ini, const char* section, const char* key) {
    return files::stored_int(ini.read_real(section, key, -1), INT_MIN, INT_MAX, -1);
}

int draw_group(int from, int to) { return rt().random().irandom_range(from, to); }

void banner_group(int group) {
    send_event("ab_test_data", "2nd_group_data", group);
    // Group 4 turns banners on and, if the ads object exists, has it load one on its next alarm.
    // Groups 5 and 6 turn them off; other groups keep the current setting.
    if (group == 4) {
        global.is_ads_banner = 1;
        if (auto* ads = rt().first<obj_mediation>())
            ads->alarm[obj_mediation::load_banner_alarm] = 1;
        send_event("ab_test_data", "2nd_group_data", group);
    } else if (group == 5 || group == 6) {
        global.is_ads_banner = 0;
        send_event("ab_test_data", "2nd_group_data", group);
    }
}

void collection_group(int type, int group) {
    send_event("ab_test_data", "test_switch", type);
    // Group 1 has the collection on and group 2 has it off; the rest are left as they were and
    // send no group event.
    if (group == 1 || group == 2) {
        global.collection_on = group == 1 ? 1 : 0;
        send_event("ab_test_data", "1st_group_data", group);
    }
}

// Where the test menu's next-house button continues: kept when the progress map has it.
void last_played_defaults() {
    nlohmann::json& progress = global.progress;
    if (!progress.contains("last_played_house") && !global.buildings_order_list.empty())
        progress["last_played_house"] = global.buildings_order_list.front();
    if (!progress.contains("last_played_stage")) progress["last_played_stage"] = 0;
    // With no saved house and an empty order list, this lookup adds a null entry. That is not a
    // number, so the global keeps its value.
    global.last_played_house = progress["last_played_house"].is_number()
                                   ? files::stored_int(progress["last_played_house"].get<double>())
                                   : global.last_played_house;
    global.last_played_stage = progress["last_played_stage"].is_number()
                                   ? files::stored_int(progress["last_played_stage"].get<double>())
                                   : global.last_played_stage;
}

}  // namespace

void obj_ab_test::create() {
    int type = global.ab_test_type;
    files::IniFile ini = settings_open();
    if (!ini.section_exists(collection_section)) {
        // Joining is possible in the first run only, and only while a test type is set.
        if (type <= 0 || global.runCount != 1) {
            rt().instance_destroy(this);
            return;
        }
        ini.write_string(collection_section, "type", std::to_string(type));
        ini.write_string(collection_section, "group", std::to_string(draw_group(1, 12)));
        ini.save();
    } else if (stored(ini, collection_section, "type") != type) {
        rt().instance_destroy(this);
        return;
    }
    int group = stored(ini, collection_section, "group");
    global.ab_test_group = group;
    dlog("ab_test group = " + std::to_string(group));
    // The same draw of 1 to 12 serves both types: type 1 acts on groups 1 and 2, type 2 on groups
    // 4 to 6.
    if (type == 1) collection_group(type, group);
    if (type == 2) banner_group(group);
}

void obj_ab_test_menu::create() {
    files::IniFile ini = settings_open();
    // A player whose first run passed without a group does not join later.
    if (global.runCount > 1 && !ini.section_exists(menu_section)) {
        rt().instance_destroy(this);
        return;
    }
    // A group is drawn once; a later creation in the first run re-reads it, so a user is never
    // reported under two groups.
    if (global.runCount == 1 && !ini.key_exists(menu_section, "group")) {
        int group =
            global.ab_test_menu_group == not_in_menu_test ? not_in_menu_test : draw_group(1, 10);
        ini.write_real(menu_section, "group", group);
        ini.save();
    }
    int group = stored(ini, menu_section, "group");
    global.ab_test_menu_group = group;
    dlog("ab_test_menu group = " + std::to_string(group));
    // Groups 1 to 3 get the test menu and group 4 does not, but all four lose the collection.
    // Groups 5 to 10 change nothing and are not reported.
    if (group >= 1 && group <= 4) {
        global.ab_test_menu = group <= 3 ? 1 : 0;
        global.collection_on = 0;
        send_event("ab_test_data_menu", "group_data", group);
    } else if (group == not_in_menu_test) {
        global.ab_test_menu = 0;
        // The flag keeps a later creation from reporting this again.
        if (global.ab_test_menu_no_group_sent == 0) {
            send_event("ab_test_data_menu", "group_data", "no_test_group");
            global.ab_test_menu_no_group_sent = 1;
        }
    }
    // The order comes first, because last_played_defaults() takes its front house when none is
    // saved.
    rebuild_house_order();
    last_played_defaults();
}

// tm_year counts from 1900 and tm_mon from 0. mktime() reads the fields as local time, and -1 lets
// it work out daylight saving. The closing second itself still counts as open.
bool new_year_draw_open(std::time_t now) {
    std::tm end{};
    end.tm_year = 2021 - 1900;
    end.tm_mon = 11;
    end.tm_mday = 9;
    end.tm_sec = 1;
    end.tm_isdst = -1;
    return now <= std::mktime(&end);
}

void obj_ab_test_new_year::create() {
    files::IniFile ini = settings_open();
    bool has_section = ini.section_exists(new_year_section);
    if (global.runCount > 1 && !has_section) {
        rt().instance_destroy(this);
        return;
    }
    // A first run after the draw has closed goes on without a section: the group reads as -1, so
    // nothing below is changed or sent.
    if (!has_section && new_year_draw_open(std::time(nullptr))) {
        ini.write_string(new_year_section, "group", std::to_string(draw_group(1, 20)));
        ini.save();
    }
    int group = stored(ini, new_year_section, "group");
    dlog("New_year_ab_test: group = " + std::to_string(group));
    // Groups 2 and 3 run without the event. Group 1 keeps it but is still reported, and 4 to 20
    // are neither changed nor reported.
    if (group == 2 || group == 3) {
        global.events_numb = -1;
        global.events_name = -1;
    }
    if (group >= 1 && group <= 3)
        send_event("ab_test_data", "NY_data", "NY_" + std::to_string(group));
}

}  // namespace wy::game
