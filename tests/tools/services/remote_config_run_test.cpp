// The game executable run headless against the services tool's remote-configuration route: a
// first run with banner, collection and A/B keys served writes the test sections of
// settings.ini and the A/B events once each; a route that fails or answers garbage leaves the
// defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/files/ini_file.h"
#include "tests/support/service_processes.h"
#include "tests/tools/services/game_run_fixture.h"

namespace wy::testing {
namespace {

namespace fs = std::filesystem;

constexpr long long frames = 600;

bool is_ab_event(const Event& e) { return e.name.rfind("ab_test_data", 0) == 0; }

class RemoteConfigRunTest : public GameRunTest {
protected:
    files::IniFile settings() const {
        files::IniFile ini(save_ + "/settings.ini");
        ini.load();
        return ini;
    }
    std::vector<Event> ab_events() const {
        std::vector<Event> out;
        for (const Event& e : local_events()) {
            if (is_ab_event(e)) out.push_back(e);
        }
        return out;
    }
};

TEST_F(RemoteConfigRunTest, AFirstRunWritesTheTestSectionsAndTheirEventsOnceEach) {
    write_save_at_map();
    serve("remote_config.json", R"({"banner_enable":1,"banner_in_assemble":1,"collection_on":1,
                                    "ab_test_collection_banner":1,"ab_test_menu":1})");
    ServicesToolProcess tool(tool_root_);
    ASSERT_NE(tool.port(), 0);
    ASSERT_EQ(run_game(frames, {"--remote-config", tool.url("/remote_config.json")}), 0);

    files::IniFile ini = settings();
    EXPECT_EQ(ini.read_string("rate", "newUser1", ""), "true");
    EXPECT_EQ(ini.read_string("ab_test_collection_1", "type", ""), "1");
    const double group = ini.read_real("ab_test_collection_1", "group", -1);
    EXPECT_GE(group, 1);
    EXPECT_LE(group, 12);
    const double menu_group = ini.read_real("ab_test_menu", "group", -1);
    EXPECT_GE(menu_group, 1);
    EXPECT_LE(menu_group, 10);
    EXPECT_TRUE(fs::exists(save_ + "/remote_config.json"));  // the last good answer, kept

    std::vector<Event> ab = ab_events();
    int switches = 0;
    for (const Event& e : ab) {
        switches +=
            e.name == "ab_test_data" && e.params.dump().find("test_switch") != std::string::npos;
        EXPECT_EQ(count_events(ab, e.name, e.params), 1) << e.name << " " << e.params.dump();
    }
    EXPECT_EQ(switches, 1) << run_log();
}

TEST_F(RemoteConfigRunTest, ARouteThatFailsOrAnswersGarbageLeavesTheDefaults) {
    struct Case {
        const char* what;
        const char* route;
        const char* body;  // the remote configuration file served, if any
    };
    const std::vector<Case> cases = {
        {"server error", "/status/500", ""},
        {"no JSON", "/remote_config.json", "<html>oops"},
        {"no object", "/remote_config.json", R"([{"ab_test_menu":1}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(save_);
        fs::create_directories(save_);
        write_save_at_map();
        if (*c.body) serve("remote_config.json", c.body);
        ServicesToolProcess tool(tool_root_);
        ASSERT_NE(tool.port(), 0);
        ASSERT_EQ(run_game(frames, {"--remote-config", tool.url(c.route)}), 0);

        // No remote test: only the map's own menu draw, which puts a first run outside it.
        files::IniFile ini = settings();
        EXPECT_FALSE(ini.key_exists("rate", "newUser1"));
        EXPECT_FALSE(ini.section_exists("ab_test_collection_1"));
        EXPECT_EQ(ini.read_real("ab_test_menu", "group", 0), -10);
        std::vector<Event> ab = ab_events();
        ASSERT_EQ(ab.size(), 1u);
        EXPECT_EQ(ab[0].name, "ab_test_data_menu");
        EXPECT_EQ(ab[0].params, nlohmann::json({{"group_data", "no_test_group"}}));
        EXPECT_FALSE(fs::exists(save_ + "/remote_config.json"));
    }
}

}  // namespace
}  // namespace wy::testing
