/*
 * Runs is_package_id over ids that must pass and ids that must fail, then over the bundles of
 * promoted_apps().
 */
#include "game/menus/map/promoted_apps.h"

#include <gtest/gtest.h>

namespace wy::game::test {
namespace {

TEST(PromotedApps, OnlyAPackageIdsShapeIsAccepted) {
    for (const char* good : {"com.maker.app", "a.b", "org.x_1.Y2"})
        EXPECT_TRUE(is_package_id(good)) << good;
    for (const char* bad : {"", "app", ".com.x", "com..x", "com.x.", "1com.x", "com.x&y=1",
                            "com.x y", "-com.x", "com/x", "com.x\n"}) {
        EXPECT_FALSE(is_package_id(bad)) << bad;
    }
    // The game's own list is held to the same rule, so a mistyped bundle fails here.
    for (const PromotedApp& app : promoted_apps()) EXPECT_TRUE(is_package_id(app.bundle));
}

}  // namespace
}  // namespace wy::game::test
