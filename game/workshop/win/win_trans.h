#pragma once
// The won machine's flight into the collection button: it waits a second at its start point,
// then flies along a curve into the button, shrinking to nothing, and tells the win figure.
#include <string>

#include "engine/runtime/instance.h"

namespace wy::game {

// Where the machine starts, by house and stage; none keeps the win figure's position.
struct FlightStart {
    double x, y;
};
const FlightStart* win_flight_start(int house, int stage);

// The horizontal scale that faces the machine toward the button: mirrored when the button
// lies to its left (delta > 0); a machine straight under the button is not mirrored.
double flight_facing(double delta);

class obj_win_trans : public Instance {
    WY_OBJECT(obj_win_trans, Instance)
public:
    static constexpr int wait_alarm = 0;
    static constexpr int wait_frames = 30;
    static constexpr double path_speed_factor = 2, path_speed = 400;

    std::string name;
    bool draw_machine_sprite = false;
    double delta = 0;
    int spr_shadow = -1;

    void create() override;
    void alarm_event(int n) override;
    void path_end() override;
    void clean_up() override;
    void draw() override;

private:
    int path_ = -1;
    bool flying_ = false;
    bool arrived_ = false;
    double button_x_ = 0, button_y_ = 0;
};

}  // namespace wy::game
