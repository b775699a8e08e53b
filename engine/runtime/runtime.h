#pragma once
// The runtime runs one room at a time at a fixed 30 steps a second. Each step:
//   1. asynchronous replies queued since the last step, to every instance (creation order)
//   2. input: queued finger and key events for this frame
//   3. begin step          (instances with a lower run_first value go first)
//   4. alarms 0-11         (each counting frames; fires when it reaches 0)
//   5. key press events    (every key that went down this frame)
//   6. step
//   7. motion: speed and direction, then path following (path end events)
//   8. end step
//   9. animation: image_index advances by image_speed (animation end events)
//  10. draw, draw end      (by depth, larger first; ties by creation order)
//  11. post-draw
//  12. a requested room change: room end for every instance, removal of the room's
//      non-persistent instances (clean-up runs) or freezing them when the room is persistent,
//      then the new room's instances, its creation code, and room start for every instance
//  13. removal of destroyed instances
// Every event but drawing goes in creation order. Instances created during an event get the
// later events of the same step; destroyed ones get no further events.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/log/log.h"
#include "engine/net/network.h"
#include "engine/paths/path.h"
#include "engine/render/renderer.h"
#include "engine/runtime/input.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/room.h"
#include "engine/services/services.h"

namespace wy {

class Audio;
class AssetPackService;

// Everything that touches the machine, passed in. Null members get the engine's null versions.
struct Platform {
    Renderer* renderer = nullptr;
    Audio* audio = nullptr;
    AssetPackService* packs = nullptr;  // null: no packs can be fetched
    Device* device = nullptr;
    Network* network = nullptr;
    Clock* clock = nullptr;
    ServiceSet services;  // null members get the null services
};

struct RuntimeOptions {
    std::uint64_t seed = 1;
    std::string save_dir;     // every file the game writes lives here
    std::string asset_dir;    // built-in assets
    bool dev = false;         // developer aids
    std::string project_dir;  // developer aids: the source tree, empty when unknown
};

class Runtime {
public:
    static constexpr int fps = 30;

    explicit Runtime(RuntimeOptions options = {}, Platform platform = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime that free functions and instances act on: the newest one alive.
    static Runtime& current();
    static bool has_current();

    // --- Rooms ---
    void add_room(RoomDef room);
    const RoomDef* room_def(int number) const;
    std::string room_get_name(int number) const;  // "<undefined>" for an unknown room
    // Enters the first room; call once before stepping.
    void start(int first_room);
    int room() const { return room_; }
    // Requests a change after this step's events. An unknown room is logged and refused.
    bool room_goto(int number);
    void room_restart();
    void room_set_persistent(int number, bool persistent);
    bool room_persistent(int number) const;
    // True during the room start of a return to a frozen persistent room.
    bool room_resumed() const { return room_resumed_; }
    int room_width() const;
    int room_height() const;
    void game_end() { ended_ = true; }
    bool ended() const { return ended_; }

    // --- Stepping ---
    void step();
    long long frame() const { return frame_; }

    // --- Instances ---
    template <class T>
    T* instance_create(double x, double y, double depth = 0) {
        auto inst = std::make_unique<T>();
        T* raw = inst.get();
        adopt(std::move(inst), object_of<T>(), x, y, depth);
        return raw;
    }
    // Creates an instance of an object given by index; null when the object can't be made.
    Instance* instance_create_object(ObjectIndex obj, double x, double y, double depth = 0);
    // Runs the destroy and clean-up events now; the instance leaves at the end of the step.
    void instance_destroy(Instance* inst);
    void instance_destroy(int target);  // an instance id, or every instance of an object

    Instance* find(InstanceId id) const;  // null for a dead or unknown id
    // A target is an instance id, or an object index meaning every instance of it and its
    // descendants; noone names nothing.
    std::vector<Instance*> targets(int target) const;
    bool instance_exists(int target) const;
    int instance_number(ObjectIndex obj) const;
    Instance* instance_first(ObjectIndex obj) const;
    std::vector<Instance*> instances_of(ObjectIndex obj) const;  // creation order
    const std::vector<Instance*>& all_instances() const { return order_; }
    // The smallest depth among visible instances; +infinity when there is none.
    double min_visible_depth() const;

    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> out;
        for (Instance* i : instances_of(object_of<T>())) out.push_back(static_cast<T*>(i));
        return out;
    }
    template <class T>
    T* first() const {
        return static_cast<T*>(instance_first(object_of<T>()));
    }

    // --- User events ---
    // Fires user event n on every instance the target names, now; the caller is "other".
    void event_user(int target, int n);
    void event_user(Instance* inst, int n);
    // Runs fn as each instance the target names: self is that instance, other the caller.
    template <class Fn>
    void with(int target, Fn&& fn) {
        for (Instance* i : targets(target)) {
            if (!i->alive()) continue;
            Instance* prev_self = self_;
            Instance* prev_other = other_;
            other_ = self_;
            self_ = i;
            fn(*i);
            self_ = prev_self;
            other_ = prev_other;
        }
    }
    Instance* self() const { return self_; }
    Instance* other() const { return other_; }

    // --- Asynchronous replies ---
    void post_async(AsyncEvent e) { async_queue_.push_back(std::move(e)); }

    // --- Paths ---
    int path_add(Path path);  // returns a path id
    Path* path_get(int id);
    void path_delete(int id);
    bool path_exists(int id) const;
    // Starts the instance along the path at speed (pixels a step); endaction 0 stops at the end.
    void path_start(Instance* inst, int path, double speed, int endaction, bool absolute);
    void path_stop(Instance* inst);

    // --- Hooks for engine modules ---
    // Called between steps, before asynchronous replies are delivered (audio, services).
    void add_poller(std::function<void(Runtime&)> poll) { pollers_.push_back(std::move(poll)); }
    // Frame count of an instance's animation; the default is the current skeleton animation's
    // for a skeleton sprite, else the renderer's frame count of the sprite.
    void set_animation_frames(std::function<int(const Instance&)> fn) {
        animation_frames_ = std::move(fn);
    }

    // --- Services ---
    Renderer& renderer() { return *platform_.renderer; }
    Audio* audio() { return platform_.audio; }
    AssetPackService* packs() { return platform_.packs; }
    Device& device() { return *platform_.device; }
    Network& network() { return *platform_.network; }
    Services& services() { return services_; }
    const Clock& clock() const { return *platform_.clock; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    // View 0 of the current room: set from the room's view at its start (keeping the port),
    // and kept with a persistent room while another runs.
    View& view() { return view_; }
    const RuntimeOptions& options() const { return options_; }

private:
    void adopt(std::unique_ptr<Instance> inst, ObjectIndex obj, double x, double y, double depth);
    // Creation order, skipping dead instances; instances created meanwhile wait for the next
    // event. With run_first_order, instances marked run_first go before the others.
    template <class Fn>
    void each(Fn&& fn, bool run_first_order = false);
    void dispatch(Instance* inst, void (Instance::*event)());
    void run_alarms();
    void run_motion();
    void run_animation();
    void run_draw();
    void change_room();
    void enter_room(int number);
    void remove_dead();

    RuntimeOptions options_;
    Platform platform_;
    std::unique_ptr<Renderer> own_renderer_;
    std::unique_ptr<Device> own_device_;
    std::unique_ptr<Network> own_network_;
    std::unique_ptr<Clock> own_clock_;
    Runtime* previous_current_ = nullptr;

    std::map<int, RoomDef> rooms_;
    std::map<int, bool> persistent_override_;
    std::map<int, std::vector<std::unique_ptr<Instance>>> frozen_;
    std::map<int, View> frozen_views_;  // view 0 of each frozen room, back when it resumes
    int room_ = -1;
    int pending_room_ = -1;
    bool room_resumed_ = false;
    bool ended_ = false;

    std::vector<std::unique_ptr<Instance>> owned_;  // creation order
    std::vector<Instance*> order_;                  // live, creation order
    std::map<InstanceId, Instance*> by_id_;
    InstanceId next_id_ = first_instance_id;
    long long next_creation_ = 0;
    bool has_dead_ = false;

    Instance* self_ = nullptr;
    Instance* other_ = nullptr;
    std::vector<AsyncEvent> async_queue_;
    std::map<int, Path> paths_;
    int next_path_ = 0;

    long long frame_ = 0;
    Input input_;
    Random random_;
    Log log_;
    View view_;
    std::vector<Instance*> draw_list_;
    std::vector<std::function<void(Runtime&)>> pollers_;
    std::function<int(const Instance&)> animation_frames_;
    // Last, so that it polls through pollers_ from the start.
    Services services_{platform_.services, pollers_};
};

// The current runtime, for free functions and instances.
inline Runtime& rt() { return Runtime::current(); }

}  // namespace wy
