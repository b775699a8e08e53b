/*
 * Drives a Runtime through whole frames and compares what its instances wrote in the shared
 * journal, or in their own fields, with the expected order. A test creates instances, sets tags,
 * alarms or queued input, clears the journal so that the create entries drop out, then steps the
 * runtime. Small local objects add the behaviour the recorder lacks: re-arming an alarm, calling a
 * user event from inside another, and creating and destroying instances in the middle of a step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/null_renderer.h"

#include "engine/runtime/driver.h"
#include "recorder.h"

namespace wy::test {
namespace {

using ::testing::ElementsAre;

TEST(Events, OneFrameRunsEveryEventInOrder) {
    RuntimeFixture f;
    auto* r = f.rt.instance_create<obj_recorder>(0, 0);
    // An alarm of 1 runs out on the next step, so it shows up in this single frame.
    r->alarm[2] = 1;
    f.rt.post_async({AsyncKind::http, {}});
    f.rt.input().push({InputEvent::Kind::key_down, 65});
    journal().clear();
    f.rt.step();
    EXPECT_THAT(journal(), ElementsAre("r:async", "r:begin_step", "r:alarm2", "r:key65", "r:step",
                                       "r:end_step", "r:draw", "r:draw_end", "r:post_draw"));
}

TEST(Events, DrawGoesByDepthOtherEventsByCreation) {
    RuntimeFixture f;
    auto* a = f.rt.instance_create<obj_recorder>(0, 0, 10);
    auto* b = f.rt.instance_create<obj_recorder>(0, 0, 50);
    auto* c = f.rt.instance_create<obj_recorder>(0, 0, 10);
    a->tag = "a", b->tag = "b", c->tag = "c";
    journal().clear();
    f.rt.step();
    std::vector<std::string> steps, draws;
    for (auto& e : journal()) {
        // The colon matters: without it begin_step and end_step would match here, and post_draw
        // below.
        if (e.ends_with(":step")) steps.push_back(e);
        if (e.ends_with(":draw")) draws.push_back(e);
    }
    EXPECT_THAT(steps, ElementsAre("a:step", "b:step", "c:step"));
    // The larger depth is drawn first, so b at 50 lies behind the others; a and c share depth 10
    // and keep creation order.
    EXPECT_THAT(draws, ElementsAre("b:draw", "a:draw", "c:draw"));
}

TEST(Events, RunFirstInstanceBeginsStepBeforeOthers) {
    RuntimeFixture f;
    auto* a = f.rt.instance_create<obj_recorder>(0, 0);
    auto* pool = f.rt.instance_create<obj_recorder>(0, 0);
    a->tag = "a", pool->tag = "pool";
    // The pool was created second, so only this flag can put it ahead of a.
    pool->run_first = true;
    journal().clear();
    f.rt.step();
    EXPECT_EQ(journal()[0], "pool:begin_step");
    EXPECT_EQ(journal()[1], "a:begin_step");
}

// Keeps the frame number of each firing and re-arms itself while rearm is above zero, so rearm = 2
// gives three firings in all.
class obj_alarm : public Instance {
    WY_OBJECT(obj_alarm, Instance)
public:
    std::vector<long long> fired;
    int rearm = 0;
    void alarm_event(int) override {
        fired.push_back(rt().frame());
        // Set after this frame's countdown, so it fires two frames on: from frame 9 to frame 11.
        // The same 2 set between steps would fire on the second step, one frame sooner.
        if (rearm-- > 0) alarm[0] = 2;
    }
};

TEST(Events, AlarmsCountFramesCancelAndRearm) {
    RuntimeFixture f;
    auto* a = f.rt.instance_create<obj_alarm>(0, 0);
    a->alarm[0] = 3;  // frames 0, 1, 2: fires on the third step
    Driver d(f.rt);
    d.step(3);
    EXPECT_THAT(a->fired, ElementsAre(2));
    EXPECT_EQ(a->alarm[0], -1);

    // Frame 3 counts this down to 1; the cancel then comes just before frame 4 would fire it, and
    // frames 4 to 8 pass silently.
    a->alarm[0] = 2;
    d.step(1);
    a->alarm[0] = -1;  // cancelled by someone else before it fires
    d.step(5);
    EXPECT_THAT(a->fired, ElementsAre(2));

    a->rearm = 2;
    a->alarm[0] = 1;
    d.step(10);  // fires at once, then re-armed twice for two frames later each
    EXPECT_THAT(a->fired, ElementsAre(2, 9, 11, 13));
}

// Passes user event 3 on from within its own user event, so the receiver should see this caller as
// other().
class obj_caller : public Instance {
    WY_OBJECT(obj_caller, Instance)
public:
    int target = noone;
    void user_event(int) override { rt().event_user(target, 3); }
};

TEST(Events, UserEventTargetsObjectInstanceOrNobody) {
    RuntimeFixture f;
    auto* a = f.rt.instance_create<obj_recorder>(0, 0);
    auto* b = f.rt.instance_create<obj_recorder_child>(0, 0);
    a->tag = "a", b->tag = "b";
    f.rt.instance_create<obj_other>(0, 0);
    auto* caller = f.rt.instance_create<obj_caller>(0, 0);

    // The recorder appends the id of other() after "<", which proves who the sender was.
    const std::string from = "<" + std::to_string(caller->id);
    struct Case {
        int target;
        std::vector<std::string> expected;
    };
    // An object target reaches its children's instances too, while a child object or an id reaches
    // only b. The last two cases stay silent: noone matches nothing, and obj_other has an instance
    // but no handler.
    const std::vector<Case> cases = {
        {object_of<obj_recorder>(), {"a:user3" + from, "b:user3" + from}},
        {object_of<obj_recorder_child>(), {"b:user3" + from}},
        {b->id, {"b:user3" + from}},
        {noone, {}},
        {object_of<obj_other>(), {}},
    };
    for (const Case& c : cases) {
        journal().clear();
        caller->target = c.target;
        f.rt.event_user(caller, 0);  // the caller fires the target from inside its own event
        EXPECT_EQ(journal(), c.expected) << "target " << c.target;
    }
}

// Inside the callback self() must be the instance passed in, and the parent object must also
// select the child's instance.
TEST(Events, WithRunsCodeAsEachTarget) {
    RuntimeFixture f;
    auto* a = f.rt.instance_create<obj_recorder>(0, 0);
    auto* b = f.rt.instance_create<obj_recorder_child>(0, 0);
    std::vector<Instance*> selves;
    f.rt.with(object_of<obj_recorder>(), [&](Instance& i) {
        selves.push_back(f.rt.self());
        EXPECT_EQ(&i, f.rt.self());
    });
    EXPECT_THAT(selves, ElementsAre(a, b));
}

// Changes the set of recorders while the runtime is still going through the step event, and while
// its own loop runs over instances_of().
class obj_spawner : public Instance {
    WY_OBJECT(obj_spawner, Instance)
public:
    int spawned = 0;
    void step() override {
        // Each step: destroy every other recorder, and make a new one.
        for (Instance* i : rt().instances_of(object_of<obj_recorder>())) {
            if (i != this) rt().instance_destroy(i);
        }
        rt().instance_create<obj_recorder>(0, 0);
        ++spawned;
    }
};

TEST(Events, CreateAndDestroyDuringIteration) {
    RuntimeFixture f;
    auto* first = f.rt.instance_create<obj_recorder>(0, 0);
    first->tag = "first";
    f.rt.instance_create<obj_spawner>(0, 0);
    auto* last = f.rt.instance_create<obj_recorder>(0, 0);
    last->tag = "last";
    // The id is copied out now because the step destroys the instance, after which the pointer
    // must not be read.
    InstanceId old_id = last->id;
    journal().clear();
    f.rt.step();
    // "last" is destroyed before its step; the new one gets the events after step.
    EXPECT_THAT(journal(),
                ElementsAre("first:begin_step", "last:begin_step", "first:step", "first:destroy",
                            "first:clean_up", "last:destroy", "last:clean_up", "r:create",
                            "r:end_step", "r:draw", "r:draw_end", "r:post_draw"));
    EXPECT_EQ(f.rt.instance_number(object_of<obj_recorder>()), 1);
    EXPECT_EQ(f.rt.find(old_id), nullptr);
    EXPECT_FALSE(f.rt.instance_exists(old_id));
    // Further steps repeat the destroy and create cycle on recorders the spawner itself made; they
    // only have to run through.
    Driver(f.rt).step(2);
}

// Destroying and stepping on each round gives the runtime the chance to reuse an id; insert()
// reports false if one comes back.
TEST(Events, HandlesAreNeverReused) {
    RuntimeFixture f;
    std::set<InstanceId> seen;
    for (int i = 0; i < 50; ++i) {
        auto* r = f.rt.instance_create<obj_other>(0, 0);
        EXPECT_TRUE(seen.insert(r->id).second);
        f.rt.instance_destroy(r);
        f.rt.step();
    }
    EXPECT_GE(*seen.begin(), first_instance_id);
}

TEST(Events, AnimationEndOnEveryPass) {
    RuntimeFixture f;
    // The cast is unchecked and relies on the fixture's runtime using a NullRenderer.
    auto* null = static_cast<NullRenderer*>(&f.rt.renderer());
    auto* r = f.rt.instance_create<obj_recorder>(0, 0);
    r->sprite_index = null->add_sprite({.frames = 4});
    r->image_speed = 0.5;
    journal().clear();
    Driver(f.rt).step(16);  // 8 frames a pass
    // Four frames at 0.5 a step take 8 steps, so 16 steps end the animation twice.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "r:animation_end"), 2);
}

}  // namespace
}  // namespace wy::test
