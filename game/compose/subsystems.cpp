#include "game/compose/subsystems.h"

#include "game/core/register_core.h"
#include "game/dialogs/register_dialogs.h"
#include "game/languages/register_languages.h"
#include "game/menus/register_menus.h"
#include "game/racing/register_racing.h"
#include "game/services/register_services.h"
#include "game/workshop/register_workshop.h"

namespace wy::game {

const std::vector<Subsystem>& all_subsystems() {
    // Services first: their run-wide objects are placed ahead of the start room's controller,
    // so they exist and take their events before it. Then the core, then the rest.
    static const std::vector<Subsystem> list = {
        {"services", &register_services}, {"core", &register_core},
        {"workshop", &register_workshop}, {"menus", &register_menus},
        {"racing", &register_racing},     {"languages", &register_languages},
        {"dialogs", &register_dialogs},
    };
    return list;
}

std::vector<Subsystem> all_subsystems_but(std::string_view name) {
    std::vector<Subsystem> list;
    for (const Subsystem& s : all_subsystems()) {
        if (s.name != name) list.push_back(s);
    }
    return list;
}

}  // namespace wy::game
