#pragma once
// The language screen's manager: builds the flags, makes a present language current, fetches
// an absent voice pack through the pack service with a progress bar, watches the network and
// shows the connection-error dialog. After an update it fetches the current language's pack
// again, in the start room or on the language screen.
#include <string>
#include <vector>

#include "game/core/packs/download/pack_clients.h"
#include "game/core/touch/mt_obj.h"
#include "game/languages/load_dlg/obj_load_dlg.h"
#include "game/languages/screen/obj_btn_lang.h"

namespace wy::game {

class obj_loc_man : public Instance,
                    public BackKeyTarget,
                    public PackProgressShown,
                    public LanguageChoice,
                    public FlagOwner {
    WY_OBJECT(obj_loc_man, Instance)
public:
    static constexpr int build_buttons_event = 0;
    static constexpr int download_failed_event = 1;
    static constexpr int cancel_download_event = 2;
    static constexpr int apply_pending_pack_event = 3;
    static constexpr int download_cancelled_event = 4;
    static constexpr int build_alarm = 0, progress_alarm = 1, network_alarm = 2;
    static constexpr int build_delay = 2, progress_poll = 10, network_poll = 3 * 30;
    static constexpr double centre_x = 512, centre_y = 288;

    std::vector<std::string> h_langs, packs;
    int network = 0, pre_network = 0;
    double prog = 0;  // percent, 0 to 100
    int loader = noone;
    int dialog = noone;

    void create() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    void room_end() override;
    void draw() override;
    void on_back_key() override;

    void build_buttons();
    void download_failed();
    void cancel_download() override;
    void apply_pending_pack();
    void download_cancelled();
    void flag_tapped(const obj_btn_lang& flag) override;

    // The download's progress in percent: 0 while under 2 bytes or the total is unknown.
    static double progress_percent(double downloaded, double total);

private:
    void fetch_after_update();
    void fetch_pending();
    void show_connection_error();
    void poll_progress();
    void watch_network();
    void leave_for_menu();
};

}  // namespace wy::game
