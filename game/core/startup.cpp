#include "game/core/startup.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/files/fs.h"
#include "engine/files/protected_map.h"
#include "engine/files/stored_number.h"
#include "game/core/game.h"
#include "game/core/house_lists.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/language_codes.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/save_path.h"
#include "game/core/state/saved_maps.h"
#include "game/core/state/settings_file.h"
#include "game/core/util/dlog.h"
#include "game/core/util/numbers.h"

namespace wy::game {
namespace {

constexpr int progress_load_retries = 5;
constexpr int progress_pause_min_ms = 150, progress_pause_max_ms = 350;
constexpr int old_shared_stages =
    18;  // house 0's stages, which older versions counted with house 1's

int whole(double value) { return files::stored_int(value); }

// The rate-us triggers: the map of rateUs.map and the global of each key.
struct RateUsKey {
    const char* key;
    int GlobalState::*global;
};
constexpr std::array<RateUsKey, 7> rateus_keys = {{
    {"rateus_on_parental_enter", &GlobalState::rateus_on_parental_enter},
    {"rateus_on_parental_enter_off", &GlobalState::rateus_on_parental_enter_off},
    {"rateus_on_parental_enter_cnt", &GlobalState::rateus_on_parental_enter_cnt},
    {"rateus_on_pause", &GlobalState::rateus_on_pause},
    {"rateus_on_pause_off", &GlobalState::rateus_on_pause_off},
    {"rateus_on_menu_new", &GlobalState::rateus_on_menu_new},
    {"rateus_on_menu_new_off", &GlobalState::rateus_on_menu_new_off},
}};

void load_rateus_map() {
    auto stored = load_saved_map(rateus_file);
    if (stored) {
        global.rateus_map = std::move(*stored);
    } else {
        global.rateus_map = nlohmann::json::object();
        for (const RateUsKey& k : rateus_keys) global.rateus_map[k.key] = 0;
    }
    for (const RateUsKey& k : rateus_keys) {
        global.*k.global = whole(f_real(global.rateus_map.value(k.key, nlohmann::json())));
    }
    global.rateus_standart_event = 0;
    global.rateus_on_parental_enter_event = 0;
    global.rateus_on_pause_event = 0;
    global.rateus_on_menu_new_event = 0;
    if (global.rateus_on_parental_enter_cnt > 2) {
        global.rateus_on_parental_enter_off = 1;
        global.rateus_map["rateus_on_parental_enter_off"] = 1;
        save_saved_map(rateus_file, global.rateus_map);
    }
}

// The language code of settings.ini; anything but "XX" or one of the game's codes is "XX".
std::string stored_language(const files::IniFile& ini) {
    std::string code = ini.read_string("main", "lang", std::string(no_language));
    return is_language_code(code) ? code : std::string(no_language);
}

void read_settings() {
    files::IniFile ini = settings_open();
    global.music = ini.read_string("main", "music", "1") == "1";
    if (ini.read_string("main", "sound", "1") == "1") {
        global.sound = 1;
    } else {
        global.sound = 0;
        global.music = 0;
    }
    global.vibro = ini.read_string("main", "vibro", "1") == "1";
    global.rated = ini.read_string("rate", "rated", "0") == "1";
    global.rated_ver = ini.read_string("rate", "rated_ver", "0");

    global.runCount = whole(f_real(ini.read_string("rate", "runCnt", "0")) + 1);
    ini.write_string("rate", "runCnt", number_text(global.runCount));
    ini.save();

    global.current_mod = stored_language(ini);
    global.zoppa_req = 0;
    if (global.runCount == 1 && !ini.key_exists("rate", "newUserGLobal")) {
        ini.write_string("rate", "newUserGLobal", "true");
        ini.save();
    }
    if (!ini.key_exists("rate", "newUserGLobal")) global.is_user_new_global = 0;
}

// player.map, loaded again after short pauses while it is unreadable. A file that stays
// unreadable is kept aside (player.map.corrupt, .corrupt.1, ...) before anything can save over
// it; when that fails, player.map is not written during this run.
nlohmann::json load_progress_map() {
    std::string path = save_path(progress_file);
    if (!files::file_exists(path)) return nlohmann::json::object();
    auto map = files::load_protected_map(path);
    for (int retry = 0; !map && retry < progress_load_retries; ++retry) {
        rt().device().sleep_ms(
            rt().random().irandom_range(progress_pause_min_ms, progress_pause_max_ms));
        map = files::load_protected_map(path);
    }
    if (map) return std::move(*map);
    keep_damaged_map_aside(progress_file);
    dlog("Player progress corrupted!");
    return nlohmann::json::object();
}

// The stored value of a key, added as the given text when it is missing.
const nlohmann::json& with_default(const char* key, const char* text) {
    if (!global.progress.contains(key)) global.progress[key] = text;
    return global.progress[key];
}

void complete_progress_map() {
    if (global.progress.contains("last_played_house")) {
        global.last_played_house = whole(f_real(global.progress["last_played_house"]));
    }
    if (global.progress.contains("last_played_stage")) {
        global.last_played_stage = whole(f_real(global.progress["last_played_stage"]));
    }

    with_default("collection_tutorial_progress", "0");
    const nlohmann::json& first_enter = with_default("collection_first_enter", "0");
    global.collection_first_enter =
        first_enter.is_string() ? first_enter.get<std::string>() : number_text(f_real(first_enter));
    if (global.collection_first_enter == "1") {
        global.collection_first_enter = "2";
        global.progress["collection_first_enter"] = "2";
        save_progress();
    }

    global.racing_pitstop_tutorial_progress =
        whole(f_real(with_default("racing_pitstop_tutorial_progress", "0")));
    if (global.racing_pitstop_tutorial_progress > 2) global.racing_pitstop_tutorial = 0;

    struct Flag {
        const char* key;
        const char* text;
        int GlobalState::*global;
    };
    static constexpr std::array<Flag, 7> flags = {{
        {"racing_puzzle_tutorial", "1", &GlobalState::racing_puzzle_tutorial},
        {"racing_pick_tutorial", "1", &GlobalState::racing_pick_tutorial},
        {"racing_choose_tutorial", "1", &GlobalState::racing_choose_tutorial},
        {"racing_lever_tutorial", "1", &GlobalState::racing_lever_tutorial},
        {"racing_analytics_global_cycle", "0", &GlobalState::racing_analytics_global_cycle},
        {"first_menu_click", "1", &GlobalState::first_menu_click},
        {"first_new_year_enter", "1", &GlobalState::first_new_year_enter},
    }};
    for (const Flag& f : flags) global.*f.global = whole(f_real(with_default(f.key, f.text)));
}

// Older versions kept progress in [game] of settings.ini. The moved progress is saved to
// player.map first and the old keys are removed only once that worked, so a failed write
// loses nothing; a stage count already stored in player.map is never lowered.
void migrate_old_progress(files::IniFile& ini) {
    std::map<int, double> moved;  // house -> stages
    std::vector<std::string> old_keys;
    double level = ini.read_real("game", "level", -1);
    if (level > 0) {
        if (level <= old_shared_stages) {
            moved[0] = level;
        } else {
            moved[0] = old_shared_stages;
            moved[1] = level - old_shared_stages;
        }
        old_keys.push_back("level");
    }
    for (int house = 0; house < 4; ++house) {
        std::string key = "level" + std::to_string(house);
        double stages = ini.read_real("game", key, -1);
        if (stages <= 0) continue;
        moved[house] = stages;
        old_keys.push_back(key);
    }
    if (old_keys.empty()) return;
    for (const auto& [house, stages] : moved) {
        if (get_progress(house) < stages) global.progress[std::to_string(house)] = stages;
    }
    if (!save_progress()) return;  // the old keys stay for the next start
    for (const std::string& key : old_keys) ini.key_delete("game", key);
    ini.save();
}

void read_ab_test_group(const files::IniFile& ini) {
    if (ini.section_exists("ab_test_menu")) {
        global.ab_test_menu_group = whole(ini.read_real("ab_test_menu", "group", -1));
    }
}

// The first house, by id, that is not finished; 0 when all are.
void choose_first_house() {
    global.cur_house = 0;
    global.cur_stage = 0;
    for (int house = 0; house < global.buildings_cnt; ++house) {
        if (get_progress(house) < get_level_nums(house)) {
            global.cur_house = house;
            return;
        }
    }
}

}  // namespace

void startupSet() {
    dlog("startupSet");
    // Temporary files of saves that a kill interrupted are never read again.
    if (const std::string& dir = rt().options().save_dir; !dir.empty()) {
        files::remove_stale_temp_files(dir);
    }
    Game::current().hooks().self_test();
    global.ios = rt().device().platform() == "ios";
    hd_sprites();
    // The screen stays awake while the game runs; the touch dispatcher lets it sleep after two
    // idle minutes.
    rt().device().set_power_saving(false);
    set_package_references();

    load_rateus_map();
    read_settings();

    global.first_tutor = 0;
    if (global.current_mod != no_language) {
        global.first_run = 0;
        global.first_run_for_tutorial = 0;
    }

    global.buildings_cnt = 0;
    houses_lists_creation_func();
    global.first_init = assets_packs_init();

    global.progress = load_progress_map();
    complete_progress_map();
    files::IniFile ini = settings_open();
    migrate_old_progress(ini);
    read_ab_test_group(ini);
    choose_first_house();

    global.hd_mode = rt().device().build_config() == "HD";
    Game::current().hooks().collection_init();
    global.collection_tutorial_progress =
        whole(f_real(global.progress["collection_tutorial_progress"]));
    if (global.collection_tutorial_progress > 0) global.collection_after_parade_run = 0;

    if (AssetPackService* packs = rt().packs(); packs && packs->local_config_id().empty()) {
        dlog("Remote assets scan.");
        packs->scan();
    }
    if (global.current_mod == no_language) {
        dlog("<<startupset global.current_mod = " + global.current_mod);
        global.first_session = 1;
    }
}

}  // namespace wy::game
