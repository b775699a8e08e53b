#pragma once
// The fuel nozzle and its hose. The child drags the nozzle onto the machine's tank; near
// enough, it snaps in, else it flies home. When the tank is full it goes home for good.
#include "game/core/draw/textured_curve.h"
#include "game/core/touch/mt_obj.h"
#include "game/workshop/g2_wash/hand.h"

namespace wy::game {

class obj_g3_gun : public mtObj, public HandCarried {
    WY_OBJECT(obj_g3_gun, mtObj)
public:
    static constexpr int hint_alarm = 0;
    static constexpr double tip_x = -149, tip_y = 114;  // the nozzle tip from the origin
    static constexpr double snap_distance = 60;
    static constexpr double snap_speed = 15, home_speed = 24, full_speed = 25;
    static constexpr int hint_delay = 7 * 30, hint_repeat = 9 * 30;
    static constexpr double home_depth = -2;

    bool md = false;
    double mdx = 0, mdy = 0;
    bool busy = false;
    int sta = 0;  // 1 once the tank is full
    bool tutorial_help = false;
    double home_x = 0, home_y = 0;

    void create() override;
    void step() override;
    void alarm_event(int n) override;
    void on_press() override;
    void on_release_global() override;

    void carried_by_hand(double to_x, double to_y, double speed) override;
    // The tank is full: the nozzle comes out and flies home.
    void leave_tank();

private:
    void fly_to(double tx, double ty, double speed);
    void arrive();
    void stay_in_view();
    void show_hint();
    bool flying_ = false;
    double to_x_ = 0, to_y_ = 0, speed_ = 0;
};

// The hose from the station's top down to the nozzle; fuel flows along it once pumping starts.
class obj_g3_hose : public Instance, public TexturedCurveOwner {
    WY_OBJECT(obj_g3_hose, Instance)
public:
    static constexpr int segments = 40;
    static constexpr double width = 20, flow_step = 0.05;
    static constexpr double anchor_x = 700, anchor_y = -320;

    int target = noone;
    double points[4][2] = {};
    bool act = false;
    double sh = 0;

    void create() override;
    void step() override;
    void end_step() override;
    void draw() override;
    void room_end() override;
    void clean_up() override;
    // Fuel starts to flow, the texture from its start.
    void start_flow();
};

}  // namespace wy::game
