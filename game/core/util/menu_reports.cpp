/*
 * Searches the live instances on each call and returns the first that implements the interface.
 */
#include "game/core/util/menu_reports.h"

#include "game/core/util/instances_named.h"

namespace wy::game {

MenuReports* menu_reports() {
    for (Instance* i : instances_named("obj_analytics")) {
        if (auto* hub = dynamic_cast<MenuReports*>(i)) return hub;
    }
    return nullptr;
}

}  // namespace wy::game
