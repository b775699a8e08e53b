// Puzzle parts come apart along the seams between a drawing's components: a small component
// goes with the neighbour it shares the longest edge with, not with the nearest part centre.
#include <gtest/gtest.h>

#include "tools/assets/machine_seams.h"

namespace wy::assets {
namespace {

// A piece map 60 x 30: a cab (0), a step (1) tucked into the corner of the long body (2), and
// a loose lamp (3) below the body touching nothing. The step lies nearer the cab's centre
// than the body's but shares 20 pixels of edge with the body and 10 with the cab.
//
//   x:        0..19  20..29  30..59
//   y  0..9:    0      2       2
//   y 10..19:   0      1       2
//   y 25..27:                  3 at x 55..57
Canvas fixture() {
    Canvas c(60, 30);
    auto fill = [&](int x0, int x1, int y0, int y1, int piece) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) c.set(x, y, piece_label(piece));
        }
    };
    fill(0, 19, 0, 19, 0);
    fill(20, 29, 10, 19, 1);
    fill(20, 59, 0, 9, 2);
    fill(30, 59, 10, 19, 2);
    fill(55, 57, 25, 27, 3);
    return c;
}

// A design point at the middle of a fixture pixel.
Point at(int x, int y) { return {x + 0.5 - 30, y + 0.5 - 15}; }

TEST(MachineSeams, SmallComponentsJoinAlongTheirLongestSeam) {
    const Components c = read_components(fixture(), 4, {});
    EXPECT_EQ(c.area, (std::vector<double>{400, 100, 700, 9}));
    // With part centres on the cab and on the body, the step follows its longest seam and
    // the lamp, which touches nothing, no part of its own choosing.
    EXPECT_EQ(match_components(c, {at(10, 10), at(45, 5)}), (std::vector<int>{0, 1, 1, -1}));
    EXPECT_TRUE(match_components(c, std::vector<Point>(5, at(10, 10))).empty());
}

TEST(MachineSeams, EveryPointTakesThePartOfTheComponentNearestIt) {
    const Components c = read_components(fixture(), 4, {});
    const PartMap m = part_map(c, {0, 1, 1, -1});
    struct Case {
        Point p;
        int row;
    } cases[] = {
        {at(25, 15), 1},  // the step
        {at(25, 24), 1},  // below the step
        {at(5, 26), 0},   // below the cab
        {at(56, 22), 1},  // between the body and the lamp
        {at(56, 26), 1},  // the lamp, nearest the body
        {at(2, 27), 0},   // the lamp's row, but nearer the cab
        {{-31, 0}, -1},   // off the picture
    };
    for (const Case& k : cases) EXPECT_EQ(m.at(k.p), k.row) << k.p.x << "," << k.p.y;
}

TEST(MachineSeams, TheLargestComponentsAreHalvedUntilEnoughAreSizable) {
    Components c = read_components(fixture(), 4, {});
    // Three parts wanted of pieces of 100 pixels or more: the body (700) is halved across its
    // width; the cab, the two halves and the step are then enough.
    split_largest(c, 4, 100);
    ASSERT_EQ(c.count, 5);
    EXPECT_EQ(c.area[0], 400);
    EXPECT_EQ(c.area[2] + c.area[4], 700);
    EXPECT_GT(c.area[2], 250);
    EXPECT_GT(c.area[4], 250);
    EXPECT_LT(c.centre[2].x, c.centre[4].x);
    // Nothing is at least twice the size asked for: no more halving.
    Components small = read_components(fixture(), 4, {});
    split_largest(small, 6, 400);
    EXPECT_EQ(small.count, 4);
}

TEST(MachineSeams, APieceDrawnInTwoPlacesIsTwoComponents) {
    // The lamp's piece drawn again just below the cab: that island (found first, so it keeps
    // the piece's number) touches the cab and goes with it; the lamp, a component of its own
    // numbered after the pieces, stays loose.
    Canvas pieces = fixture();
    pieces.set(0, 20, piece_label(3));
    pieces.set(0, 21, piece_label(3));
    const Components c = read_components(pieces, 4, {});
    ASSERT_EQ(c.count, 5);
    EXPECT_EQ(c.area[3], 2);
    EXPECT_EQ(c.area[4], 9);
    EXPECT_EQ(match_components(c, {at(10, 10), at(45, 5)}), (std::vector<int>{0, 1, 1, 0, -1}));
}

TEST(MachineSeams, ASmallIslandOfABigPieceIsNoPartOfItsOwn) {
    // The body drawn again in a 9 x 9 block under itself, apart from it: a centre on that block
    // still takes the body.
    Canvas pieces = fixture();
    for (int y = 21; y <= 29; ++y) {
        for (int x = 40; x <= 48; ++x) pieces.set(x, y, piece_label(2));
    }
    const Components c = read_components(pieces, 4, {});
    ASSERT_EQ(c.count, 5);
    EXPECT_EQ(c.area[4], 81);
    EXPECT_EQ(match_components(c, {at(10, 10), at(44, 25)}), (std::vector<int>{0, 1, 1, -1, -1}));
}

TEST(MachineSeams, AWholeWheelIsLeftOutOfTheComponents) {
    const Components c = read_components(fixture(), 4, {{at(10, 10).x, at(10, 10).y, 4}});
    EXPECT_EQ(c.at(10, 10), -1);
    EXPECT_EQ(c.at(1, 1), 0);
    EXPECT_LT(c.area[0], 300);
}

}  // namespace
}  // namespace wy::assets
