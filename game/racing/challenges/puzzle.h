#pragma once
// The puzzle challenge: pieces on a dark slot bar that the child drags onto their places in
// the scene (a bridge, a car, a floor pattern, a witch on her broom, a pumpkin's smile). A
// piece dropped within 100 px of a free point snaps onto it, otherwise it flies home; once the
// last piece is placed the scene finishes itself.
#include <string>
#include <utility>
#include <vector>

#include "engine/render/renderer.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_g6_control;

class obj_g6_piece : public mtObj {
    WY_OBJECT(obj_g6_piece, mtObj)
public:
    using Point = std::pair<double, double>;
    static constexpr double snap_reach = 100;

    int is_enable = 1;
    int md = 0;
    double mdx = 0, mdy = 0;
    double start_x = 0, start_y = 0;
    std::vector<Point> asm_point_coord;  // free target points, in the order they are tried
    double default_scale = 1, final_scale = 1;
    double dist_to_bar = 0;
    double x_scale_factor = 1;  // -1 mirrors the piece; image_xscale carries it
    double default_depth = 0;
    int draw_contour = 1;
    SpriteId spr_contour_w = -1;
    std::string puzzle_type;
    Point contour_at{0, 0};  // where the bridge draws this half's outline
    Point asm_delta{0, 0}, rangoli_final_coord{0, 0};
    // The pumpkin's body, around the smile that is the piece.
    int pumpkin_type = 1;
    SpriteId spr_pumpkin = -1;
    double default_smile_shift = 50, smile_shift = 50;
    Point pumpkin_coord{0, 0}, final_pumpkin_coord{0, 0};
    int is_final = 0;

    void create() override;
    void end_step() override;
    void on_press() override;
    void on_release_global() override;
    void path_end() override;
    void draw() override;
    void draw_end() override;
    void destroy() override;

    // The hand's demonstration: the piece rides along the hand's glide to its first free
    // point. The ride is no move of its own; the hand's drop then places the piece.
    void carry(int path, double speed);
    // Ends the ride where the hand's glide ended, whichever of the two moves ended first.
    void end_carry(double at_x, double at_y);
    bool snapping() const { return move_ == Move::snap; }
    bool returning() const { return move_ == Move::home; }

private:
    enum class Move { none, snap, home, carry, glide, aside };
    void drop();
    void move_end();
    void move_to(std::vector<Point> points, double speed, double from_factor, double to_factor,
                 Move kind);
    void stop_move();
    Move move_ = Move::none;
    int path_ = -1;
};

// The car of `puzzle_car`: body, slots and fixed parts while parts are fitted, then its
// animation, whose end completes the challenge.
class obj_g6_car : public Instance {
    WY_OBJECT(obj_g6_car, Instance)
public:
    static constexpr int play_final_event = 0;
    int final = 0;
    int puzzle_type = 0;

    void create() override;
    void user_event(int n) override;
    void animation_end() override;
    void draw() override;
};

// The witch of `puzzle_witch`: her outline until both pieces are in place, then her flight,
// whose end wins the race.
class obj_g6_witch : public Instance {
    WY_OBJECT(obj_g6_witch, Instance)
public:
    int witch_type = 1;
    SpriteId spr_witch_contour = -1;
    int running = 0;

    void create() override;
    void start();
    void animation_end() override;
    void draw() override;
    void draw_end() override;
};

// The bridge halves' outlines at their places, while their pieces are loose.
void draw_bridge_contours(const obj_g6_control& control);

// Plugs the puzzle family into the race.
void plug_puzzle_family();

}  // namespace wy::game
