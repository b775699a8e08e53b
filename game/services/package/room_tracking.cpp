/*
 * Holds the steps shared by the package controllers: bookkeeping at a room's end, telling reports
 * apart by id, and opening dialogs through a hook. The caller lends its own room number and image
 * list, which are changed together with global state.
 */
#include "game/services/package/room_tracking.h"

#include "engine/draw/sprite.h"
#include "engine/runtime/runtime.h"
#include "engine/services/remote_config.h"
#include "game/core/game.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/util/dlog.h"

namespace wy::game {
namespace {

bool report_with_id(const AsyncEvent& e, const char* id) {
    if (e.kind != AsyncKind::system || !e.data.is_object()) return false;
    // The type is tested before get, which throws on an id that is not a string.
    auto it = e.data.find("id");
    return it != e.data.end() && it->is_string() && it->get<std::string>() == id;
}

}  // namespace

void track_room_end(int& room_pre, std::vector<int>& spr_text) {
    int room = rt().room();
    room_pre = room;
    if (room == rm_parental_d) {
        for (int image : spr_text) {
            if (sprite_exists(image)) sprite_delete(image);
        }
        // Emptied so that the next room end does not try the same image numbers again.
        spr_text.clear();
    }
    if (room == rm_parade && global.first_tutor == 0) global.flag_for_prev_next_house = 1;
    global.room_pre = room;
}

bool remote_config_report(const AsyncEvent& e, bool& fetched) {
    if (!report_with_id(e, remote_config_event_id)) return false;
    auto it = e.data.find("fetch");
    // A missing or non-numeric value counts as a failed fetch.
    fetched = it != e.data.end() && it->is_number() && it->get<double>() != 0;
    return true;
}

bool resume_report(const AsyncEvent& e) { return report_with_id(e, resume_event_id); }

bool open_package_dialog(const std::string& config) {
    if (Game::current().hooks().open_package_dialog(config)) return true;
    dlog("package dialog " + config + ": none to open");
    return false;
}

}  // namespace wy::game
