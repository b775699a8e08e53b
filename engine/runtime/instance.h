#pragma once
// The base of every object instance: the built-in variables every instance has, and its
// life-cycle events as virtual member functions (a child may call its parent's version).
#include <array>
#include <memory>

#include "engine/core/colour.h"
#include "engine/runtime/async_event.h"
#include "engine/runtime/object_registry.h"

namespace wy {

using InstanceId = int;
constexpr int noone = -4;                         // "no instance"
constexpr InstanceId first_instance_id = 100001;  // below this, a target names an object
constexpr int alarm_count = 12;
constexpr int user_event_count = 16;

class SkeletonInstance;

class Instance {
public:
    Instance();
    virtual ~Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // Identity, set by the runtime when the instance is created.
    InstanceId id = noone;
    ObjectIndex object_index = -1;

    // Built-in variables.
    double x = 0, y = 0, xstart = 0, ystart = 0, xprevious = 0, yprevious = 0;
    double depth = 0;
    bool visible = true;
    bool persistent = false;
    int sprite_index = -1;
    int mask_index = -1;
    double image_index = 0, image_speed = 1;
    double image_xscale = 1, image_yscale = 1, image_angle = 0;
    Colour image_blend = c_white;
    double image_alpha = 1;
    double speed = 0, direction = 0;  // moved by the runtime before end step
    std::array<int, alarm_count> alarm;

    // Path following (see Runtime::path_start).
    int path_index = -1;
    double path_position = 0, path_speed = 0, path_scale = 1;
    int path_endaction = 0;
    double path_xoffset = 0, path_yoffset = 0;

    // Runs its begin step before every other instance (the touch pool).
    bool run_first = false;

    // Skeletal animation state when sprite_index is a skeleton.
    std::shared_ptr<SkeletonInstance> skeleton;

    // Events.
    virtual void create() {}
    virtual void destroy() {}
    virtual void clean_up() {}
    virtual void begin_step() {}
    virtual void alarm_event(int /*n*/) {}
    virtual void step() {}
    virtual void end_step() {}
    virtual void draw();  // the default draws the instance's sprite, as drawn with draw_self
    virtual void draw_end() {}
    virtual void post_draw() {}
    virtual void room_start() {}
    virtual void room_end() {}
    virtual void animation_end() {}
    virtual void path_end() {}
    virtual void async_event(const AsyncEvent& /*e*/) {}
    virtual void key_press(int /*key*/) {}
    virtual void right_press() {}  // the mouse's right button, at input().right_x/right_y
    // Numbered user events 0-15; classes map numbers to their named operations.
    virtual void user_event(int /*n*/) {}

    // Draws the sprite with the instance's position, frame, scale, angle, blend and alpha.
    void draw_self();

    bool alive() const { return alive_; }
    bool is_a(ObjectIndex obj) const { return ObjectRegistry::is_a(object_index, obj); }
    const std::string& object_name() const { return ObjectRegistry::name(object_index); }

    // The order the instance was created in within the run; ties in depth go by it.
    long long creation_order() const { return creation_order_; }

private:
    friend class Runtime;
    bool alive_ = true;
    bool created_ = false;
    long long creation_order_ = 0;
};

}  // namespace wy
