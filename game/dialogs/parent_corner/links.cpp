/*
 * Opens web links for the parent corner and counts finished houses. A page action joins its path
 * to the site address and passes the link to open_link_behind_gate, which opens it at once in the
 * parent-corner room and elsewhere parks it in an obj_gated_link that waits for the gate's user
 * events.
 */
#include "game/dialogs/parent_corner/links.h"

#include "engine/runtime/runtime.h"
#include "engine/services/url_opener.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/captcha.h"
#include "game/core/util/dlog.h"

namespace wy::game {
namespace {

void open_now(const std::string& url) {
    if (!rt().services().urls().open(url)) dlog("the link did not open: " + url);
}

void open_site_page(const char* path) {
    if (global.maker_site_url.empty()) {
        dlog(std::string("no address for the page ") + path);
        return;
    }
    open_link_behind_gate(global.maker_site_url + path);
}

}  // namespace

void obj_gated_link::user_event(int n) {
    if (n == open_event) open_now(url);
    if (n == gate_gone_event) rt().instance_destroy(this);
}

void open_link_behind_gate(const std::string& url) {
    if (rt().room() == rm_parental_d) {
        open_now(url);
        return;
    }
    // The link has to be kept until the gate answers, so it lives in an instance whose id receives
    // both of the gate's events.
    auto* holder = rt().instance_create<obj_gated_link>(0, 0);
    holder->url = url;
    captcha(holder->id, obj_gated_link::open_event, holder->id, obj_gated_link::gate_gone_event);
}

void scr_privace_policy() {
    dlog("privacy_police");
    open_site_page(privacy_policy_path);
}

void scr_tems_of_use() {
    dlog("of _use");
    open_site_page(terms_of_use_path);
}

std::string qib_get_lvl_finish() {
    int done = 0;
    for (int house = 0; house <= 5; ++house) {
        // Progress must equal the house's number of levels exactly to count; with three such
        // houses the text is "3".
        if (get_progress(house) == get_level_nums(house)) ++done;
    }
    return std::to_string(done);
}

}  // namespace wy::game
