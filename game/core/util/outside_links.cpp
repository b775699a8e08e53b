/*
 * Opens the two configured links through the platform's URL opener and logs a line when one does
 * not open.
 */
#include "game/core/util/outside_links.h"

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/util/dlog.h"

namespace wy::game {
namespace {

bool open_link(const std::string& address, const std::string& link, const char* what) {
    // The address is tested apart from the link, because "mailto:" in front of an empty address is
    // not empty. The opener is then not called at all.
    if (!address.empty() && rt().services().urls().open(link)) return true;
    dlog(std::string("the ") + what + " did not open");
    return false;
}

}  // namespace

bool open_store_page() {
    return open_link(global.store_page_url, global.store_page_url, "store page");
}

bool open_support_mail() {
    return open_link(global.support_mail, "mailto:" + global.support_mail, "support mail");
}

}  // namespace wy::game
