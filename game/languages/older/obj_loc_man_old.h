#pragma once
// The older language manager: language packs of seven parts, each versioned, from a content
// server. It fetches the server's version list and archive sizes, shows one flag per language,
// and on a choice downloads every missing or outdated part version by version, unpacks each
// archive (checked entry by entry) into the language's folder in the save folder and records
// the installed versions. Nothing creates it; once made it lives across rooms.
#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/touch/mt_obj.h"
#include "game/languages/screen/obj_btn_lang.h"

namespace wy::game {

class obj_loc_man_old : public Instance, public BackKeyTarget, public FlagOwner {
    WY_OBJECT(obj_loc_man_old, Instance)
public:
    static constexpr int request_list_event = 0, list_done_event = 1, show_buttons_event = 2,
                         apply_pending_loc_event = 3, next_file_event = 4;
    static constexpr int timeout_alarm = 1, offline_retry_alarm = 2, network_alarm = 3;
    static constexpr int list_timeout = 10 * 30, file_timeout = 6 * 30, second = 30;
    static constexpr int list_refresh_good = 5 * 60 * 30, list_refresh_failed = 60 * 30;
    static constexpr int highest_version = 1000;  // a server's larger numbers are not walked
    static constexpr const char* default_server = "https://content.example.com/";
    static constexpr const char* server_path = "resources/quandel_test/";

    std::string srv;  // the content server's base address ([loc] server in settings.ini)
    std::vector<std::string> packs;                       // part names, by part number
    std::vector<int> s_versions;                          // English's built-in versions
    nlohmann::json localized = nlohmann::json::object();  // code -> part -> installed version
    nlohmann::json lpacks = nlohmann::json::object();     // code -> part -> server version
    nlohmann::json sizes = nlohmann::json::object();      // archive path -> bytes
    int online = 0;
    std::string pending_loc;
    std::deque<std::string> to_load, to_load_pack;
    std::deque<int> to_load_ver;
    double to_load_size = 0, loaded_size = 0, cur_loaded_size = 0;
    std::string cur_file, cur_dl_pack;
    int cur_dl_ver = 0;
    int l_req = -1, s_req = -1, f_req = -1;
    int upd_time = 0;  // frames until the list may be fetched again
    int connect = 0, pre_connect = 0;
    int dialog = noone, spinner = noone;
    SpriteId title = -1;
    int cb_obj = noone, cb_ind = -1;

    void create() override;
    void step() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    void async_event(const AsyncEvent& e) override;
    void room_start() override;
    void draw() override;
    void on_back_key() override;
    void flag_tapped(const obj_btn_lang& flag) override;

    void request_list();
    void list_done();
    void show_buttons();
    void apply_pending_loc();
    void next_file();

    // -1 not installed, 0 older than the server's, 1 current; part -1: the whole pack.
    int part_state(int part, const std::string& code) const;
    // The archive path of a part version: "de/base_2.zip".
    static std::string archive_path(const std::string& code, const std::string& part, int ver);

private:
    void load_localized();
    void transfer_oldest_layout();
    int installed(const std::string& code, const std::string& part) const;
    int on_server(const std::string& code, const std::string& part) const;
    void on_list_reply(const nlohmann::json& reply);
    void on_sizes_reply(const nlohmann::json& reply);
    void on_file_reply(const nlohmann::json& reply);
    void archive_finished();
    void connection_error();
    void open_dialog(int face);
    void forget_requests();
    void remove_flags();
    void remove_spinner();
    bool in_language_room() const;
    bool file_failed_ = false;
};

// The state of a part of a language's pack from the older manager (see part_state); -1 when
// there is no older manager.
int check_gpack(int part, const std::string& code);

}  // namespace wy::game
