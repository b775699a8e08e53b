#pragma once
// The functions of the subsystems above the core that the core and other subsystems call.
// Each subsystem's entry point fills its own through GameSetup::hooks(); one left unset does
// nothing, so a game built without that subsystem still starts.
#include <string>

namespace wy::game {

struct CoreHooks {
    using Hook = void (*)();
    static void nothing() {}

    Hook self_test = nothing;        // services: first thing at start-up
    Hook collection_init = nothing;  // menus: loads or creates collection.map at start-up
    Hook package_init = nothing;     // dialogs: creates the package controller (start room)
    Hook ads_load = nothing;         // services: creates the ads object (end of the splash)
    Hook level_complete = nothing;   // services: the mini-game's level counts as won for analytics
    Hook house_menu_entered = nothing;  // menus: the album or next-house card after a parade

    // services: a mini-game's progress step for analytics
    void (*report_progress)(const std::string& step, bool finishing) = [](const std::string&,
                                                                          bool) {};
    // services: asks for an interstitial; a caller that waits gives itself and its resume
    // event and is told whether to wait for the ad's close
    bool (*show_interstitial)(int caller, int resume_event) = [](int, int) { return false; };
    // menus: records an assembled machine in the collection
    void (*record_in_collection)(const std::string& transport, int house,
                                 int stage) = [](const std::string&, int, int) {};
};

}  // namespace wy::game
