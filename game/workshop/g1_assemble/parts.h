#pragma once
// The pieces the child handles: the shelf, the draggable parts, their silhouettes on the
// contour and the touch bands over the shelf rows.
#include "game/core/touch/mt_obj.h"

namespace wy::game {

// The dark shelf on the left; narrows away once hidden.
class obj_g1_bar : public Instance {
    WY_OBJECT(obj_g1_bar, Instance)
public:
    static constexpr double full_width = 180;
    double width = full_width;
    bool hide = false;

    void create() override;
    void step() override;
    void draw() override;
};

class obj_g1_part : public mtObj {
    WY_OBJECT(obj_g1_part, mtObj)
public:
    static constexpr double shelf_x = 90;
    static constexpr double snap_distance = 60;
    static constexpr double snap_speed = 20;

    int ind = 0;
    double bheight = 70;
    double tdx = 0, tdy = 0;
    int td = 0;
    int part = -1, cont = -1;
    double barSc = 1;
    int drag = noone;
    double home_x = shelf_x, home_y = 0;
    bool md = false;
    double mdx = 0, mdy = 0;
    bool hit = false;
    int hitId = noone;
    bool placed = false;
    bool busy = false;

    void create() override;
    void step() override;
    void end_step() override;
    void on_press() override;
    void on_release_global() override;

    // Flies in a straight line to its home, then arrives.
    void fly_home(double speed);
    // The end of a flight: on the silhouette it is placed, else it rests on the shelf.
    void arrive();
    // Sits on the silhouette at once, without a flight (the first tutorial's fixed parts).
    void place_on(Instance& silhouette);

private:
    double fly_speed_ = 0;
    bool flying_ = false;
};

// Where a part belongs on the contour. In the developer's edit mode (End held while the puzzle
// is built, with --dev) a press picks it up and drags it, arrows nudge the selected one, digits
// set its depth and Home shows the part over it, to tune a layout row.
class obj_g1_partPlace : public mtObj {
    WY_OBJECT(obj_g1_partPlace, mtObj)
public:
    int ind = 0;
    int part = -1;
    double std = 0;  // base depth
    bool edit = false, show = false, active = false, md = false;
    double mdx = 0, mdy = 0;

    void create() override;
    void step() override;
    void draw() override;
    void on_press() override;
    void on_release_global() override;
    void key_press(int key) override;
    // Opens the silhouette for editing.
    void open_edit();
};

// The touch band over a part's shelf row: a press on it picks the part up.
class obj_g1_part_drag : public mtObj {
    WY_OBJECT(obj_g1_part_drag, mtObj)
public:
    static constexpr double band_width = 180;
    int target = noone;
    double band_height = 74;

    void create() override;
    void on_press() override;
    void end_step() override;
    void draw() override {}
    bool contains(double px, double py) const override;
};

// Every part, in creation order.
std::vector<obj_g1_part*> g1_parts();
// The first silhouette of the part index, in creation order; null when none.
obj_g1_partPlace* g1_silhouette_of(int ind);

}  // namespace wy::game
