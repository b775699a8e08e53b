// The pick-up and puzzle challenges played by a bot in real races, their tutorials, and a
// missed drop that flies home and is caught again on its way.
#include <gtest/gtest.h>

#include <cmath>

#include "game/racing/hint/obj_g6_hand.h"
#include "tests/game/racing/challenge_play.h"

namespace wy::game::test {
namespace {

using PickUpPuzzle = ChallengePlay;

TEST_F(PickUpPuzzle, EveryRegularPickUpAndPuzzleChallengeIsPlayedAtBothStops) {
    for (const std::string& name : regular_challenges()) {
        Family f = challenge_family(name);
        if (f != Family::pick && f != Family::puzzle) continue;
        SCOPED_TRACE(name);
        // The same challenge twice: the second works on its own objects only.
        enter_regular({Value(name), Value(name)});
        int index = global.challenge_index;
        play_stop();
        EXPECT_EQ(control()->challenge_name, name);
        play_stop();
        EXPECT_EQ(global.challenge_index, index + 2);
        EXPECT_EQ(control()->win, 1);
        if (f == Family::pick && name != "pick_up_bricks") {
            // Every item lies in the slot its tap gave it, in the order of the taps.
            std::vector<std::pair<double, double>> at;
            for (InstanceId id : control()->pick_array) {
                Instance* t = rt().find(id);
                ASSERT_NE(t, nullptr);
                at.emplace_back(t->x, t->y);
            }
            EXPECT_EQ(at, control()->target_coord);
        }
        ASSERT_TRUE(bot->wait_room(rm_menu_map, 30 * 40));
    }
}

TEST_F(PickUpPuzzle, AMissedDropFliesHomeAndCanBeCaughtOnItsWay) {
    enter_regular({Value("puzzle_bridge"), Value("puzzle_bridge")});
    ASSERT_TRUE(bot->wait_until([&] { return at_stop(); }, 30 * 30));
    bot->step(2);
    std::vector<obj_g6_piece*> pieces = loose_pieces();
    ASSERT_EQ(pieces.size(), 2u);
    obj_g6_piece& p = *pieces[0];
    ASSERT_EQ(p.asm_point_coord.size(), 1u);
    const auto [px, py] = p.asm_point_coord.front();
    const double home_x = p.start_x, home_y = p.start_y;
    // Let go 101 px short of its point: too far, it flies home.
    double dx = home_x - px, dy = home_y - py, d = std::hypot(dx, dy);
    drag_piece(p, px + dx / d * 101, py + dy / d * 101);
    EXPECT_TRUE(p.returning());
    EXPECT_EQ(p.is_enable, 1);
    EXPECT_EQ(control()->piece_num, 2);
    bot->step(3);
    double way_home = std::hypot(p.x - home_x, p.y - home_y);
    ASSERT_GT(way_home, 20) << "still on its way home";
    // Taken again, it stops its way home and follows the finger only.
    double caught_x = p.x, caught_y = p.y;
    bot->press(caught_x, caught_y);
    EXPECT_FALSE(p.returning());
    EXPECT_EQ(p.md, 1);
    bot->step(5);
    EXPECT_NEAR(p.x, caught_x, 1e-6);
    EXPECT_NEAR(p.y, caught_y, 1e-6);
    // Let go exactly 100 px from its point: it snaps.
    std::vector<Point> path;
    for (int i = 1; i <= 10; ++i)
        path.push_back(
            {caught_x + (px + 100 - caught_x) * i / 10, caught_y + (py - caught_y) * i / 10});
    bot->drag(path);
    bot->release(px + 100, py);
    EXPECT_EQ(p.is_enable, 0);
    EXPECT_TRUE(p.snapping());
    EXPECT_EQ(control()->piece_num, 1);
    ASSERT_TRUE(bot->wait_until([&] { return !p.snapping(); }, 60));
    EXPECT_EQ(p.x, px);
    EXPECT_EQ(p.y, py);
    int index = global.challenge_index;
    play_stop();
    EXPECT_EQ(global.challenge_index, index + 1);
}

TEST_F(PickUpPuzzle, TheHandTapsTheFirstItemInThePickTutorialAndTheChildTheRest) {
    enter_regular({Value("pick_up_garbage"), Value("pick_up_garbage")}, Family::pick);
    ASSERT_TRUE(bot->wait_until([&] { return at_stop(); }, 30 * 30));
    bot->step(2);
    std::vector<obj_g6_pick_up_thing*> items = open_items();
    ASSERT_EQ(items.size(), 8u);
    for (obj_g6_pick_up_thing* t : items) EXPECT_FALSE(t->mt_enable) << "the hand demonstrates";
    bot->tap(*items[0]);
    EXPECT_EQ(open_items().size(), 8u) << "a child's tap does not reach it yet";
    ASSERT_TRUE(bot->wait_until([&] { return open_items().size() == 7u; }, 30 * 4));
    EXPECT_EQ(global.racing_pick_tutorial, 0);
    EXPECT_EQ(bot->player_map().value("racing_pick_tutorial", ""), "0");
    for (obj_g6_pick_up_thing* t : open_items()) EXPECT_TRUE(t->mt_enable);
    play_stop();
    // The second stop is the child's from the start.
    ASSERT_TRUE(bot->wait_until([&] { return at_stop(); }, 30 * 30));
    bot->step(2);
    for (obj_g6_pick_up_thing* t : open_items()) EXPECT_TRUE(t->mt_enable);
    play_stop();
    EXPECT_EQ(control()->win, 1);
}

TEST_F(PickUpPuzzle, TheHandsDropPlacesThePieceAndEndsThePuzzleTutorialAtOnce) {
    enter_regular({Value("puzzle_bridge"), Value("puzzle_bridge")}, Family::puzzle);
    ASSERT_TRUE(bot->wait_until([&] { return at_stop(); }, 30 * 30));
    bot->step(2);
    std::vector<obj_g6_piece*> pieces = loose_pieces();
    ASSERT_EQ(pieces.size(), 2u);
    for (obj_g6_piece* p : pieces) EXPECT_FALSE(p->mt_enable) << "the hand demonstrates";
    // The hand carries a piece; the ride is no move end: the tutorial is still on.
    ASSERT_TRUE(bot->wait_until(
        [&] {
            return std::any_of(pieces.begin(), pieces.end(), [](obj_g6_piece* p) {
                return p->x != p->start_x || p->y != p->start_y;
            });
        },
        30 * 3));
    EXPECT_EQ(global.racing_puzzle_tutorial, 1);
    EXPECT_EQ(loose_pieces().size(), 2u);
    ASSERT_TRUE(bot->wait_until([&] { return loose_pieces().size() == 1u; }, 30 * 4));
    obj_g6_piece* placed = pieces[0]->is_enable ? pieces[1] : pieces[0];
    // In the frame of the drop: on its point, its move end run, the flag saved.
    EXPECT_FALSE(placed->snapping());
    EXPECT_EQ(placed->draw_contour, 0);
    EXPECT_TRUE(logged("$IN 10$"));
    EXPECT_EQ(global.racing_puzzle_tutorial, 0);
    EXPECT_EQ(bot->player_map().value("racing_puzzle_tutorial", ""), "0");
    EXPECT_EQ(control()->piece_num, 1);
    EXPECT_TRUE(loose_pieces().front()->mt_enable);
    int index = global.challenge_index;
    play_stop();
    EXPECT_EQ(global.challenge_index, index + 1);
    play_stop();
    EXPECT_EQ(control()->win, 1);
}

}  // namespace
}  // namespace wy::game::test
