#pragma once
// Races where the four challenge families are the real ones and a bot plays them as a child
// would: it reads answer buttons, levers, items and pieces from the instances and taps or drags
// them in room coordinates. Where the hand demonstrates (its target's touch is off) the bot
// waits for it, then plays what is left.
#include <algorithm>

#include "game/core/room_change.h"
#include "game/core/touch/obj_btn.h"
#include "game/racing/challenges/choose.h"
#include "game/racing/challenges/lever.h"
#include "game/racing/challenges/pickup.h"
#include "game/racing/challenges/puzzle.h"
#include "tests/game/racing/race_fixture.h"

namespace wy::game::test {

class ChallengePlay : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        plug_lever_family();
        plug_choose_family();
        plug_pick_family();
        plug_puzzle_family();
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

    // The current challenge's items still to tap, left to right.
    std::vector<obj_g6_pick_up_thing*> open_items() {
        std::vector<obj_g6_pick_up_thing*> open;
        for (InstanceId id : control()->pick_array) {
            auto* t = dynamic_cast<obj_g6_pick_up_thing*>(rt().find(id));
            if (t && t->is_enable) open.push_back(t);
        }
        return open;
    }

    // The current puzzle's pieces still loose, in bar order.
    std::vector<obj_g6_piece*> loose_pieces() {
        std::vector<obj_g6_piece*> open;
        for (InstanceId id : control()->pieces) {
            auto* p = dynamic_cast<obj_g6_piece*>(rt().find(id));
            if (p && p->is_enable) open.push_back(p);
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

    // Grabs the piece where it is, carries it in ten steps to (x, y) and lets go there.
    void drag_piece(const obj_g6_piece& p, double x, double y) {
        double x0 = p.x, y0 = p.y;
        bot->press(x0, y0);
        std::vector<Point> path;
        for (int i = 1; i <= 10; ++i)
            path.push_back({x0 + (x - x0) * i / 10, y0 + (y - y0) * i / 10});
        bot->drag(path);
        bot->release(x, y);
    }

    // One move of the child at the current stop; false when nothing can be touched (the hand
    // is demonstrating, or a placed piece or a tapped item is still on its way). The first
    // drop of a puzzle misses on purpose and along the bar, so a piece also flies home.
    bool child_move(Family family) {
        switch (family) {
            case Family::choose: {
                std::vector<obj_g6_btn_choose*> open = open_buttons();
                std::sort(open.begin(), open.end(), [](auto* a, auto* b) { return a->x < b->x; });
                if (open.empty() || !open.front()->mt_enable) return false;
                bot->tap(*open.front());  // left to right, so wrong answers come up too
                bot->step(obj_btn::bounce_frames + 2);
                return true;
            }
            case Family::lever: {
                obj_g6_lever_a* l = open_lever();
                if (!l || !l->mt_enable) return false;
                pull(*l);
                return true;
            }
            case Family::pick: {
                std::vector<obj_g6_pick_up_thing*> open = open_items();
                if (open.empty() || !open.front()->mt_enable) return false;
                bot->tap(*open.front());
                return true;
            }
            case Family::puzzle: {
                for (obj_g6_piece* p : loose_pieces()) {
                    if (!p->mt_enable || p->asm_point_coord.empty()) continue;
                    if (!missed_) {
                        missed_ = true;
                        drag_piece(*p, p->x - 300, p->y);
                    } else {
                        auto [x, y] = p->asm_point_coord.front();
                        drag_piece(*p, x, y);
                    }
                    return true;
                }
                return false;
            }
            case Family::none:
                break;
        }
        return false;
    }

    // Plays the stop the camera rests at until its challenge is solved, waiting while the hand
    // demonstrates; checks challenge_index grew by one.
    void play_stop() {
        ASSERT_TRUE(bot->wait_until([&] { return at_stop(); }, 30 * 30));
        bot->step(2);
        obj_g6_control* c = control();
        const int index = global.challenge_index;
        const bool first = c->is_first_challenge != 0;
        const std::string name = c->challenge_name;
        SCOPED_TRACE(name);
        const Family family = challenge_family(name);
        missed_ = false;
        auto solved = [&] { return global.challenge_index != index; };
        for (int frames = 0; !solved() && frames < 30 * 30; ++frames) {
            if (!child_move(family)) bot->step();
        }
        ASSERT_TRUE(solved()) << "the stop stays unsolved";
        EXPECT_EQ(global.challenge_index, index + 1);
        auto over = [&] {
            obj_g6_control* now = control();
            return !now || now->win || (first && !now->is_first_challenge);
        };
        ASSERT_TRUE(bot->wait_until(over, 30 * 15)) << "the solved stop does not end";
        EXPECT_EQ(global.challenge_index, index + 1);
    }

    bool missed_ = false;
};

}  // namespace wy::game::test
