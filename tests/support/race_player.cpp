/*
 * Plays the races through the live game objects: helpers find what can still be touched,
 * child_move makes one gesture with it, and play_stop repeats that until global.challenge_index
 * moves. play_race chains two stops, and play_race_room adds the way out of the room. Gestures run
 * frames, during which instances may change or vanish, so objects are looked up again for each
 * move and values needed later are copied first. An ASSERT leaves only the function it stands in,
 * so callers go on after a failed step unless they check for it.
 */
#include "tests/support/race_player.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/obj_btn.h"
#include "game/racing/challenges/choose.h"
#include "game/racing/challenges/lever.h"
#include "game/racing/challenges/pickup.h"
#include "game/racing/challenges/puzzle.h"
#include "game/racing/obj_g6_btn_pitstop.h"
#include "game/racing/obj_g6_control.h"
#include "game/racing/pit_stop/pit_stop.h"

namespace wy::test {
namespace {

using namespace wy::game;

Runtime& rt() { return Runtime::current(); }

obj_g6_pit_stop_controller* pit() { return rt().first<obj_g6_pit_stop_controller>(); }

// The instances of `ids` that are still there, of type T and enabled.
template <class T>
std::vector<T*> enabled_among(const std::vector<InstanceId>& ids) {
    // Keeps the order of ids. An id whose instance is gone, or is of another type, gives a null
    // pointer from the cast and is dropped.
    std::vector<T*> open;
    for (InstanceId id : ids) {
        auto* t = dynamic_cast<T*>(rt().find(id));
        if (t && t->is_enable) open.push_back(t);
    }
    return open;
}

}  // namespace

obj_g6_control* race_control() { return rt().first<obj_g6_control>(); }

bool race_at_stop() {
    obj_g6_control* c = race_control();
    // The last test holds once the view's left edge plus view_width reaches challenge_point: if
    // the point were 3000 and the width 1000, from x = 2000 on.
    return c && !c->is_entry && !c->is_camera_move &&
           rt().view().x >= c->challenge_point - obj_g6_control::view_width;
}

obj_g6_lever_a* RacePlayer::open_lever() {
    for (obj_g6_lever_a* l : rt().all<obj_g6_lever_a>()) {
        // Looks only at whether the lever is on; child_move checks that it can be touched.
        if (!l->is_lever_on) return l;
    }
    return nullptr;
}

std::vector<obj_g6_btn_choose*> RacePlayer::open_buttons() {
    std::vector<obj_g6_btn_choose*> open;
    for (obj_g6_btn_choose* b : rt().all<obj_g6_btn_choose>()) {
        if (!b->solved && b->is_enable) open.push_back(b);
    }
    return open;
}

std::vector<obj_g6_pick_up_thing*> RacePlayer::open_items() {
    // Needs the race controller to exist, as loose_pieces() does: call both only in the race room.
    return enabled_among<obj_g6_pick_up_thing>(race_control()->pick_array);
}

std::vector<obj_g6_piece*> RacePlayer::loose_pieces() {
    return enabled_among<obj_g6_piece>(race_control()->pieces);
}

void RacePlayer::pull(const obj_g6_lever_a& l) {
    // Copied before the first frame runs, so the path stays straight even if the lever's own
    // position changes during the pull.
    double x = l.x, y = l.y;
    bot_.press(x, y - 60);
    std::vector<Point> path;
    // Nine points from 60 above to 100 below in steps of 20, one frame each; with the press and
    // the release a pull takes 11 frames.
    for (double dy = -60; dy <= 100; dy += 20) path.push_back({x, y + dy});
    bot_.drag(path);
    bot_.release(x, y + 100);
}

void RacePlayer::drag_piece(const obj_g6_piece& p, double x, double y) {
    // The start is fixed here because the piece may follow the finger; reading p.x in the loop
    // after a move would bend the path.
    double x0 = p.x, y0 = p.y;
    bot_.press(x0, y0);
    std::vector<Point> path;
    // Equal tenths of the way: from x0 = 100 to x = 400 the finger passes 130, 160 and so on, and
    // the tenth point is the target itself.
    for (int i = 1; i <= 10; ++i) path.push_back({x0 + (x - x0) * i / 10, y0 + (y - y0) * i / 10});
    bot_.drag(path);
    bot_.release(x, y);
}

bool RacePlayer::child_move(Family family) {
    switch (family) {
        case Family::choose: {
            std::vector<obj_g6_btn_choose*> open = open_buttons();
            // open_buttons() gives the buttons in instance order, which need not be their order on
            // screen.
            std::sort(open.begin(), open.end(), [](auto* a, auto* b) { return a->x < b->x; });
            // Only the leftmost button is considered: while its touch is off the bot waits, even
            // if another could be tapped.
            if (open.empty() || !open.front()->mt_enable) return false;
            bot_.tap(*open.front());  // left to right, so wrong answers come up too
            // Lets the tapped button finish its bounce before the next move looks at the buttons.
            bot_.step(obj_btn::bounce_frames + 2);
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
            bot_.tap(*open.front());
            return true;
        }
        case Family::puzzle: {
            for (obj_g6_piece* p : loose_pieces()) {
                // A piece with its touch off, or with no target point left, is passed over and the
                // next one is tried.
                if (!p->mt_enable || p->asm_point_coord.empty()) continue;
                if (!missed_) {
                    missed_ = true;
                    // A piece at x = 500 is dropped at x = 200 on the same height. missed_ is
                    // already set, so the next move goes to a real target.
                    drag_piece(*p, p->x - 300, p->y);
                } else {
                    // The pair is copied out, so a change to the list during the drag does not
                    // move the target.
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

void RacePlayer::play_stop() {
    // At 30 frames a second this allows 900 frames, or 30 seconds, to reach the stop.
    ASSERT_TRUE(bot_.wait_until([] { return race_at_stop(); }, 30 * 30));
    bot_.step(2);
    obj_g6_control* c = race_control();
    // Index, flag and name are taken before the first move, because solving the stop changes the
    // state they come from.
    const int index = global.challenge_index;
    const bool first = c->is_first_challenge != 0;
    const std::string name = c->challenge_name;
    SCOPED_TRACE(name);
    const Family family = challenge_family(name);
    missed_ = false;
    auto solved = [&] { return global.challenge_index != index; };
    // The limit counts turns: a move is one turn though it spans several frames, and a turn
    // without a move steps one frame.
    for (int frames = 0; !solved() && frames < 30 * 30; ++frames) {
        if (!child_move(family)) bot_.step();
    }
    ASSERT_TRUE(solved()) << "the stop stays unsolved";
    EXPECT_EQ(global.challenge_index, index + 1);
    auto over = [&] {
        obj_g6_control* now = race_control();
        // The first stop is over when its first-challenge flag drops; for a later stop only a win,
        // or a controller that is gone, counts.
        return !now || now->win || (first && !now->is_first_challenge);
    };
    ASSERT_TRUE(bot_.wait_until(over, 30 * 15)) << "the solved stop does not end";
    // Checked again after the ending has played, so a stop that is counted twice is caught.
    EXPECT_EQ(global.challenge_index, index + 1);
}

std::pair<std::string, std::string> RacePlayer::play_race() {
    play_stop();
    // By now the controller has moved on to the second challenge, so the first one's name is in
    // prev_challenge.
    std::string first = race_control() ? race_control()->prev_challenge : "";
    play_stop();
    obj_g6_control* c = race_control();
    EXPECT_TRUE(c && c->win == 1) << "the race is not won";
    return {first, c ? c->challenge_name : ""};
}

void RacePlayer::tap_pitstop_button() {
    obj_g6_btn_pitstop* b = nullptr;
    ASSERT_TRUE(bot_.wait_until(
        [&] {
            // Looked up on each check, since the button may not exist yet; the loop ends with b
            // pointing at the one to tap.
            b = rt().first<obj_g6_btn_pitstop>();
            return b && b->phase >= 0;
        },
        30 * 40));
    bot_.tap(*b);
    ASSERT_TRUE(bot_.wait_room(rm_g6_pit_stop, 30));
    ASSERT_NE(pit(), nullptr);
}

void RacePlayer::leave_pit_stop() {
    ASSERT_TRUE(bot_.wait_until([] { return pit() != nullptr; }, 60));
    if (global.racing_pitstop_tutorial) {
        ASSERT_TRUE(bot_.wait_until(
            [&] {
                // The tutorial's arrow must exist, accept touch and not be in a page change, or
                // the tap would be lost.
                auto* next = dynamic_cast<mtObj*>(rt().find(pit()->btn_next));
                return global.racing_pitstop_tutorial_progress >= 1 && next && next->mt_enable &&
                       !pit()->is_page_changing;
            },
            30 * 20));
        bot_.tap(*rt().find(pit()->btn_next));
        // No further tap is made: the tutorial goes on to the race by itself, hence the longer
        // limit of 600 frames against 60 below.
        ASSERT_TRUE(bot_.wait_room(rm_g6_racing, 30 * 20));
        return;
    }
    bot_.tap(*rt().find(pit()->btn_play));
    ASSERT_TRUE(bot_.wait_room(rm_g6_racing, 60));
}

void RacePlayer::play_race_room() {
    ASSERT_TRUE(bot_.wait_until([] { return race_control() != nullptr; }, 60));
    // Read before the race, while the controller is known to exist.
    const bool seasonal = race_control()->mode != RaceMode::regular;
    play_race();
    // Stops here if a stop failed; otherwise the waits below would run to their limits and add
    // misleading failures.
    if (::testing::Test::HasFatalFailure()) return;
    if (seasonal) {
        tap_pitstop_button();
        return;
    }
    ASSERT_TRUE(
        bot_.wait_until([] { return rt().room() != rm_g6_racing || rt().ended(); }, 30 * 40))
        << "the won race does not drive off";
}

}  // namespace wy::test
