#include "engine/render/view_transform.h"

#include <gtest/gtest.h>

namespace wy {
namespace {

TEST(Letterbox, FitsAndCentres) {
    struct Case {
        double sw, sh, dw, dh;
        Box want;
    };
    for (const Case& c : {
             Case{1024, 576, 1024, 576, {0, 0, 1024, 576}},
             Case{1024, 576, 2048, 1152, {0, 0, 2048, 1152}},
             Case{1024, 576, 800, 800, {0, 175, 800, 450}},    // bars above and below
             Case{1024, 576, 2000, 576, {488, 0, 1024, 576}},  // bars left and right
         }) {
        Box b = letterbox(c.sw, c.sh, c.dw, c.dh);
        EXPECT_DOUBLE_EQ(b.x, c.want.x);
        EXPECT_DOUBLE_EQ(b.y, c.want.y);
        EXPECT_DOUBLE_EQ(b.w, c.want.w);
        EXPECT_DOUBLE_EQ(b.h, c.want.h);
    }
}

TEST(ViewTransform, RoomToSurfaceThroughViewAndPort) {
    View v;
    v.x = 0;
    v.y = 38;
    v.w = 1024;
    v.h = 500;  // a 2.048 display: the view is cut to 500 rows, centred
    v.port_w = 2048;
    v.port_h = 1000;
    Point s = surface_from_room(v, {512, 288});
    EXPECT_DOUBLE_EQ(s.x, 1024);
    EXPECT_DOUBLE_EQ(s.y, 500);
    Point back = room_from_surface(v, s);
    EXPECT_DOUBLE_EQ(back.x, 512);
    EXPECT_DOUBLE_EQ(back.y, 288);
}

TEST(ViewTransform, DisplayPointsComeBackThroughTheLetterbox) {
    View v;  // the room's 1024 x 576 on the whole application surface
    // The surface shown on an 800 x 800 display: rows 175..625.
    Point top_middle = room_from_display(v, 1024, 576, 800, 800, {400, 175});
    EXPECT_NEAR(top_middle.x, 512, 1e-9);
    EXPECT_NEAR(top_middle.y, 0, 1e-9);
    Point corner = room_from_display(v, 1024, 576, 800, 800, {800, 625});
    EXPECT_NEAR(corner.x, 1024, 1e-9);
    EXPECT_NEAR(corner.y, 576, 1e-9);
    // A view scrolled into a wide room.
    v.x = 2000;
    Point scrolled = room_from_display(v, 1024, 576, 1024, 576, {10, 20});
    EXPECT_NEAR(scrolled.x, 2010, 1e-9);
    EXPECT_NEAR(scrolled.y, 20, 1e-9);
}

}  // namespace
}  // namespace wy
