#pragma once
// The house menu's controller: the stage buttons of the current house on an arc, dragged
// sideways, running on with inertia and snapping to a whole stage.
#include <vector>

#include "engine/runtime/instance.h"

namespace wy::game {

class obj_btnGame;

class obj_menuCarousel : public Instance {
    WY_OBJECT(obj_menuCarousel, Instance)
public:
    static constexpr int rate_alarm = 0;
    static constexpr double centre_x = 512;
    static constexpr double park_left = -50, park_right = 1074, park_y = 286;
    static constexpr double travel_step = 0.15;
    static constexpr double run_on_decay = 0.72;
    static constexpr double run_on_end = 0.11;

    int size = 0;
    std::vector<double> pos_x, pos_y;  // 2 * size - 1 slots
    double pos = 0;                    // in stages, within 0 ... size - 1
    double move_to = -1;               // the stage it travels to, -1 for none
    double d_pos = 0;                  // this frame's drag, from the held button
    double pre_dpos = 0;               // last frame's movement: the inertia
    int md = 0;                        // a finger holds a stage button
    int progress = 0;
    std::vector<InstanceId> btns;

    void create() override;
    void end_step() override;
    void alarm_event(int n) override;

    // The whole stage nearest to pos.
    int centred() const;
    // Sends the carousel to a stage by itself.
    void travel_to(int stage);

private:
    void build_slots();
    void make_buttons();
    void offer_next_house();
    void move();
    void place_buttons();
    void ask_for_review();
};

}  // namespace wy::game
