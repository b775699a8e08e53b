#pragma once
// The promotion character on the house map: it comes in at a spot, idles showing the current
// app's icon and goes off after its least stay. A tap opens the parental gate; only a passed
// gate opens the app's store link. It idles on while the gate is open.
#include <string>

#include "engine/render/renderer.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_zoppa_obj : public mtObj {
    WY_OBJECT(obj_zoppa_obj, mtObj)
public:
    static constexpr int assign_promo_event = 0;
    static constexpr int gate_passed = 14;

    int anim_index = 0;
    std::string name;
    double time = 10;  // least stay, seconds
    int steps = 0;     // frames since creation
    std::string url;
    std::string bundle;
    SpriteId icon = -1;

    void create() override;
    void step() override;
    void animation_end() override;
    void user_event(int n) override;
    void on_press() override;
    void clean_up() override;

    void assign_promo();

private:
    std::string animation(const char* suffix) const;
    void report(const char* what) const;
    void gate_passed_open();
};

// The spot (0-3) the map's scroll offset chooses.
int promo_spot(double offset);
// Creates the character at the spot the offset chooses and runs its assignment.
obj_zoppa_obj* place_character(double offset);

}  // namespace wy::game
