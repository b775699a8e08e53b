/*
 * Plays scripted fingers and keys through the driver into a bare runtime and compares what the
 * touchables write to the shared journal with an expected list. A table of scripts feeds one
 * parameterized test, and the plain tests cover finger ownership, the back key, the end of single
 * mode and the wait before the screen may sleep. The journal is a single static list that the
 * constructor of TouchFixture clears, so a test builds its fixture before it causes any event.
 * Input is given first and then stepped; results are read only after the step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "game/core/touch/mt_pool.h"
#include "touch_fixture.h"

namespace wy::game::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// One touchable to create, filled by position, so the order of the members matters to the table.
// {"g", 800, 400, 0, true} is a global pad at depth 0; the value left out keeps its default, so it
// is visible.
struct Pad {
    std::string tag;
    double x, y, depth = 0;
    bool global = false;
    bool visible = true;
};

// One input or switch within a frame. Enable and disable read only the tag, so their entries fill
// finger and position with zeros to reach it; single reads nothing but the kind.
struct Act {
    enum Kind { down, move, up, disable, enable, single } kind;
    int finger = 0;
    double x = 0, y = 0;
    std::string tag;
};

struct Script {
    const char* name;
    std::vector<Pad> pads;
    std::vector<std::vector<Act>> frames;  // one step after each
    // The whole journal over all frames, in order.
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and shows the script's name in messages in
// place of raw bytes.
void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

const std::vector<Script>& scripts() {
    using enum Act::Kind;
    // Pads reach 50 to each side: with a at 100 and b at 120, a finger at 110 lies on both, and
    // equal depth leaves the choice to creation order. In the first script the pads lie apart, yet
    // of two fingers landing in one frame only b, with depth 5 against 10, is pressed. In the
    // frozen script the pad is disabled in the frame of the lift, so it gets no release, keeps
    // finger 0, and hears the global release of that finger's next press at (500, 500).
    static const std::vector<Script> s = {
        {"TwoFingersInOneFrameOnlyTheSmallerDepthIsPressed",
         {{"a", 100, 100, 10}, {"b", 300, 100, 5}},
         {{{down, 0, 100, 100}, {down, 1, 300, 100}}, {{up, 0, 100, 100}, {up, 1, 300, 100}}},
         {"b:press1", "b:release", "b:release_global"}},
        {"EqualDepthsGoToTheFirstCreated",
         {{"a", 100, 100}, {"b", 120, 100}},
         {{{down, 0, 110, 100}}},
         {"a:press0"}},
        {"EmptySpaceReachesOnlyGlobalInstances",
         {{"a", 100, 100}, {"g", 800, 400, 0, true}},
         {{{down, 0, 500, 300}}, {{up, 0, 500, 300}}},
         {"g:press_global", "g:release_global"}},
        {"ReleaseInside",
         {{"a", 100, 100}},
         {{{down, 0, 100, 100}}, {{up, 0, 110, 110}}},
         {"a:press0", "a:release", "a:release_global"}},
        {"ReleaseOutside",
         {{"a", 100, 100}},
         {{{down, 0, 100, 100}}, {{move, 0, 500, 500}}, {{up, 0, 500, 500}}},
         {"a:press0", "a:release_global"}},
        {"FrozenOwnerMissesItsReleaseAndKeepsTheFinger",
         {{"a", 100, 100}},
         {{{down, 0, 100, 100}},
          {{disable, 0, 0, 0, "a"}, {up, 0, 100, 100}},
          {{enable, 0, 0, 0, "a"}, {down, 0, 500, 500}},
          {{up, 0, 500, 500}}},
         {"a:press0", "a:release_global"}},
        {"SingleModeTakesOnlyFingerZero",
         {{"a", 100, 100}},
         {{{single}, {down, 1, 100, 100}}, {{up, 1, 100, 100}}, {{down, 0, 100, 100}}},
         {"a:press0"}},
        {"GlobalInstancesHearEveryFinger",
         {{"g", 800, 400, 0, true}},
         {{{down, 0, 100, 100}, {down, 3, 200, 100}}, {{up, 0, 100, 100}}, {{up, 3, 200, 100}}},
         {"g:press_global", "g:press_global", "g:release_global", "g:release_global"}},
        {"InvisibleTouchablesStillTakeTouches",
         {{"a", 100, 100, 0, false, false}},
         {{{down, 0, 100, 100}}},
         {"a:press0"}},
        {"GlobalOwnerGetsTheGlobalReleaseTwice",
         {{"g", 100, 100, 0, true}},
         {{{down, 0, 100, 100}}, {{up, 0, 100, 100}}},
         {"g:press_global", "g:press0", "g:release_global", "g:release", "g:release_global"}},
    };
    return s;
}

class Dispatch : public ::testing::TestWithParam<Script> {};

TEST_P(Dispatch, ScriptedFingers) {
    const Script& s = GetParam();
    TouchFixture f;
    std::map<std::string, obj_test_pad*> pads;
    // Creation follows the list and not the map's sorted order, since the script with equal depths
    // depends on who came first.
    for (const Pad& p : s.pads) {
        pads[p.tag] = f.pad(p.tag, p.x, p.y, p.depth);
        pads[p.tag]->mt_global = p.global;
        pads[p.tag]->visible = p.visible;
    }
    for (const auto& frame : s.frames) {
        for (const Act& a : frame) {
            switch (a.kind) {
                case Act::down:
                    f.drive.finger_down(a.finger, a.x, a.y);
                    break;
                case Act::move:
                    f.drive.finger_move(a.finger, a.x, a.y);
                    break;
                case Act::up:
                    f.drive.finger_up(a.finger, a.x, a.y);
                    break;
                case Act::disable:
                    pads[a.tag]->mt_enable = false;
                    break;
                case Act::enable:
                    pads[a.tag]->mt_enable = true;
                    break;
                case Act::single:
                    // Runs at its place in the frame, so {single}, {down, 1, ...} has the mode on
                    // before the finger goes down.
                    obj_mtPool::ensure().mt_singleMode = true;
                    break;
            }
        }
        // One step for the whole frame, so its acts are seen together; stepping after each act
        // would turn two simultaneous presses into two separate ones.
        f.drive.step();
    }
    // Order and length both count, so an event too many fails as well as a missing one.
    EXPECT_THAT(journal(), ElementsAreArray(s.expected));
}

INSTANTIATE_TEST_SUITE_P(Fingers, Dispatch, ::testing::ValuesIn(scripts()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Dispatch, OwnerFollowsItsFingerAndTracksOver) {
    TouchFixture f;
    auto* a = f.pad("a", 100, 100);
    f.drive.finger_down(2, 90, 95);
    f.drive.step();
    EXPECT_EQ(a->mt_devId_p, 2);
    EXPECT_TRUE(a->mt_over);
    f.drive.finger_move(2, 400, 300);
    f.drive.step();
    EXPECT_EQ(a->mt_mouse_x, 400);
    // The previous position is that of the step before, here still the press at 90.
    EXPECT_EQ(a->mt_mouse_xprev, 90);
    // 400 is far outside the pad's 50 to 150, yet the pad goes on following its finger; only
    // mt_over drops.
    EXPECT_FALSE(a->mt_over);
    f.drive.finger_up(2, 400, 300);
    f.drive.step();
    EXPECT_EQ(a->mt_devId_p, -1);
}

// Not touchable, but it may take the back key; it also notes every key-press event it gets.
class obj_test_backer : public Instance, public BackKeyTarget {
    WY_OBJECT(obj_test_backer, Instance)
public:
    std::string tag;
    void on_back_key() override { journal().push_back(tag + ":back"); }
    void key_press(int key) override { journal().push_back(tag + ":key" + std::to_string(key)); }
};

TEST(Dispatch, BackKeyGoesToTheSmallestDepthCandidateBelowTheLimit) {
    TouchFixture f;
    auto backer = [&](const std::string& tag, double depth, bool track) {
        auto* b = f.rt.instance_create<obj_test_backer>(0, 0, depth);
        b->tag = tag;
        b->track_back_key = track;
        return b;
    };
    // Of the five, "off" has the smallest depth but does not track the key, and "limit" is passed
    // over even when no other candidate is left. That leaves first and twin at 10, in creation
    // order, then the pad at 50; each is destroyed in turn to let the next one answer.
    f.pad("pad", 100, 100, 50)->track_back_key = true;
    backer("off", -100, false);
    auto* first = backer("first", 10, true);
    backer("twin", 10, true);
    backer("limit", 99999, true);

    // Returns a copy of the journal, so clearing it for the next press does not touch a result
    // already taken.
    auto back = [&] {
        journal().clear();
        f.drive.key_press(vk_backspace);
        f.drive.step(2);
        return journal();
    };
    EXPECT_THAT(back(), ElementsAre("first:back"));
    f.rt.instance_destroy(first);
    EXPECT_THAT(back(), ElementsAre("twin:back"));
    for (auto* b : f.rt.all<obj_test_backer>()) {
        if (b->tag == "twin") f.rt.instance_destroy(b);
    }
    EXPECT_THAT(back(), ElementsAre("pad:back"));
    f.rt.instance_destroy(f.rt.first<obj_test_pad>());
    EXPECT_THAT(back(), IsEmpty());
}

TEST(Dispatch, TheBackKeyReachesNoKeyPressEventButOtherKeysDo) {
    TouchFixture f;
    // No touchable is created here, so the test asks for the pool itself.
    obj_mtPool::ensure();
    auto* b = f.rt.instance_create<obj_test_backer>(0, 0, 10);
    b->tag = "b";
    b->track_back_key = true;
    auto press = [&](int key) {
        journal().clear();
        f.drive.key_press(key);
        f.drive.step(2);
        return journal();
    };
    EXPECT_THAT(press(vk_backspace), ElementsAre("b:back"));
    EXPECT_FALSE(f.rt.input().key_down(vk_backspace));
    EXPECT_THAT(press(vk_enter), ElementsAre("b:key13"));
    b->track_back_key = false;
    // With no candidate the key still does not fall through to key_press, which would have left a
    // "b:key" entry.
    EXPECT_THAT(press(vk_backspace), IsEmpty());
}

TEST(Dispatch, SingleModeEndsWithTheRoom) {
    TouchFixture f;
    obj_mtPool::ensure().mt_singleMode = true;
    f.rt.room_goto(1);
    f.drive.step();
    // Counted before ensure() is called again, so that call cannot be what supplies the pool.
    EXPECT_EQ(f.rt.instance_number(object_of<obj_mtPool>()), 1);
    EXPECT_FALSE(obj_mtPool::ensure().mt_singleMode);
}

TEST(Dispatch, ScreenMaySleepTwoMinutesAfterTheLastRelease) {
    TouchFixture f;
    obj_mtPool::ensure();
    // The frame of the release counts as the first of the wait.
    f.drive.tap(500, 300);
    // Stops short of the limit, so the second tap lands before the first wait is over.
    f.drive.step(obj_mtPool::idle_frames - 3);
    f.drive.tap(500, 300);  // a new release restarts the wait
    // Cleared by hand, so that a true further down can only come from the step that ends the wait.
    f.device.saving = false;
    // The release frame is 1, and idle_frames - 2 more make idle_frames - 1, one short of the
    // limit; the single step below reaches it.
    f.drive.step(obj_mtPool::idle_frames - 2);
    EXPECT_FALSE(f.rt.log().contains("!Screen sleep!"));
    EXPECT_FALSE(f.device.saving);
    f.drive.step();
    EXPECT_TRUE(f.rt.log().contains("!Screen sleep!"));
    EXPECT_TRUE(f.device.saving);
}

}  // namespace
}  // namespace wy::game::test
