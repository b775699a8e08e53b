// The services' run-wide objects derive from the mixins the core's room changes drive them by.
#include <gtest/gtest.h>

#include "game/core/run_objects.h"
#include "game/services/register_services.h"
#include "tests/game/mixin_check.h"

namespace wy::game::test {
namespace {

TEST(ServicesMixins, RunWideObjectsDeriveFromTheirMixins) {
    GameSetup setup;
    register_services(setup);
    EXPECT_TRUE(derives_from<AnalyticsHeartbeats>(obj_analytics_name));
    EXPECT_TRUE(derives_from<RateUsPromptTimer>(obj_QIB_andr_name));
}

}  // namespace
}  // namespace wy::game::test
