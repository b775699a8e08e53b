// Zone taps, the zone links behind the parental gate, and the zone editor.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/services/url_opener.h"
#include "game/core/state/global_state.h"
#include "game/core/touch/captcha.h"
#include "game/dialogs/kit/zones.h"
#include "tests/game/dialogs/kit_fixture.h"

namespace wy::game::test {
namespace {

// The zone starts at 0, 0 in each case. With width -200 it spans from -200 to 0, so x = -100 is
// inside and x = 100 is not. A zero width has no inside, and points on the edges 0 and 100 are
// outside.
TEST(ZoneHitTest, StrictlyInsideEitherWay) {
    struct Case {
        double px, py, w, h;
        bool inside;
    };
    for (Case c : std::vector<Case>{{50, 50, 100, 100, true},
                                    {-100, 50, -200, 100, true},  // a negative width spans left
                                    {100, 50, -200, 100, false},
                                    {50, 50, 0, 100, false},
                                    {0, 50, 100, 100, false},  // on an edge
                                    {100, 50, 100, 100, false}}) {
        EXPECT_EQ(f_inside_zone(c.px, c.py, 0, 0, c.w, c.h), c.inside) << c.px << " " << c.w;
    }
}

class Zones : public KitTest {
protected:
    // The zone's top-left corner is at 300, 200 and it reaches to 600, 300, so the tests' taps at
    // 350, 250 land inside. The steps let it build before it is used.
    obj_zone_button_andr* zone(const std::string& name) {
        InstanceId z = f_new_zone(name, 300, 200, {.view_mode = 1});
        step(2);
        return static_cast<obj_zone_button_andr*>(rt().find(z));
    }
    void tap(int x, int y) {
        mouse(true, x, y);
        mouse(false, x, y);
    }
    RecordingUrlOpener& urls() { return static_cast<RecordingUrlOpener&>(rt().services().urls()); }
};

TEST_F(Zones, ALinkOutsideTheParentCornerOpensTheGateOnlyThenThePage) {
    start(false);
    global.maker_site_url = "https://example.org";
    // Leaves the room the fixture starts in, where links open without a gate, as the next test
    // shows.
    rt().room_goto(rm_menu_map);
    step(3);
    zone("qib_spr_privacy_policy");
    tap(350, 250);
    obj_captcha* gate = rt().first<obj_captcha>();
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(urls().opened.empty());
    // Enters the right answer directly instead of tapping it: the gate compares pa with ar3.
    gate->pa = gate->ar3;
    gate->check_answer();
    step(2);
    EXPECT_EQ(urls().opened, std::vector<std::string>{"https://example.org/policy.php"});
}

TEST_F(Zones, InTheParentCornerTheTermsOpenAtOnce) {
    start(false);
    global.maker_site_url = "https://example.org";
    zone("qib_spr_term_of_use");
    tap(350, 250);
    EXPECT_EQ(rt().first<obj_captcha>(), nullptr);
    EXPECT_EQ(urls().opened, std::vector<std::string>{"https://example.org/terms"});
}

TEST_F(Zones, APressAndAReleaseMustBothBeInside) {
    start(false);
    zone("a");
    zone("b");  // overlapping: both fire
    // First a release outside, then a press outside, then a whole tap inside. One log line per
    // zone means that the two halves did not add up to a click.
    mouse(true, 350, 250);
    mouse(false, 700, 250);
    mouse(true, 700, 250);
    mouse(false, 350, 250);
    tap(350, 250);
    auto lines = rt().log().lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "pressed zone = a"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "pressed zone = b"), 1);
}

TEST_F(Zones, TheTestZoneToAMissingRoomOnlyLogs) {
    start(false);
    int room = rt().room();
    // This name leads to a room that does not exist, so the request must end in a log line and
    // leave the current room alone.
    zone("test");
    tap(350, 250);
    step(3);
    EXPECT_EQ(rt().room(), room);
    EXPECT_TRUE(logged("room_goto_f non_existing room"));
}

TEST_F(Zones, ATextRunsItsActionTenFramesAfterATap) {
    start(false);
    auto* t = static_cast<obj_zone_text_andr*>(
        rt().find(f_new_zone_text("text_politic", 300, 200, {.view_mode = 1, .sprite = picture})));
    int runs = 0;
    t->action = [&] { ++runs; };
    step(2);
    mouse(true, 300, 220);
    mouse(false, 300, 220);  // the click comes with this release
    // The two checks enclose the delay: nothing has run after seven more steps, and after nine the
    // action has run exactly once.
    step(7);
    EXPECT_EQ(runs, 0);
    step(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(Zones, CtrlDragOfACornerResizesAndSaves) {
    start(true);
    obj_zone_button_andr* z = zone("pic");
    key(true, SDLK_LCTRL);
    step(1);
    // The grab is 3 and 2 units off the corner, and the corner then goes to the pointer itself:
    // 650 - 300 gives width 350, and 340 - 200 gives height 140. The top-left corner stays, so the
    // stored x is still 300.
    mouse(true, 603, 302);  // near the bottom-right corner (600, 300)
    move(650, 340);
    mouse(false, 650, 340);
    EXPECT_EQ(z->w, 350);
    EXPECT_EQ(z->h, 140);
    // A resize is written to both copies of the layout, so each is read back.
    for (const std::string& file : {working_copy(), project_copy()}) {
        EXPECT_EQ(stored(file, "Zone", "Zone_pic_w"), "350") << file;
        EXPECT_EQ(stored(file, "Zone", "Zone_pic_x"), "300") << file;
    }
    // A drag in the editor must not also count as a tap on the zone.
    EXPECT_FALSE(logged("pressed zone = pic"));
}

}  // namespace
}  // namespace wy::game::test
