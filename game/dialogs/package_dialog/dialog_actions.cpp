#include "game/dialogs/package_dialog/dialog_actions.h"

#include <string>

#include "engine/audio/audio_api.h"
#include "engine/runtime/object_registry.h"
#include "engine/runtime/runtime.h"
#include "game/core/run_objects.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/captcha.h"
#include "game/core/util/dlog.h"
#include "game/core/util/menu_reports.h"
#include "game/core/util/outside_links.h"
#include "game/core/util/text_files.h"
#include "game/dialogs/package_dialog/dialog_config.h"
#include "game/dialogs/package_dialog/other_set_dialog.h"
#include "game/dialogs/package_dialog/package_dialog.h"

namespace wy::game {
namespace {

void report_answer(const std::string& suffix) {
    if (MenuReports* hub = menu_reports()) hub->report_rate_us_answer(suffix);
}

// The parent chose: the marker stays whether or not the link opens.
void mark_rate_click() { f_write_file(rate_click_file, "+"); }

// The parent corner is behind the gate already: the link opens at once. Elsewhere the gate
// opens, and a solved sum fires the controller's user event that opens the link. It comes
// after the dialog has gone, since a gate over another modal layer on the map closes at once.
void open_behind_gate(bool (*open)(), int controller_event) {
    if (rt().room() == rm_parental_d) {
        open();
    } else {
        captcha(ObjectRegistry::find(obj_QIB_andr_name), controller_event);
    }
}

}  // namespace

void scr_close_dlg() {
    if (global.apk_os_version == 0) {
        for (obj_qib_dlg_andr* d : rt().all<obj_qib_dlg_andr>()) {
            if (d->dlg_config == rate_us_config) {
                report_answer("_close");
                break;
            }
        }
    }
    if (rt().room() == rm_collection) audio_stop_all();
    if (global.apk_os_version == 0) {
        rt().instance_destroy(object_of<obj_qib_dlg_andr>());
    } else {
        rt().instance_destroy(object_of<obj_qib_dlg>());
    }
}

void scr_rate_us() {
    dlog("scr_rate_us");
    report_answer("_rate");
    mark_rate_click();
    scr_close_dlg();
    open_behind_gate(open_store_page, qib_open_store_page_event);
}

void scr_send_mail() {
    dlog("scr send_mail");
    report_answer("_mail");
    scr_close_dlg();
    mark_rate_click();
    open_behind_gate(open_support_mail, qib_open_support_mail_event);
}

}  // namespace wy::game
