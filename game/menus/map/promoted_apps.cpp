/*
 * Keeps one shared table of promoted apps, which callers may change in place, and looks entries up
 * by store id.
 */
#include "game/menus/map/promoted_apps.h"

namespace wy::game {

std::array<PromotedApp, 3>& promoted_apps() {
    static std::array<PromotedApp, 3> apps = {{
        {"com.pexmoor.diggers", "spr_icon_app_1", "icon_app_1.png"},
        {"com.pexmoor.trains", "spr_icon_app_2", "icon_app_2.png"},
        {"com.pexmoor.farm", "spr_icon_app_3", "icon_app_3.png"},
    }};
    return apps;
}

const PromotedApp* promoted_app(const std::string& bundle) {
    for (const PromotedApp& app : promoted_apps()) {
        // An empty id matches nothing, even if an entry's own id is empty.
        if (!bundle.empty() && app.bundle == bundle) return &app;
    }
    return nullptr;
}

}  // namespace wy::game
