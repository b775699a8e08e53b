// The layout editor on data-placed buttons, driven through the window's event pump.
#include <gtest/gtest.h>

#include "game/dialogs/kit/data_button.h"
#include "tests/game/dialogs/kit_fixture.h"

namespace wy::game::test {
namespace {

class KitEditor : public KitTest {
protected:
    // The tests look for the keys this setup gives: with use_room false they begin with "default"
    // in place of a room name, then come the class, the instance number 1 and the mode 23. The
    // fields are set before the two steps, so the button is complete when it first runs.
    obj_data_obj_btn_script* make_button() {
        auto* b = rt().instance_create<obj_data_obj_btn_script>(200, 200);
        b->use_room = false;
        b->mode = 23;
        b->sprite_index = picture;
        b->depth = 5;
        b->action = [this] { ++clicks; };
        step(2);
        return b;
    }
    // The press lands 5 px right of and below the button's origin at (200, 200). The release at
    // (250, 263) thus puts the origin at (245, 258), which the 8 px grid floors to (240, 256).
    // Both keys stay down afterwards.
    void ctrl_alt_drag() {
        key(true, SDLK_LCTRL);
        key(true, SDLK_LALT);
        step(1);
        mouse(true, 205, 205);
        move(230, 240);
        move(250, 263);
        mouse(false, 250, 263);
    }
    int clicks = 0;
};

TEST_F(KitEditor, CtrlAltDragLandsOnTheGridAndBothCopiesHoldIt) {
    start(true);
    obj_data_obj_btn_script* b = make_button();
    ctrl_alt_drag();
    // The pointer minus the grab offset (5, 5), floored to 8 px.
    EXPECT_EQ(b->x, 240);
    EXPECT_EQ(b->y, 256);
    for (const std::string& file : {working_copy(), project_copy()}) {
        EXPECT_EQ(stored(file, "Pos", "default_obj_data_obj_btn_script_1_23_x"), "240") << file;
        EXPECT_EQ(stored(file, "Pos", "default_obj_data_obj_btn_script_1_23_y"), "256") << file;
        EXPECT_EQ(stored(file, "Pos", "default_obj_data_obj_btn_script_1_23_dep"), "5") << file;
        EXPECT_EQ(stored(file, "_", "_"), "_") << file;
    }
    // With the editor's keys held, the press and release belong to the drag and must not run the
    // button's action.
    EXPECT_EQ(clicks, 0);

    // A new button of the same slot takes the stored place.
    rt().instance_destroy(b->id);
    // The new button must be number 1 again to read the same keys, so the old one goes first and a
    // step is run.
    step(1);
    obj_data_obj_btn_script* again = make_button();
    EXPECT_EQ(again->x, 240);
    EXPECT_EQ(again->y, 256);
}

TEST_F(KitEditor, ARightPressWithCtrlStepsTheDepthAndSaves) {
    start(true);
    obj_data_obj_btn_script* b = make_button();
    key(true, SDLK_LCTRL);
    step(1);
    mouse(true, 200, 200, SDL_BUTTON_RIGHT);
    EXPECT_EQ(b->depth, 4);
    EXPECT_EQ(stored(working_copy(), "Pos", "default_obj_data_obj_btn_script_1_23_dep"), "4");
    // Ctrl is still down from above, so this is Ctrl with Shift, which steps the depth back up
    // from 4 to 5.
    key(true, SDLK_LSHIFT);
    step(1);
    mouse(true, 200, 200, SDL_BUTTON_RIGHT);
    EXPECT_EQ(b->depth, 5);
}

TEST_F(KitEditor, WithoutAProjectFolderOnlyTheWorkingCopyIsWritten) {
    start(true, false);
    obj_data_obj_btn_script* b = make_button();
    ctrl_alt_drag();
    EXPECT_EQ(b->x, 240);
    EXPECT_EQ(stored(working_copy(), "Pos", "default_obj_data_obj_btn_script_1_23_x"), "240");
    EXPECT_FALSE(std::filesystem::exists(save_file("de_data_andr.txt")));
    EXPECT_TRUE(logged("Layout saved in the working copy only: the project folder is unknown"));
}

TEST_F(KitEditor, WithoutDevCtrlDoesNothingAndThePressClicks) {
    start(false);
    obj_data_obj_btn_script* b = make_button();
    ctrl_alt_drag();
    // The action may follow the press by some frames, so more are run before the clicks are
    // counted.
    step(12);
    EXPECT_EQ(b->x, 200);
    EXPECT_EQ(b->y, 200);
    EXPECT_EQ(b->image_blend, c_white);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(std::filesystem::exists(working_copy()));
    EXPECT_FALSE(std::filesystem::exists(project_copy()));
}

}  // namespace
}  // namespace wy::game::test
