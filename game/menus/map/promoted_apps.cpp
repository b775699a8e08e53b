#include "game/menus/map/promoted_apps.h"

#include <regex>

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
        if (!bundle.empty() && app.bundle == bundle) return &app;
    }
    return nullptr;
}

bool is_package_id(const std::string& id) {
    static const std::regex shape("[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+");
    return id.size() <= 255 && std::regex_match(id, shape);
}

}  // namespace wy::game
