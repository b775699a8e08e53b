/*
 * Re-arms the promotion rotation and opens a link that passes the store check.
 */
#include "game/services/promo/promo_link.h"

#include "engine/runtime/runtime.h"
#include "game/core/util/dlog.h"
#include "game/services/promo/obj_zoppa_controller.h"
#include "game/services/promo/promo_answer.h"

namespace wy::game {

void open_promo_link(const std::string& url) {
    // Armed before the check so that a refused link does not stop the rotation.
    if (obj_Zoppa_controller* c = zoppa_controller()) c->arm_next_promo(1);
    if (!is_store_link(url, promo_settings().store_hosts)) {
        dlog("Zoppa: refused to open a link that is not a store page");
        return;
    }
    Runtime::current().services().urls().open(url);
}

}  // namespace wy::game
