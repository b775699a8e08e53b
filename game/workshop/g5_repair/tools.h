#pragma once
// The grinder and the airbrush: dragged onto a spot, the tool takes over and runs twice along
// the spot's outline, revealing bare metal or fresh paint under it; their hoses follow them.
#include <string>

#include "engine/runtime/runtime.h"
#include "game/core/draw/textured_curve.h"
#include "game/core/touch/mt_obj.h"
#include "game/workshop/g5_repair/spot.h"

namespace wy::game {

// What makes the grinder and the airbrush differ.
struct ToolKind {
    const char* sprite;  // global name of its skeletal animation
    double enter_x, enter_y, rest_x, rest_y;
    double work_dx, work_dy;  // working point from the origin
    double catch_radius;
    int takes, taking, done;  // spot states: taken, while working, when the run ends
    obj_g5_damage::Stamp stamp;
    const char* progress_step;
    int next_event;  // the controller's operation when every spot is done
};

class obj_g5_tool : public mtObj {
    WY_OBJECT(obj_g5_tool, mtObj)
public:
    static constexpr double tool_depth = -4;
    static constexpr double enter_speed = 14, action_speed = 14, return_speed = 20,
                            leave_speed = 32, drag_speed = 20, drag_near = 20;
    static constexpr double finger_dx = 30, finger_dy = 18;
    static constexpr int hint_alarm = 0;
    static constexpr int hint_delay = 9 * 30, first_hint_delay = 30;
    static constexpr int fade_ms = 200;

    bool md = false, moveDrag = false, moveAction = false, moveIn = false, moveOut = false;
    int target = noone;
    int path = -1;
    bool fh = false;
    int w_snd = -1;
    int hose = noone;

    void create() override;
    void clean_up() override;
    void step() override;
    void path_end() override;
    void alarm_event(int n) override;
    void on_press() override;
    void on_release_global() override;

    // Starts the entry from outside the room to the rest point, touch off.
    void enter();
    virtual const ToolKind& kind() const = 0;

protected:
    // The looped sounds: held (grinder only), working.
    virtual void sounds_held() = 0;
    virtual void sounds_working() = 0;
    virtual void sounds_off() = 0;
    virtual void turn(bool /*held*/) {}
    virtual void create_hose() = 0;

private:
    double work_x() const { return x + kind().work_dx; }
    double work_y() const { return y + kind().work_dy; }
    void follow_finger();
    void catch_spot();
    void stamp_target();
    void run_ended();
    void go_home();
    void follow_path(Path p, double speed);
    void show_hint();
};

class obj_g5_grinder : public obj_g5_tool {
    WY_OBJECT(obj_g5_grinder, obj_g5_tool)
public:
    static constexpr int snd_held = 628, snd_grinding = 629;
    static constexpr double rest_angle = -45, turn_step = 10;
    int wo_snd = -1;

    void create() override;
    void clean_up() override;
    const ToolKind& kind() const override;

protected:
    void sounds_held() override;
    void sounds_working() override;
    void sounds_off() override;
    void turn(bool held) override;
    void create_hose() override;
};

class obj_g5_brush : public obj_g5_tool {
    WY_OBJECT(obj_g5_brush, obj_g5_tool)
public:
    static constexpr int snd_painting = 630;

    void create() override;
    const ToolKind& kind() const override;

protected:
    void sounds_held() override { sounds_off(); }
    void sounds_working() override;
    void sounds_off() override;
    void create_hose() override;
};

// A hose from its tool up to the top right of the room, a textured curve.
class obj_g5_hose : public Instance, public TexturedCurveOwner {
    WY_OBJECT(obj_g5_hose, Instance)
public:
    static constexpr double end_x = 940, end_y = -120;
    static constexpr int segments = 40;
    static constexpr double width = 12;

    int target = noone;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;

    void create() override;
    void clean_up() override;
    void end_step() override;
    void draw() override;

protected:
    virtual const char* picture_name() const = 0;
    virtual const char* picture_file() const = 0;
    // The start and first control point from the tool.
    virtual void place_start(const Instance& tool) = 0;
};

class obj_g5_grinderhose : public obj_g5_hose {
    WY_OBJECT(obj_g5_grinderhose, obj_g5_hose)
protected:
    const char* picture_name() const override { return "spr_g5_grinderhose"; }
    const char* picture_file() const override { return "g5_repair/spr_g5_grinderhose.png"; }
    void place_start(const Instance& tool) override;
};

class obj_g5_brushhose : public obj_g5_hose {
    WY_OBJECT(obj_g5_brushhose, obj_g5_hose)
protected:
    const char* picture_name() const override { return "spr_g5_brushhose"; }
    const char* picture_file() const override { return "g5_repair/spr_g5_brushhose.png"; }
    void place_start(const Instance& tool) override;
};

// Creates the tool at its entry point and sends it to its rest point.
template <class Tool>
Tool* enter_tool() {
    auto* t = rt().instance_create<Tool>(0, 0, obj_g5_tool::tool_depth);
    t->enter();
    return t;
}

}  // namespace wy::game
