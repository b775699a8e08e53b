#pragma once
// The maker's three promoted apps: their store package ids (settings) and their icons.
#include <array>
#include <string>

#include "game/core/util/package_id.h"

namespace wy::game {

struct PromotedApp {
    std::string bundle;     // store package id
    std::string icon_name;  // global sprite name of its icon
    std::string icon_file;  // below "menu/exit/offer_on_exit/"
};

inline constexpr const char* offer_folder = "menu/exit/offer_on_exit/";

// Promoted apps 1, 2 and 3.
std::array<PromotedApp, 3>& promoted_apps();
// The app with that store id; null for one that is none of the three.
const PromotedApp* promoted_app(const std::string& bundle);

}  // namespace wy::game
