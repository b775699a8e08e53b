// Placement from the layout file and the screen adaptation.
#include <gtest/gtest.h>

#include "game/core/state/global_state.h"
#include "game/dialogs/kit/data_button.h"
#include "game/dialogs/kit/layout_data.h"
#include "game/dialogs/kit/zones.h"
#include "tests/game/dialogs/kit_fixture.h"

namespace wy::game::test {
namespace {

class LayoutData : public KitTest {};

TEST_F(LayoutData, WithoutALayoutFileEveryElementKeepsItsCreatorsPlace) {
    // The third argument keeps the asset tree empty, so neither a shipped layout nor a working
    // copy exists and the layout path is empty.
    start(false, true, true);
    ASSERT_EQ(layout_file_path(), "");
    EXPECT_EQ(f_de_read_data("Pos", "any_x", "-10000"), "-10000");
    auto* b = rt().instance_create<obj_data_obj_btn_script>(300, 100);
    // These values are set after creation but before the first step, and they must come through
    // the placement unchanged when nothing is stored.
    b->sprite_index = picture;
    b->depth = 3;
    double scale = b->image_xscale;
    InstanceId z = f_new_zone("rate_us", 400, 150, {.view_mode = 1, .sprite = picture});
    step(3);
    EXPECT_EQ(b->x, 300);
    EXPECT_EQ(b->y, 100);
    EXPECT_EQ(b->depth, 3);
    EXPECT_EQ(b->image_xscale, scale);
    auto* zone = static_cast<obj_zone_button_andr*>(rt().find(z));
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->loaded);
    EXPECT_EQ(zone->x, 400);
    EXPECT_EQ(zone->y, 150);
    EXPECT_EQ(zone->w, 100);  // the picture's size while it waited for it
}

TEST_F(LayoutData, StoredPlacesAreTakenAndAdapted) {
    // The file has to be there before the game starts. It is the working copy in the save folder,
    // and its places are used with dev off and the built asset tree present.
    write_text(
        save_file("de_data_andr.ini"),
        "[Pos]\nrm_parental_d_obj_data_obj_btn_andr_1_10_x=\"- 12\"\n"
        "rm_parental_d_obj_data_obj_btn_andr_1_10_y=\"144\"\n"
        "rm_parental_d_obj_data_obj_btn_andr_1_10_dep=\"7\"\n"
        "[Zone]\nZone_pic_x=\"100\"\nZone_pic_y=\"50\"\nZone_pic_w=\"200\"\nZone_pic_h=\"100\"\n");
    start(false);
    global.deltaH = 32;
    auto* b = rt().instance_create<obj_data_obj_btn_andr>(0, 0);
    b->mode = 10;
    b->sprite_index = picture;
    b->image_blend = c_red;
    auto* neg = rt().instance_create<obj_data_obj_btn_andr>(0, 0);
    neg->mode = 10;  // second instance: its own key, none stored
    // With resize off the picture keeps its 100 x 60 instead of filling the stored rectangle, so
    // centring gives x = 100 + (200 - 100) / 2 = 150.
    InstanceId z = f_new_zone("pic", 0, 0, {.view_mode = 1, .sprite = picture, .resize = false});
    step(3);
    EXPECT_EQ(b->data_key, rt().room_get_name(rt().room()) + "_obj_data_obj_btn_andr_1_10");
    EXPECT_EQ(b->x, -12);  // a blank between the sign and the digits still reads as negative
    EXPECT_EQ(b->y, 160);  // 144 adapted to a margin of 32 on a 576 room
    EXPECT_EQ(b->depth, 7);
    EXPECT_EQ(b->image_blend, c_white);
    EXPECT_EQ(neg->id_numb, 2);
    auto* zone = static_cast<obj_zone_button_andr*>(rt().find(z));
    // A 100 x 60 picture centred on the stored 200 x 100 rectangle.
    EXPECT_EQ(zone->x, 150);
    EXPECT_EQ(zone->w, 100);
    EXPECT_EQ(zone->h, 60);
}

TEST_F(LayoutData, ScreenAdaptation) {
    start(false);
    struct Case {
        bool adaptive, relative;
        double y, want;
    };
    global.deltaH = 32;
    // Adaptive placement squeezes the 576 px height between two margins of 32: y becomes 32 + y *
    // 512 / 576, so 144 gives 160, 432 gives 416 and the middle, 288, stays. Relative placement
    // only shifts by the margin, down in the upper half (100 to 132) and up in the lower (500 to
    // 468). With both off, y is untouched.
    for (Case c : std::vector<Case>{{true, false, 0, 32},
                                    {true, false, 144, 160},
                                    {true, false, 432, 416},
                                    {true, false, 576, 544},
                                    {true, false, 288, 288},
                                    {false, true, 100, 132},
                                    {false, true, 500, 468},
                                    {false, false, 100, 100}}) {
        Instance& i = *rt().instance_create<obj_data_obj_btn_andr>(0, c.y);
        qib_scr_fix_pos(i, c.adaptive, c.relative);
        EXPECT_EQ(i.y, c.want) << c.y;
    }
    // At the same height a wider screen shrinks the element, but not in proportion: the first 58
    // px beyond 1094 take off 0.05, the next 115 px only 0.03.
    for (auto [w, scale] :
         std::vector<std::pair<int, double>>{{1094, 1}, {1152, 0.95}, {1267, 0.92}}) {
        device.width = w;
        device.height = 576;
        Instance& i = *rt().instance_create<obj_data_obj_btn_andr>(0, 0);
        qib_scr_fix_pos(i, true, false);
        EXPECT_NEAR(i.image_xscale, scale, 0.002) << w;
    }
}

TEST_F(LayoutData, ShiftSnappingTakesNearOriginsOnly) {
    start(false);
    struct Case {
        double other_x, other_y, want_x, want_y;
    };
    // The dragged element stands at (100, 100); origins snap under 12 px, not at 12.
    for (Case c : std::vector<Case>{
             {111, 300, 111, 100}, {112, 300, 100, 100}, {400, 89, 100, 89}, {400, 88, 100, 100}}) {
        // The axes are judged apart. In the first case the other origin is 11 px away in x and 200
        // in y, so x snaps to 111 and y stays at 100.
        Instance* other = rt().instance_create<obj_data_obj_btn_andr>(c.other_x, c.other_y);
        Instance* self = rt().instance_create<obj_data_obj_btn_andr>(100, 100);
        qib_align(*self);
        EXPECT_EQ(self->x, c.want_x) << c.other_x;
        EXPECT_EQ(self->y, c.want_y) << c.other_y;
        // Both instances go before the next case, or their origins near (100, 100) could attract
        // the next dragged element.
        rt().instance_destroy(other->id);
        rt().instance_destroy(self->id);
        step(1);
    }
}

}  // namespace
}  // namespace wy::game::test
