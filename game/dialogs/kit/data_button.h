#pragma once
// The dialog kit's buttons: ordinary buttons that, at their first step, move to the place the
// layout file stores for them and adapt it to the screen. In a --dev run, with Ctrl held, they
// can be dragged (Alt: the 8-px grid, Shift: snapping to other elements), moved in depth by a
// right press, and each edit is saved to the layout file.
#include <functional>
#include <string>

#include "game/core/touch/obj_btn.h"

namespace wy::game {

// 1 once an element of the kit has taken this frame's press for an edit.
struct KitFrame {
    static bool datpress;
};

class obj_data_obj_btn_andr : public obj_btn {
    WY_OBJECT(obj_data_obj_btn_andr, obj_btn)
public:
    static constexpr double not_stored = -10000;

    int id_numb = 0;
    bool use_room = true;
    int mode = 0;
    std::string Sect__ = "Pos";
    std::string data_key;
    int view_mode = 1;
    bool enabled = true;
    bool loaded = false;
    bool drag__ = false;
    double stx = 0, sty = 0;

    void create() override;
    void begin_step() override;
    void step() override;
    void on_press() override;
    void on_release_global() override;
    void right_press() override;
    void draw() override;

    // The data key: room name (or "default"), object name, instance count, mode.
    std::string make_data_key() const;
    // Writes the present place and depth under the data key.
    void save_layout();
    // Hooks for derived buttons.
    virtual void layout_loaded() {}
    virtual void layout_saved() {}
    // The package dialog of this button's platform set: while one is open the button keeps
    // its stored place unadapted.
    virtual const char* set_dialog_name() const { return "obj_qib_dlg_andr"; }

private:
    void load_placement();
    void drag_step();
    double offset_x() const;
    double offset_y() const;
};

// A data-placed button that runs its action on click.
class obj_data_obj_btn_script : public obj_data_obj_btn_andr {
    WY_OBJECT(obj_data_obj_btn_script, obj_data_obj_btn_andr)
public:
    std::function<void()> action;
    void click() override {
        if (action) action();
    }
};

// Maps y into the visible part of the room (adaptive, or relative) and sets the display scale.
void qib_scr_fix_pos(Instance& self, bool adaptive, bool relative);
// Snaps the dragged instance to the origins and edges of the others inside the view.
void qib_align(Instance& self);

// Whether the layout editor's keys count: a --dev run with Ctrl held.
bool editor_ctrl();

}  // namespace wy::game
