#pragma once
// The functions of the subsystems above the core that the core and other subsystems call.
// Each subsystem's entry point fills its own through GameSetup::hooks(); one left unset does
// nothing, so a game built without that subsystem still starts.
#include <string>
#include <vector>

namespace wy::game {

// The top-left area of the view kept free for an ad banner, in room units; empty where no
// banner can show.
struct BannerArea {
    double width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

struct CoreHooks {
    using Hook = void (*)();
    static void nothing() {}

    Hook self_test = nothing;        // services: first thing at start-up
    Hook collection_init = nothing;  // menus: loads or creates collection.map at start-up
    Hook package_init = nothing;     // dialogs: creates the package controller (start room)
    Hook ads_load = nothing;         // services: creates the ads object (end of the splash)
    Hook level_complete = nothing;   // services: the mini-game's level counts as won for analytics

    // services: a mini-game's progress step for analytics
    void (*report_progress)(const std::string& step, bool finishing) = [](const std::string&,
                                                                          bool) {};
    // services: asks for an interstitial; a caller that waits gives itself and its resume
    // event and is told whether to wait for the ad's close
    bool (*show_interstitial)(int caller, int resume_event) = [](int, int) { return false; };
    // services: the area the assemble and fuel games keep clear of the banner
    BannerArea (*banner_area)() = [] { return BannerArea{}; };
    // menus: records an assembled machine in the collection
    void (*record_in_collection)(const std::string& transport, int house,
                                 int stage) = [](const std::string&, int, int) {};
    // menus: the house menu's hand-off after a parade (album or next-house card)
    Hook after_parade_hand_off = nothing;
    // dialogs: builds the parent-corner page of that configuration, its text images listed
    void (*build_parent_corner_page)(const std::string& room_config,
                                     std::vector<int>& text_images) = [](const std::string&,
                                                                         std::vector<int>&) {};
    // dialogs: opens the package dialog of that configuration; false when there is none
    bool (*open_package_dialog)(const std::string& config) = [](const std::string&) {
        return false;
    };
};

}  // namespace wy::game
