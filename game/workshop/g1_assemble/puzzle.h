#pragma once
// The puzzle: the transport's contour on the lift, the shelf's parts and their silhouettes,
// the restacking of the shelf, and at the end the switch to the machine's animation, which
// drives off.
#include <string>
#include <vector>

#include "engine/runtime/instance.h"
#include "game/content/content_tables.h"

namespace wy::game {

class obj_g1_puzl : public Instance {
    WY_OBJECT(obj_g1_puzl, Instance)
public:
    static constexpr int build_event = 0, check_parts_event = 1, all_placed_event = 2,
                         lift_down_event = 3;
    static constexpr double shelf_right = 180;
    static constexpr double contour_bottom = 490;

    std::string name;
    double k = 1;                       // 1 - the banner share
    double banner_delta_distance = 50;  // the first slot below the view's top
    double banner_delta_shift = 0;      // every slot's extra drop below a banner
    double bar_marg = 5;
    double barPx = 90;
    int pz_ind = -1;
    bool liftDown = false;
    double lift_start_y = 0;
    int act_snd = -1;
    int trasp_sta = noone;
    bool show_contour = true;
    bool contour_at_scale_1 = false;  // developer's Tab
    std::vector<PuzzleRow> rows;

    void create() override;
    void draw() override;
    // Developer keys (with --dev): Enter logs the silhouettes' layout rows, Tab shows the bare
    // contour at scale 1.
    void key_press(int key) override;
    void room_end() override;
    void animation_end() override;
    void user_event(int n) override;

    void build();
    void check_parts();
    void all_placed();
    void lift_down();

private:
    // The shelf starts close to the top, below the banner, while one can show.
    void take_banner_area();
    double stack_top() const;
    // Edges of the contour as drawn now.
    double contour_left() const;
    double contour_bottom_edge() const;
    int contour_ = -1;
};

// Follows the puzzle.
class obj_g1_puzlCont : public Instance {
    WY_OBJECT(obj_g1_puzlCont, Instance)
public:
    void end_step() override;
    void draw() override {}
};

}  // namespace wy::game
