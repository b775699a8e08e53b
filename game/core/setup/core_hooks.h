#pragma once
// The functions of the subsystems above the core that the core's start-up and start room call.
// Each subsystem's entry point fills its own through GameSetup::hooks(); one left unset does
// nothing, so a game built without that subsystem still starts.
namespace wy::game {

struct CoreHooks {
    using Hook = void (*)();
    static void nothing() {}

    Hook self_test = nothing;        // services: first thing at start-up
    Hook collection_init = nothing;  // menus: loads or creates collection.map at start-up
    Hook package_init = nothing;     // dialogs: creates the package controller (start room)
    Hook ads_load = nothing;         // services: creates the ads object (end of the splash)
};

}  // namespace wy::game
