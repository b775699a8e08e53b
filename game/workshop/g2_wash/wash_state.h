#pragma once
// The memory of the wash: two grids of sample points over the machine's still picture record
// where it was foamed, scrubbed, cleared, rinsed and rinsed back; it decides when each tool's
// work is done, drives the foam bubbles and blobs of the room's water particles and draws the
// dirt and foam layers over the machine.
#include "engine/render/mask.h"
#include "engine/render/renderer.h"
#include "engine/runtime/instance.h"
#include "game/workshop/g2_wash/sample_grid.h"

namespace wy::game {

class obj_g2_foamgun;

class obj_g2_bubleholder : public Instance {
    WY_OBJECT(obj_g2_bubleholder, Instance)
public:
    static constexpr double hit_step = 24, soap_step = 50;
    static constexpr double layer_border = 40;
    static constexpr int blob_first = 7, blob_last = 15;

    SampleGrid hit, soap;
    int hit_prog = 0, soap_prog = 0, water_prog = 0, brush_prog = 0;
    int stage = 0;  // which layers are drawn, 0 to 3
    SpriteId still = -1, spr_foam = -1, spr_dirt = -1, spr_dirtw = -1;
    double soap_scalex = 1, soap_scaley = 1, soap_angle = 0;
    bool hit_message = true;
    bool brush_started = false;

    void create() override;
    void step() override;
    void draw() override;
    void destroy() override;
    void room_end() override;

    // The grids and layers over `still`, a picture that becomes the wash state's own.
    void setup(SpriteId still_picture);

    // Each returns whether a cell changed under the tool.
    bool brush_scrub(double xxx);
    bool brush_clear(double xxx);
    bool water_rinse(double xxx);
    bool water_return(double xxx);
    void foam_hit(double xxx, double yyy);
    void foam_check(obj_g2_foamgun& gun);

    // Whether the room point lies on the machine's still picture.
    bool on_machine(double px, double py) const;
    double pic_left() const;
    double pic_top() const;
    double pic_width() const;
    double pic_height() const;

private:
    void build_layers();
    void free_pictures();
    void remove_strip(double centre_x, double half_w);
    void call_brush_in();

    SpriteMask mask_;
};

obj_g2_bubleholder* wash_state();

}  // namespace wy::game
