#pragma once
// A rust spot on the machine: rusty, ground to bare metal through a reveal mask, then painted
// through another, the fresh paint drying away into the machine's own colours.
#include "engine/render/mask.h"
#include "engine/runtime/instance.h"
#include "game/core/draw/mask_outline.h"

namespace wy::game {

class obj_g5_damage : public Instance {
    WY_OBJECT(obj_g5_damage, Instance)
public:
    static constexpr double spot_depth = -2;
    static constexpr int mask_tolerance = 180;
    static constexpr int outline_grid = 10;
    static constexpr double outline_cut = 16;
    static constexpr double dry_step = 0.03;
    enum State { rusty = 0, grinding = 1, bare = 2, painting = 3, painted = 4 };

    int ind = 0;
    double rx = 0, ry = 0;  // centre of the ground-metal picture
    double bx = 0, by = 0;  // centre of the fresh-paint picture
    int sta0 = -1, sta1 = -1, sta2 = -1;
    int state = rusty;
    int psurf = -1;  // the reveal mask
    int dsurf = -1;  // the revealed picture, copied to share the mask's coordinates
    double dry = 2;
    PolyOutline poly;

    void create() override;
    void draw() override;
    void clean_up() override;

    // Takes the pictures of its index, the rust mask and its outline.
    void setup();
    // Whether the rust mask meets the circle.
    bool meets_circle(double cx, double cy, double r) const;
    // Stamps a tool's shape at room point (wx, wy) into the reveal mask, replacing what it held.
    enum class Stamp { disc, ellipse };
    void stamp(Stamp shape, double wx, double wy, double alpha);
    // Frees the mask and the picture copy; they are made again when needed.
    void free_targets();

private:
    int revealed() const { return state <= bare ? sta1 : sta2; }
    double revealed_x() const { return state <= bare ? rx : bx; }
    double revealed_y() const { return state <= bare ? ry : by; }
    bool make_mask();
    void draw_revealed();
    wy::SpriteMask mask_;
};

}  // namespace wy::game
