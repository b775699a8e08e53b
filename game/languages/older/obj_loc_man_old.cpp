/*
 * Manages the voice packs of the languages: what is installed, what the server offers, and the
 * download of the difference. request_list fetches the version list and then the archive sizes,
 * and list_done shows the flags in the language room. A tapped flag either applies its language at
 * once or fills a queue of archives, which next_file, on_file_reply and archive_finished work
 * through one at a time. Request ids of -1 mean idle, and one time-out alarm watches the list and
 * file requests alike.
 */
#include "game/languages/older/obj_loc_man_old.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/draw/sprite.h"
#include "engine/files/fs.h"
#include "engine/files/protected_map.h"
#include "engine/net/http_reply.h"
#include "engine/runtime/runtime.h"
#include "game/core/draw/outlined.h"
#include "game/core/room_change.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/language_codes.h"
#include "game/core/state/room_table.h"
#include "game/core/state/save_path.h"
#include "game/core/state/settings_file.h"
#include "game/core/touch/obj_spinner.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/core/util/instances_named.h"
#include "game/languages/load_dlg/obj_load_dlg.h"
#include "game/languages/older/old_voice_files.h"
#include "game/languages/screen/flag_grid.h"
#include "game/languages/strings/interface_strings.h"
#include "platform/packs/zip_unpack.h"

namespace wy::game {
namespace {

namespace fs = std::filesystem;

constexpr const char* localized_file = "localized.map";
constexpr const char* server_list_file = "srv_locs.map";
constexpr const char* old_data_file = "dloc.data";
constexpr const char* archive_file = "download/pack.zip";
constexpr const char* unpack_staging = "download/unpacking";
constexpr int localized_attempts = 10, localized_pause_ms = 150;
constexpr double title_x = 512, title_y = 86;
constexpr Colour title_colour = make_colour_rgb(173, 78, 13);
constexpr double centre_x = 512, centre_y = 288;

bool none_chosen() { return global.current_mod == no_language; }

// Language codes from outside: two or three lower-case letters, nothing that could name a path.
bool acceptable_code(const std::string& code) {
    return (code.size() == 2 || code.size() == 3) &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// A version as stored or served: a whole number from 0 to the highest walked, else 0.
int version_of(const nlohmann::json& v) {
    if (!v.is_number()) return 0;
    double d = v.get<double>();
    // So 2 stays 2, while 2.5, -1 and a text become 0. The upper limit bounds the version loop in
    // apply_pending_loc, whose end comes from the server's list.
    if (!std::isfinite(d) || d < 0 || d != std::floor(d)) return 0;
    return static_cast<int>(std::min<double>(d, obj_loc_man_old::highest_version));
}

// Keeps the entries of acceptable codes whose value is an object of versions.
nlohmann::json only_language_codes(const nlohmann::json& list) {
    nlohmann::json kept = nlohmann::json::object();
    if (!list.is_object()) return kept;
    for (auto& [code, parts] : list.items()) {
        if (acceptable_code(code) && parts.is_object()) kept[code] = parts;
    }
    return kept;
}

std::string body_of(const nlohmann::json& reply) {
    auto it = reply.find("result");
    return it != reply.end() && it->is_string() ? it->get<std::string>() : "";
}

int status_of(const nlohmann::json& reply) {
    auto it = reply.find("status");
    // A reply without a whole-number status counts as failed, so it ends its request instead of
    // being taken for progress.
    return it != reply.end() && it->is_number_integer() ? it->get<int>() : http_failed;
}

std::optional<nlohmann::json> decoded_object(const std::string& text) {
    // With exceptions turned off, parse returns a discarded value for broken text, which is tested
    // here together with valid JSON that is not an object.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

// Moves every file below `from` into the same place below `to`; the number moved.
int move_files(const fs::path& from, const fs::path& to) {
    int moved = 0;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(from, ec)) {
        if (!e.is_regular_file()) continue;
        // The path below `from` is kept: sound/a.ogg in the staging folder lands as sound/a.ogg in
        // the language's folder. The rename replaces an older file of that name, which is how a
        // later version updates an earlier one.
        fs::path target = to / fs::relative(e.path(), from);
        fs::create_directories(target.parent_path(), ec);
        fs::rename(e.path(), target, ec);
        if (!ec) ++moved;
    }
    fs::remove_all(from, ec);
    return moved;
}

}  // namespace

std::string obj_loc_man_old::archive_path(const std::string& code, const std::string& part,
                                          int ver) {
    return code + "/" + part + "_" + std::to_string(ver) + ".zip";
}

void obj_loc_man_old::create() {
    persistent = true;
    srv = settings_open().read_string("loc", "server", default_server);
    packs = {"base", "pool", "green_house", "water_mill", "small_bridge", "forge", "repair"};
    // Entry i is the built-in version of packs[i], so both lists need the same length and order.
    // They are filled before load_localized, whose fallback reads them.
    s_versions = {2, 2, 2, 2, 2, 2, 1};
    load_localized();
    transfer_oldest_layout();
    lpacks = only_language_codes(
        files::load_protected_map(save_path(server_list_file)).value_or(nlohmann::json()));
    upd_time = 0;
    // Both values start equal, so the first network alarm asks for the list only if the connection
    // has changed since.
    connect = pre_connect = rt().network().reachable() ? 1 : 0;
    alarm[network_alarm] = second;
}

void obj_loc_man_old::load_localized() {
    const std::string file = save_path(localized_file);
    if (files::file_exists(file)) {
        // A file that exists but cannot be read is tried up to ten times with a pause between
        // tries, nine pauses of 150 ms or 1.35 seconds at most. The game waits here meanwhile.
        for (int attempt = 1; attempt <= localized_attempts; ++attempt) {
            if (auto map = files::load_protected_map(file); map && map->is_object()) {
                localized = only_language_codes(*map);
                return;
            }
            if (attempt < localized_attempts) rt().device().sleep_ms(localized_pause_ms);
        }
    }
    // Without a readable file, the English parts at their built-in versions are taken as what is
    // installed.
    localized = nlohmann::json::object();
    for (std::size_t i = 0; i < packs.size(); ++i) localized["en"][packs[i]] = s_versions[i];
}

void obj_loc_man_old::transfer_oldest_layout() {
    const std::string data = save_path(old_data_file);
    if (!files::file_exists(data)) return;
    auto old = files::load_protected_map(data);
    if (old && old->is_object()) {
        const auto& names = old_loc_voice_files();
        for (auto& [code, unused] : old->items()) {
            if (!acceptable_code(code)) continue;
            dlog("Transfer old localization data for: " + code);
            const std::string folder = save_path(code), sound = folder + "/sound";
            auto all_in = [&](const std::string& dir) {
                return std::all_of(names.begin(), names.end(), [&](const std::string& n) {
                    return files::file_exists(dir + "/" + n);
                });
            };
            // The files are moved only when the whole set is in the language's folder. A source is
            // deleted only after its copy has succeeded, so a failed copy leaves the original in
            // place.
            if (all_in(folder)) {
                files::make_directory(sound);
                for (const std::string& n : names) {
                    if (files::file_copy(folder + "/" + n, sound + "/" + n))
                        files::file_delete(folder + "/" + n);
                }
            } else {
                dlog("TRANSFER ERROR!");
            }
            // This second test decides, whatever happened above: a full set in the sound folder is
            // entered as version 1 of three parts. Otherwise, if it is the current language, the
            // choice is reset so that the game does not go on with missing voices.
            if (all_in(sound)) {
                for (const char* part : {"base", "pool", "green_house"}) localized[code][part] = 1;
                dlog("Transfer OK.");
            } else {
                dlog("TRANSFER ERROR!");
                if (code == global.current_mod) {
                    global.current_mod = std::string(no_language);
                    settings_write_string("main", "lang", global.current_mod);
                }
            }
        }
        files::save_protected_map(save_path(localized_file), localized);
    }
    // Removing the old data file keeps later starts from running the transfer again.
    files::file_delete(data);
}

int obj_loc_man_old::installed(const std::string& code, const std::string& part) const {
    auto lang = localized.find(code);
    if (lang == localized.end() || !lang->is_object()) return 0;
    auto v = lang->find(part);
    return v == lang->end() ? 0 : version_of(*v);
}

int obj_loc_man_old::on_server(const std::string& code, const std::string& part) const {
    auto lang = lpacks.find(code);
    if (lang == lpacks.end() || !lang->is_object()) return 0;
    auto v = lang->find(part);
    return v == lang->end() ? 0 : version_of(*v);
}

int obj_loc_man_old::part_state(int part, const std::string& code) const {
    if (part >= static_cast<int>(packs.size())) return -1;
    if (part >= 0) {
        const std::string& name = packs[static_cast<std::size_t>(part)];
        int have = installed(code, name);
        if (have <= 0) return -1;
        // 1 means up to date, 0 outdated and -1 not installed. With version 1 installed and 2 on
        // the server the state is 0; a part the server does not list counts as version 0 there, so
        // an installed one is up to date.
        return have >= on_server(code, name) ? 1 : 0;
    }
    // A negative part asks about the whole language. The first part in list order that is not up
    // to date gives the answer, so 1 means that the whole set is ready.
    for (int p = 0; p < static_cast<int>(packs.size()); ++p) {
        int s = part_state(p, code);
        if (s < 1) return s;
    }
    return 1;
}

void obj_loc_man_old::step() {
    if (upd_time > 0) --upd_time;
    // A failed file is only flagged where it is noticed; the time-out alarm set here then leads to
    // connection_error, the same path as a real time-out.
    if (file_failed_) {
        file_failed_ = false;
        alarm[timeout_alarm] = 1;
    }
}

void obj_loc_man_old::user_event(int n) {
    switch (n) {
        case request_list_event:
            request_list();
            break;
        case list_done_event:
            list_done();
            break;
        case show_buttons_event:
            show_buttons();
            break;
        case apply_pending_loc_event:
            apply_pending_loc();
            break;
        case next_file_event:
            next_file();
            break;
        default:
            break;
    }
}

void obj_loc_man_old::request_list() {
    for (obj_load_dlg* d : rt().all<obj_load_dlg>()) {
        if (d->sta == 0) d->close();
    }
    // With the ids dropped, late replies to earlier requests match nothing in async_event and are
    // ignored.
    s_req = f_req = -1;
    remove_flags();
    l_req = rt().network().http_get(srv + server_path + "localized.json");
    online = 0;
    dlog("GET server versions");
    // This one alarm covers both the list and the sizes, since on_list_reply does not restart it.
    alarm[timeout_alarm] = list_timeout;
}

void obj_loc_man_old::async_event(const AsyncEvent& e) {
    if (e.kind != AsyncKind::http) return;
    int request = e.data.value("id", -2);
    // Idle request ids are -1, so a negative id has to be turned away before the comparisons or it
    // would match them.
    if (request < 0) return;
    if (request == l_req) on_list_reply(e.data);
    if (request == s_req) on_sizes_reply(e.data);
    if (request == f_req) on_file_reply(e.data);
}

void obj_loc_man_old::on_list_reply(const nlohmann::json& reply) {
    int status = status_of(reply);
    if (status == http_in_progress) return;
    l_req = -1;
    const std::string body = body_of(reply);
    std::optional<nlohmann::json> list;
    // The first character is checked before parsing, so a reply such as an HTML page is refused at
    // once. Without a list, the flags are shown from what is already known.
    if (status == http_done && body.starts_with("{")) list = decoded_object(body);
    if (!list) {
        online = 0;
        list_done();
        return;
    }
    lpacks = only_language_codes(*list);
    files::save_protected_map(save_path(server_list_file), lpacks);
    // The new list is stored already, but online stays 0 until the sizes have arrived too.
    s_req = rt().network().http_get(srv + server_path + "sizes.json");
}

void obj_loc_man_old::on_sizes_reply(const nlohmann::json& reply) {
    int status = status_of(reply);
    if (status == http_in_progress) return;
    if (status == http_failed) {
        s_req = -1;
        online = 0;
        list_done();
        return;
    }
    std::optional<nlohmann::json> decoded = decoded_object(body_of(reply));
    if (!decoded) return;  // the time-out ends it
    s_req = -1;
    sizes = *decoded;
    online = 1;
    list_done();
}

void obj_loc_man_old::list_done() {
    remove_spinner();
    alarm[timeout_alarm] = -1;
    if (online) {
        // A good list starts the countdown that holds back new requests from room_start outside
        // the language room. A failed one, in the language room, starts the reconnect check
        // instead.
        upd_time = list_refresh_good;
    } else if (in_language_room()) {
        alarm[offline_retry_alarm] = second;
    }
    dlog("SRV resp: " + std::to_string(online));
    if (in_language_room()) show_buttons();
}

void obj_loc_man_old::alarm_event(int n) {
    if (n == timeout_alarm) {
        connection_error();
    } else if (n == offline_retry_alarm) {
        if (rt().network().reachable()) {
            remove_flags();
            spinner = rt().instance_create<obj_spinner>(centre_x, centre_y)->id;
            request_list();
        } else {
            alarm[offline_retry_alarm] = second;
        }
    } else if (n == network_alarm) {
        alarm[network_alarm] = second;
        connect = rt().network().reachable() ? 1 : 0;
        // A change of connection asks for the list again, but only while no request is running,
        // because request_list would drop the ids of those under way.
        if (connect != pre_connect && l_req < 0 && s_req < 0 && f_req < 0) request_list();
        pre_connect = connect;
    }
}

void obj_loc_man_old::connection_error() {
    dlog("CONNECTION ERROR!");
    // A failed file has already set f_req to -1, so cur_file is what still shows that a download
    // was going on. Outside the language room a list that timed out raises no dialog.
    if (f_req >= 0 || !cur_file.empty()) {
        open_dialog(1);
    } else if (in_language_room()) {
        show_buttons();
        open_dialog(1);
    }
    // This comes last because it clears f_req and cur_file, which the test above reads.
    forget_requests();
}

void obj_loc_man_old::open_dialog(int face) {
    auto* shown = rt().first<obj_load_dlg>();
    if (!shown) shown = rt().instance_create<obj_load_dlg>(centre_x, centre_y, 0);
    dialog = shown->id;
    shown->sta = face;
    // The OK button belongs to the error faces, so its visibility is set together with the face.
    if (Instance* ok = rt().find(shown->btn_ok)) ok->visible = face > 0;
}

void obj_loc_man_old::forget_requests() {
    // Going through pointers lets one loop both cancel the running requests and reset the members
    // themselves to -1.
    for (int* r : {&l_req, &s_req, &f_req}) {
        if (*r >= 0) rt().network().cancel(*r);
        *r = -1;
    }
    cur_file.clear();
    alarm[timeout_alarm] = -1;
}

void obj_loc_man_old::show_buttons() {
    if (none_chosen()) send_event("first_step_1session", "language_selection", "enter");
    remove_spinner();
    remove_flags();
    TextStyle style;
    style.language = effective_language();
    style.size = 42;
    style.bold = true;
    style.wrap_width = 720;
    style.align = HAlign::center;
    title = text_to_sprite(t_select_lang(), style);
    if (title >= 0) {
        set_centre_origin(title);
        keep_sprite("btn_load_sel_title", title);
    }
    if (lpacks.empty()) {
        // With no server list yet, a stand-by list is made from the game's own languages: English
        // at its built-in versions and the others at 0, so that flags can still be shown.
        for (std::string_view c : language_codes) {
            for (std::size_t i = 0; i < packs.size(); ++i)
                lpacks[std::string(c)][packs[i]] = c == "en" ? s_versions[i] : 0;
        }
    }
    // Only the game's own languages get a flag: a server's other codes have no picture.
    std::vector<std::string> order;
    for (std::string_view c : language_codes) {
        if (lpacks.contains(std::string(c))) order.emplace_back(c);
    }
    if (!online) {
        // Offline, the languages not reported as missing move to the front, and the order inside
        // both groups is kept.
        std::stable_partition(order.begin(), order.end(),
                              [&](const std::string& c) { return part_state(-1, c) != -1; });
    }
    bool highlight = false;
    if (none_chosen()) {
        auto it = std::find(order.begin(), order.end(), rt().device().language());
        if (it != order.end()) {
            // Moves the device's language to the front and shifts the ones before it back by one:
            // en, fr, de becomes de, en, fr when the device is set to de.
            std::rotate(order.begin(), it, it + 1);
            highlight = true;
        }
    }
    std::string list;
    for (const std::string& c : order) list += (list.empty() ? "" : ",") + c;
    dlog(list);
    for (std::size_t i = 0; i < order.size(); ++i) {
        GridCell cell = flag_grid_cell(static_cast<int>(i));
        auto* flag = rt().instance_create<obj_btn_lang>(cell.x, cell.y, -2);
        flag->owner = id;
        flag->loc = order[i];
        flag->pack = "voice_" + order[i];
        flag->hl = highlight && i == 0 ? 1 : 0;
        flag->sel = order[i] == global.current_mod ? 1 : 0;
        flag->set_up();
        flag->rdy = part_state(-1, order[i]) == 1 ? 1 : 0;
        // A flag is marked off when its language is not ready and there is no server to load it
        // from. It needs rdy, set on the line above.
        flag->off = !online && !flag->rdy ? 1 : 0;
    }
}

void obj_loc_man_old::flag_tapped(const obj_btn_lang& flag) {
    pending_loc = flag.loc;
    apply_pending_loc();
}

void obj_loc_man_old::apply_pending_loc() {
    const std::string code = pending_loc;
    if (!acceptable_code(code)) return;  // it names the folder the archives land in
    if (part_state(-1, code) == 1) {
        if (code != global.current_mod) {
            global.current_mod = code;
            settings_write_string("main", "lang", code);
            // Reset only on a real change of language; tapping the current one just leaves the
            // room.
            global.grPlayed = 0;
        }
        room_goto_f(global.rm_premenu);
        return;
    }
    if (!online) {
        open_dialog(2);
        return;
    }
    to_load.clear();
    to_load_pack.clear();
    to_load_ver.clear();
    to_load_size = loaded_size = cur_loaded_size = 0;
    for (const std::string& part : packs) {
        // The index comes from the element's address inside packs, so the loop variable must stay
        // a reference; a copy would give a meaningless difference.
        const int p = static_cast<int>(&part - packs.data());
        if (part_state(p, code) == 1) continue;
        // Archives are fetched version by version: with 1 installed and 3 on the server, versions
        // 2 and 3 are queued in that order, so that the later files land over the earlier ones.
        for (int v = installed(code, part) + 1; v <= on_server(code, part); ++v) {
            const std::string path = archive_path(code, part, v);
            to_load.push_back(path);
            to_load_pack.push_back(part);
            to_load_ver.push_back(v);
            auto size = sizes.find(path);
            // An archive without a usable size adds nothing to the total. It is still downloaded,
            // but the bar then counts on a total that leaves it out.
            if (size != sizes.end() && size->is_number() && size->get<double>() > 0)
                to_load_size += size->get<double>();
            dlog("TO DOWNLOAD: " + path);
        }
    }
    dlog("TOTAL SIZE: " + std::to_string(static_cast<long long>(to_load_size)));
    next_file();
}

void obj_loc_man_old::next_file() {
    if (!rt().first<obj_load_dlg>()) {
        open_dialog(0);
        // The total is set when the dialog is opened here. Between archives the same dialog stays
        // up, or a new one is made if the player has closed it.
        if (auto* d = rt().first<obj_load_dlg>()) d->pg_max = to_load_size;
    }
    if (to_load.empty()) {
        dlog("COMPLETE!");
        cur_file.clear();
        // The new language takes effect only now, with the queue empty, and is read from
        // pending_loc before that is cleared.
        global.current_mod = pending_loc;
        pending_loc.clear();
        settings_write_string("main", "lang", global.current_mod);
        if (in_language_room()) {
            room_goto_f(global.rm_premenu);
            global.grPlayed = 0;
        }
        for (obj_load_dlg* d : rt().all<obj_load_dlg>()) d->close();
        if (cb_obj != noone) rt().event_user(cb_obj, cb_ind);
        return;
    }
    // The three queues describe the same archive at the same place, so they are read and popped
    // together.
    cur_file = to_load.front();
    cur_dl_pack = to_load_pack.front();
    cur_dl_ver = to_load_ver.front();
    to_load.pop_front();
    to_load_pack.pop_front();
    to_load_ver.pop_front();
    files::make_directory(save_path("download"));
    f_req = rt().network().http_get_file(srv + server_path + "content/" + cur_file,
                                         save_path(archive_file));
    cur_loaded_size = 0;
    alarm[timeout_alarm] = file_timeout;
}

void obj_loc_man_old::on_file_reply(const nlohmann::json& reply) {
    int status = status_of(reply);
    if (status == http_in_progress) {
        cur_loaded_size = reply.value("downloaded", 0.0);
        if (auto* d = rt().first<obj_load_dlg>()) d->pg_cur = loaded_size + cur_loaded_size;
        // Progress restarts the alarm, so file_timeout limits the silence between reports and not
        // the length of the whole download.
        alarm[timeout_alarm] = file_timeout;
    } else if (status == http_done) {
        // The final count is taken only when it is higher, so a last reply without a count does
        // not set the progress back.
        if (double got = reply.value("downloaded", 0.0); got > cur_loaded_size)
            cur_loaded_size = got;
        archive_finished();
    } else {
        f_req = -1;
        files::file_delete(save_path(archive_file));
        file_failed_ = true;
    }
}

void obj_loc_man_old::archive_finished() {
    alarm[timeout_alarm] = -1;
    f_req = -1;
    loaded_size += cur_loaded_size;
    const std::string code = cur_file.substr(0, cur_file.find('/'));
    dlog("Extract: download/pack.zip to: ./" + code + "/");
    // Unpacked whole into a staging folder first, so a refused archive leaves nothing behind.
    const std::string staging = save_path(unpack_staging);
    std::error_code ec;
    // Files left from an unpacking that was cut short would otherwise be moved along with this
    // archive's.
    fs::remove_all(staging, ec);
    std::string refused = packs::unpack_zip(save_path(archive_file), staging, {});
    // An empty text from unpack_zip means success. An archive from which no file could be moved is
    // treated as failed too, so its version is not recorded.
    int landed = refused.empty() ? move_files(staging, save_path(code)) : 0;
    if (!refused.empty()) dlog("unpack refused: " + refused);
    files::file_delete(save_path(archive_file));
    if (landed == 0) {
        file_failed_ = true;
        return;
    }
    // The version is saved after each archive, so a later attempt starts with the next one: if
    // version 3 fails after 2 has landed, only 3 is queued again.
    localized[code][cur_dl_pack] = cur_dl_ver;
    files::save_protected_map(save_path(localized_file), localized);
    next_file();
}

bool obj_loc_man_old::in_language_room() const { return rt().room() == rm_langsel; }

void obj_loc_man_old::room_start() {
    const int room = rt().room();
    if (room == rm_langsel) {
        track_back_key = true;
        if (none_chosen()) {
            if (ObjectIndex home = ObjectRegistry::find("obj_btnHome"); home >= 0)
                rt().instance_destroy(home);
        }
        online = 0;
        spinner = rt().instance_create<obj_spinner>(centre_x, centre_y)->id;
        request_list();
    } else if (room == rm_premenu_cards || room == rm_menu_map) {
        track_back_key = false;
        if (upd_time <= 0) {
            // The shorter claim goes in first: the wait for a failed list is set before asking,
            // and list_done replaces it when the list arrives.
            upd_time = list_refresh_failed;
            online = 0;
            request_list();
        }
    } else {
        track_back_key = false;
    }
}

void obj_loc_man_old::draw() {
    if (in_language_room() && sprite_exists(title))
        draw_sprite_oext(title, 0, title_x, title_y, 1, 1, 0, title_colour, c_white);
}

void obj_loc_man_old::on_back_key() {
    for (obj_load_dlg* d : rt().all<obj_load_dlg>()) {
        // An error dialog handles Back itself by closing, so the same key press must not also
        // leave the room.
        if (d->sta > 0) return;
    }
    if (none_chosen() && !pending_loc.empty()) {
        // With a download pending and no language chosen, English is taken, so the test below
        // finds a language and lets the player out.
        global.current_mod = "en";
        settings_write_string("main", "lang", "en");
    }
    if (in_language_room() && !none_chosen()) {
        pending_loc.clear();
        // Cancels the running download; archives that have already landed stay recorded in
        // localized.
        forget_requests();
        room_goto_f(global.rm_premenu);
    }
}

void obj_loc_man_old::remove_flags() {
    for (obj_btn_lang* f : rt().all<obj_btn_lang>()) {
        if (f->owner == id) rt().instance_destroy(f);
    }
}

void obj_loc_man_old::remove_spinner() {
    rt().instance_destroy(spinner);
    spinner = noone;
}

int check_gpack(int part, const std::string& code) {
    auto* manager = rt().first<obj_loc_man_old>();
    // Without a manager the answer is -1, the same as for a part that is not installed.
    return manager ? manager->part_state(part, code) : -1;
}

}  // namespace wy::game
