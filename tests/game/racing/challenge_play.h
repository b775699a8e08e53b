#pragma once
// Races where the lever and choose challenges are the real ones and a bot plays them as a
// child would: it reads levers and answer buttons from the instances and drags or taps them in
// room coordinates. Pick-up and puzzle stops are still solved by the stand-in.
#include <algorithm>

#include "game/core/room_change.h"
#include "game/racing/challenges/choose.h"
#include "game/racing/challenges/lever.h"
#include "tests/game/racing/race_fixture.h"

namespace wy::game::test {

class ChallengePlay : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        plug_lever_family();
        plug_choose_family();
    }

    // Stores the four racing tutorials as over, or `tutorial`'s alone still to play.
    void set_tutorials(Family tutorial = Family::none) {
        for (Family f : {Family::choose, Family::lever, Family::pick, Family::puzzle})
            *tutorial_flag(f) = f == tutorial ? 1 : 0;
        save_racing_tutorials();
    }

    // Enters a regular race from the map whose two challenges are drawn from `bag`.
    void enter_regular(std::vector<Value> bag, Family tutorial = Family::none) {
        reach_map();
        set_tutorials(tutorial);
        global.racing_challenges = std::move(bag);
        room_goto_f(rm_g6_racing);
        ASSERT_TRUE(bot->wait_room(rm_g6_racing, 60));
    }

    obj_g6_lever_a* open_lever() {
        for (obj_g6_lever_a* l : rt().all<obj_g6_lever_a>()) {
            if (!l->is_lever_on) return l;
        }
        return nullptr;
    }

    std::vector<obj_g6_btn_choose*> open_buttons() {
        std::vector<obj_g6_btn_choose*> open;
        for (obj_g6_btn_choose* b : rt().all<obj_g6_btn_choose>()) {
            if (!b->solved && b->is_enable) open.push_back(b);
        }
        return open;
    }

    // Pulls the lever from its top to below its end and lets go.
    void pull(const obj_g6_lever_a& l) {
        double x = l.x, y = l.y;
        bot->press(x, y - 60);
        std::vector<Point> path;
        for (double dy = -60; dy <= 100; dy += 20) path.push_back({x, y + dy});
        bot->drag(path);
        bot->release(x, y + 100);
    }

    // Plays the stop the camera rests at until its challenge is solved. Answer buttons are
    // tried from left to right, so wrong answers come up too.
    void play_stop() {
        ASSERT_TRUE(bot->wait_until([&] { return at_stop(); }, 30 * 30));
        bot->step(2);
        obj_g6_control* c = control();
        const int index = global.challenge_index;
        const bool first = c->is_first_challenge != 0;
        const std::string name = c->challenge_name;
        SCOPED_TRACE(name);
        auto solved = [&] {
            obj_g6_control* now = control();
            return !now || now->win || (first && !now->is_first_challenge);
        };
        switch (challenge_family(name)) {
            case Family::lever: {
                obj_g6_lever_a* l = open_lever();
                ASSERT_NE(l, nullptr);
                pull(*l);
                break;
            }
            case Family::choose: {
                for (int tries = 0; tries < 6 && global.challenge_index == index; ++tries) {
                    std::vector<obj_g6_btn_choose*> open = open_buttons();
                    ASSERT_FALSE(open.empty()) << "no answer left";
                    std::sort(open.begin(), open.end(),
                              [](auto* a, auto* b) { return a->x < b->x; });
                    bot->tap(*open.front());
                    bot->step(obj_btn::bounce_frames + 2);
                }
                break;
            }
            default:
                global.challenge_index += 1;
                complete_challenge();
                break;
        }
        ASSERT_TRUE(bot->wait_until(solved, 30 * 10)) << "the stop stays unsolved";
        EXPECT_EQ(global.challenge_index, index + 1);
    }
};

}  // namespace wy::game::test
