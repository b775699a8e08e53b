#pragma once
// One pack download. It sends one request to the asset-pack service, follows that request's
// events alone, fails when no event has come for 6 seconds after the start or the downloaded
// size has not changed for 6 seconds (leaving the service's download alone), records a
// completed pack and, for a single house pack or a voice pack, moves the game on (into the
// assemble game of the chosen house, or to the map in the new language). A service error sends
// the request once more, for the service to finish unwatched, and fails. It reports through its
// success, failure and cancel call-backs, user events of the instances given; whatever ends the
// download, the downloader is gone afterwards, also when its failure call-back has no instance
// left.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime/instance.h"

namespace wy::game {

class obj_pack_http : public Instance {
    WY_OBJECT(obj_pack_http, Instance)
public:
    static constexpr int start_event = 0;
    static constexpr int fail_event = 1;
    static constexpr int succeed_event = 2;
    static constexpr int cancel_event = 3;
    static constexpr int stall_alarm = 0;
    static constexpr int stall_frames = 6 * 30;

    std::string pack;              // the request: a pack name, or "house,hospital"
    std::string pending_pack;      // the request being downloaded
    double all_loaded_size = 0;    // whole size, from the last progress event
    double cur_loaded_size = 0;    // downloaded so far; 0 again after an error
    double last_loaded_size = -1;  // the size at which the stall timer was last armed
    int s_obj = noone, s_ev = -1;  // success call-back
    int f_obj = noone, f_ev = -1;  // failure call-back
    int cancel_obj = noone, cancel_ev = -1;
    int cancelled = 0;  // the cancel operation has run
    int request = -1;   // the service's id of the running request

    void user_event(int n) override;
    void alarm_event(int n) override;
    void async_event(const AsyncEvent& e) override;

    // Sends the request (nothing while `pack` is empty) and records it at once when the
    // service already has it.
    void start();
    // Fires the failure call-back, when its instance exists, unless the download was
    // cancelled; the downloader goes either way, so none is left behind listening.
    void fail();
    void succeed();
    // Fires the cancel call-back and asks the service to cancel; its "cancel" event ends the
    // download.
    void cancel();

private:
    void on_progress(const nlohmann::json& event);
    void on_complete();
    void on_error();
    void on_cancelled();
    void complete_voice_pack();
    void enter_chosen_house(const char* end_of_download);
};

// Creates a downloader for the request with its call-backs and starts it; returns its id.
int assets_packs_fetch(const std::string& pack, int s_obj, int s_ev, int f_obj, int f_ev);
// Sets the downloader's cancel call-back and cancels it; nothing for an id of no downloader.
void assets_packs_cancel(int downloader, int cancel_obj, int cancel_ev);

}  // namespace wy::game
