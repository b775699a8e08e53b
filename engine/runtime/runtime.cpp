/*
 * Runs the game frame by frame: step() delivers replies and input, runs the instances' events in a
 * fixed order, moves, animates and draws them, then changes room if asked. owned_ holds the active
 * instances, order_ lists them in running order and by_id_ finds the living ones, so a change to
 * one must be matched in the others. Destroying an instance only marks it dead; remove_dead frees
 * it once no loop is running, which keeps the pointers held by loops valid. Instances of a
 * persistent room wait in frozen_ until the room is entered again.
 */
#include "engine/runtime/runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/render/null_renderer.h"
#include "engine/skeleton/skeleton_sprite.h"

namespace wy {
namespace {

Runtime* g_current = nullptr;
constexpr const char* crash_log_name = "crash.log";
constexpr std::size_t crash_log_cap = 256 * 1024;
constexpr double deg_to_rad = 3.14159265358979323846 / 180.0;

}  // namespace

Runtime::Runtime(RuntimeOptions options, Platform platform)
    : options_(std::move(options)), platform_(platform), random_(options_.seed) {
    if (!platform_.renderer) {
        own_renderer_ = std::make_unique<NullRenderer>();
        platform_.renderer = own_renderer_.get();
    }
    if (!platform_.device) {
        own_device_ = std::make_unique<NullDevice>();
        platform_.device = own_device_.get();
    }
    if (!platform_.network) {
        own_network_ = std::make_unique<NullNetwork>();
        platform_.network = own_network_.get();
    }
    if (!platform_.clock) {
        own_clock_ = std::make_unique<SystemClock>();
        platform_.clock = own_clock_.get();
    }
    if (!options_.save_dir.empty()) {
        log_.set_crash_log(options_.save_dir + "/" + crash_log_name, crash_log_cap);
    }
    // Runtimes can nest: the newest is current, and its destructor brings back the one before.
    // They must therefore be destroyed in reverse order of creation.
    previous_current_ = g_current;
    g_current = this;
}

Runtime::~Runtime() {
    // Instances may still call back into the runtime from their destructors.
    owned_.clear();
    frozen_.clear();
    // Comes after the instances are gone, so their destructors can still reach this runtime
    // through current().
    if (g_current == this) g_current = previous_current_;
}

Runtime& Runtime::current() {
    if (!g_current) throw std::logic_error("no runtime is running");
    return *g_current;
}

bool Runtime::has_current() { return g_current != nullptr; }

// --- Rooms ---

void Runtime::add_room(RoomDef room) {
    int n = room.number;
    // A second definition with the same number replaces the first.
    rooms_[n] = std::move(room);
}

const RoomDef* Runtime::room_def(int number) const {
    auto it = rooms_.find(number);
    return it == rooms_.end() ? nullptr : &it->second;
}

std::string Runtime::room_get_name(int number) const {
    const RoomDef* r = room_def(number);
    return r ? r->name : "<undefined>";
}

void Runtime::start(int first_room) {
    if (!room_def(first_room)) {
        log_.write("room_goto: no room " + std::to_string(first_room));
        return;
    }
    // Enters at once, with no room_end events; room_goto waits for the end of the step instead.
    enter_room(first_room);
}

bool Runtime::room_goto(int number) {
    if (!room_def(number)) {
        log_.write("room_goto: no room " + std::to_string(number) + ", staying in " +
                   room_get_name(room_));
        return false;
    }
    // Only noted here, so the current frame finishes in the old room. If several calls come in one
    // frame, the last valid one wins.
    pending_room_ = number;
    return true;
}

void Runtime::room_restart() {
    if (room_ >= 0) pending_room_ = room_;
}

void Runtime::room_set_persistent(int number, bool persistent) {
    // The override outlasts room changes and wins over the room's own definition, in both
    // directions.
    persistent_override_[number] = persistent;
}

bool Runtime::room_persistent(int number) const {
    auto it = persistent_override_.find(number);
    if (it != persistent_override_.end()) return it->second;
    const RoomDef* r = room_def(number);
    return r && r->persistent;
}

int Runtime::room_width() const {
    const RoomDef* r = room_def(room_);
    return r ? r->width : 1024;
}

int Runtime::room_height() const {
    const RoomDef* r = room_def(room_);
    return r ? r->height : 576;
}

void Runtime::change_room() {
    int target = pending_room_;
    // Cleared before any event runs, so a room_goto made from room_end or from the new room's
    // creation code is kept for the end of the next step.
    pending_room_ = -1;
    each([&](Instance* i) { dispatch(i, &Instance::room_end); });

    // Leaving a persistent room parks its instances without a clean_up event. Ownership moves to
    // frozen_, and they can't be found by id until the room resumes. Instances that are themselves
    // persistent stay active and go along to the next room.
    if (room_persistent(room_)) {
        frozen_views_[room_] = view_;
        auto& frozen = frozen_[room_];
        for (auto& owned : owned_) {
            if (owned && owned->alive_ && !owned->persistent) {
                by_id_.erase(owned->id);
                frozen.push_back(std::move(owned));
            }
        }
        // Moving the pointers out left nulls in owned_; remove_dead reads through each pointer, so
        // they must go first.
        std::erase(owned_, nullptr);
        // Parked instances have just lost their id entry, which is how they are told apart here.
        std::erase_if(order_, [&](Instance* i) { return !by_id_.count(i->id); });
    } else {
        // Walks a copy, because a clean_up event may create instances and so grow order_. These
        // instances get clean_up but not destroy.
        for (Instance* i : std::vector<Instance*>(order_)) {
            if (i->alive_ && !i->persistent) {
                dispatch(i, &Instance::clean_up);
                i->alive_ = false;
                by_id_.erase(i->id);
                has_dead_ = true;
            }
        }
    }
    // Frees the old room's instances before the new room's are added.
    remove_dead();
    enter_room(target);
}

void Runtime::enter_room(int number) {
    // Set first, so creation code and create events already see the new room as the current one.
    room_ = number;
    auto frozen = frozen_.find(number);
    // Stays set through the room_start events below, then is cleared.
    room_resumed_ = frozen != frozen_.end() && room_persistent(number);
    if (room_resumed_) {
        if (auto v = frozen_views_.find(number); v != frozen_views_.end()) view_ = v->second;
        for (auto& inst : frozen->second) {
            by_id_[inst->id] = inst.get();
            order_.push_back(inst.get());
            owned_.push_back(std::move(inst));
        }
        frozen_.erase(frozen);
        frozen_views_.erase(number);
        auto by_creation = [](const auto& a, const auto& b) {
            return a->creation_order_ < b->creation_order_;
        };
        // Parked instances were appended after those carried over, so creation order must be
        // restored. With 12 carried over and 3 and 20 parked, the list is 12, 3, 20 and becomes 3,
        // 12, 20. Ties in drawing depth rely on this order.
        std::sort(order_.begin(), order_.end(), by_creation);
        std::sort(owned_.begin(), owned_.end(), by_creation);
    } else {
        frozen_.erase(number);  // a room no longer persistent starts afresh
        frozen_views_.erase(number);
        const RoomDef& def = rooms_.at(number);
        // The new room keeps the shape the display fitting gave the view.
        view_ = fit_room_view(def.view, view_, view_.h > 0 ? view_.w / view_.h : 0);
        for (const PlacedInstance& p : def.instances) {
            Instance* inst = instance_create_object(p.object, p.x, p.y, p.depth);
            if (inst && p.creation_code) p.creation_code(*inst);
        }
        if (def.creation_code) def.creation_code();
    }
    // Reaches the persistent instances carried over as well as the room's own, once all of them
    // are in place.
    each([&](Instance* i) { dispatch(i, &Instance::room_start); });
    room_resumed_ = false;
}

// --- Stepping ---

void Runtime::step() {
    if (ended_) return;
    // Polling comes before the queue is taken, so replies that arrive now are delivered in this
    // same step.
    platform_.network->poll(*this);
    for (auto& poll : pollers_) poll(*this);

    std::vector<AsyncEvent> replies;
    // Takes the whole queue, so anything added to async_queue_ while these events run waits for
    // the next step and the loop below never walks a growing list.
    replies.swap(async_queue_);
    for (const AsyncEvent& e : replies) {
        each([&](Instance* i) {
            Instance* prev = self_;
            self_ = i;
            i->async_event(e);
            self_ = prev;
        });
    }

    input_.begin_frame();
    each([&](Instance* i) { dispatch(i, &Instance::begin_step); }, true);
    run_alarms();
    // Copies the keys, so a key_press event that changes the pressed set can't upset the loop.
    for (int key : std::vector<int>(input_.keys_pressed().begin(), input_.keys_pressed().end())) {
        each([&](Instance* i) {
            Instance* prev = self_;
            self_ = i;
            i->key_press(key);
            self_ = prev;
        });
    }
    // A right press reaches every instance; each tests the press point against itself.
    if (input_.right_pressed()) each([&](Instance* i) { dispatch(i, &Instance::right_press); });
    each([&](Instance* i) { dispatch(i, &Instance::step); });
    // Motion sits between step and end_step: speeds set in step act in this frame, and end_step
    // sees the final positions.
    run_motion();
    each([&](Instance* i) { dispatch(i, &Instance::end_step); });
    run_animation();
    run_draw();
    // Waits until drawing is over, so no event loop of this step is still walking order_ when
    // instances are parked or freed.
    if (pending_room_ >= 0 && !ended_) change_room();
    remove_dead();
    ++frame_;
}

// Calls fn for each living instance in creation order. The count is taken at the start, so
// instances created during the pass are left for the next pass, which may be in the same frame:
// one created in begin_step still gets its step. Walking by index matters because a creation can
// reallocate order_.
template <class Fn>
void Runtime::each(Fn&& fn, bool run_first_order) {
    if (run_first_order) {
        // Instances marked run_first (the touch pool) go before all others.
        std::size_t n = order_.size();
        // Both loops share one count, so an instance created by a run_first instance gets no
        // begin_step in this frame.
        for (std::size_t k = 0; k < n; ++k) {
            Instance* i = order_[k];
            if (i->alive_ && i->run_first) fn(i);
        }
        for (std::size_t k = 0; k < n && k < order_.size(); ++k) {
            Instance* i = order_[k];
            if (i->alive_ && !i->run_first) fn(i);
        }
        return;
    }
    std::size_t n = order_.size();
    for (std::size_t k = 0; k < n && k < order_.size(); ++k) {
        Instance* i = order_[k];
        if (i->alive_) fn(i);
    }
}

// Runs one event with self_ set to the instance and other_ empty, then puts both back, so an event
// that triggers another finds its own context again afterwards.
void Runtime::dispatch(Instance* inst, void (Instance::*event)()) {
    // Needed for the draw list, which may hold an instance that an earlier draw event destroyed.
    if (!inst->alive_) return;
    Instance* prev_self = self_;
    Instance* prev_other = other_;
    self_ = inst;
    other_ = nullptr;
    (inst->*event)();
    self_ = prev_self;
    other_ = prev_other;
}

void Runtime::run_alarms() {
    each([&](Instance* inst) {
        // Checks alive_ each time round, since an alarm event may destroy its own instance.
        for (int a = 0; a < alarm_count && inst->alive_; ++a) {
            int& left = inst->alarm[static_cast<std::size_t>(a)];
            // An alarm set to 3 goes to 2, then 1, and fires on the third pass. Values of 0 or
            // less stay idle. An event that sets a higher-numbered alarm to 1 sees it fire in this
            // same pass.
            if (left > 0 && --left == 0) {
                // Must come before the event, or it would wipe out a value the event sets.
                left = -1;  // the alarm event may re-arm it
                Instance* prev = self_;
                self_ = inst;
                inst->alarm_event(a);
                self_ = prev;
            }
        }
    });
}

void Runtime::run_motion() {
    each([&](Instance* inst) {
        // Taken after the step events, so the difference from x covers the motion below and not
        // moves made in step.
        inst->xprevious = inst->x;
        inst->yprevious = inst->y;
        if (inst->speed != 0) {
            inst->x += std::cos(inst->direction * deg_to_rad) * inst->speed;
            // Room y grows downward, so the sine is subtracted: direction 90 at speed 4 lowers y
            // by 4, which is up the screen.
            inst->y -= std::sin(inst->direction * deg_to_rad) * inst->speed;
        }
        if (inst->path_index < 0 || inst->path_speed == 0) return;
        Path* path = path_get(inst->path_index);
        if (!path) {
            // The path was deleted while being followed; the instance stays where it is and gets
            // no path_end event.
            inst->path_index = -1;
            return;
        }
        double length = path->length() * inst->path_scale;
        double factor = path->at(inst->path_position).speed / 100.0;
        // path_position runs from 0 to 1 along the path, so a distance is divided by the scaled
        // length. With length 200, scale 2, path_speed 8 and a point speed of 50, the instance
        // covers 4 of 400 units and the position grows by 0.01. A path with no length jumps
        // straight to its end, or to its start for a negative speed.
        double pos = length > 0 ? inst->path_position + inst->path_speed * factor / length
                                : (inst->path_speed > 0 ? 1.0 : 0.0);
        bool at_end = pos >= 1.0 || pos <= 0.0;
        if (at_end) {
            switch (inst->path_endaction) {
                case 1:  // restart
                    // Keeps the overshoot, so laps run evenly: 1.03 becomes 0.03, and -0.03
                    // becomes 0.97.
                    pos -= std::floor(pos);
                    break;
                case 3:  // reverse
                    pos = std::clamp(pos, 0.0, 1.0);
                    inst->path_speed = -inst->path_speed;
                    break;
                default:  // stop
                    pos = std::clamp(pos, 0.0, 1.0);
                    break;
            }
        }
        inst->path_position = pos;
        PathPoint p = path->at(pos);
        // Replaces the x and y reached through speed and direction above, so a moving path wins
        // over them.
        inst->x = inst->path_xoffset + p.x * inst->path_scale;
        inst->y = inst->path_yoffset + p.y * inst->path_scale;
        if (at_end) {
            // Stops before the event, so a path started from path_end isn't cancelled. The event
            // also comes at each restart and each reversal.
            if (inst->path_endaction != 1 && inst->path_endaction != 3) path_stop(inst);
            dispatch(inst, &Instance::path_end);
        }
    });
}

void Runtime::run_animation() {
    each([&](Instance* inst) {
        if (inst->sprite_index < 0 || inst->image_speed == 0) return;
        SkeletonInstance* pose = skeleton_state(renderer(), inst->sprite_index, inst->skeleton);
        // The animation_frames_ hook decides the count if set, then the skeletal pose, then the
        // sprite.
        int frames = animation_frames_ ? animation_frames_(*inst)
                     : pose            ? pose->frame_count()
                                       : renderer().sprite_get_number(inst->sprite_index);
        if (frames <= 0) return;
        inst->image_index += inst->image_speed;
        bool wrapped = false;
        if (inst->image_index >= frames) {
            // With 6 frames, 6.5 wraps to 0.5, keeping the fraction so that the pace holds.
            inst->image_index = std::fmod(inst->image_index, frames);
            wrapped = true;
        } else if (inst->image_index < 0) {
            // fmod keeps the sign, so playing backwards needs the added count: -0.3 of 6 frames
            // becomes 5.7.
            inst->image_index = std::fmod(inst->image_index, frames) + frames;
            wrapped = true;
        }
        if (wrapped) dispatch(inst, &Instance::animation_end);
    });
}

// Fixes the list before drawing starts: an instance created, shown or hidden by a draw event
// changes the picture from the next frame on.
void Runtime::run_draw() {
    draw_list_.clear();
    for (Instance* i : order_) {
        if (i->alive_ && i->visible) draw_list_.push_back(i);
    }
    auto deeper_first = [](const Instance* a, const Instance* b) { return a->depth > b->depth; };
    if (!std::is_sorted(draw_list_.begin(), draw_list_.end(), deeper_first)) {
        // Must be stable so that equal depths keep creation order: depths 10, 0, 10 draw as the
        // first, the third, then the second. The check above skips the sort when the order already
        // holds.
        std::stable_sort(draw_list_.begin(), draw_list_.end(), deeper_first);
    }
    renderer().begin_frame(view_);
    for (Instance* i : draw_list_) dispatch(i, &Instance::draw);
    // A separate pass, so draw_end output comes after the draw events of all listed instances.
    for (Instance* i : draw_list_) dispatch(i, &Instance::draw_end);
    renderer().begin_post_draw();
    for (Instance* i : draw_list_) dispatch(i, &Instance::post_draw);
    renderer().end_frame();
}

void Runtime::remove_dead() {
    if (!has_dead_) return;
    // order_ goes first, because its test reads instances that the next line frees.
    std::erase_if(order_, [](Instance* i) { return !i->alive_; });
    std::erase_if(owned_, [](const std::unique_ptr<Instance>& i) { return !i->alive_; });
    has_dead_ = false;
}

// --- Instances ---

void Runtime::adopt(std::unique_ptr<Instance> inst, ObjectIndex obj, double x, double y,
                    double depth) {
    Instance* raw = inst.get();
    // Ids count up and aren't reused, so the id of a destroyed instance doesn't come to mean a
    // newer one.
    raw->id = next_id_++;
    raw->object_index = obj;
    raw->x = raw->xstart = raw->xprevious = x;
    raw->y = raw->ystart = raw->yprevious = y;
    raw->depth = depth;
    raw->creation_order_ = next_creation_++;
    owned_.push_back(std::move(inst));
    order_.push_back(raw);
    by_id_[raw->id] = raw;
    // Runs only after the instance is in all three containers, so its create event can find it by
    // id or by object.
    dispatch(raw, &Instance::create);
    raw->created_ = true;
}

Instance* Runtime::instance_create_object(ObjectIndex obj, double x, double y, double depth) {
    auto inst = ObjectRegistry::make(obj);
    if (!inst) {
        log_.write("instance_create: object " + ObjectRegistry::name(obj) + " can't be created");
        return nullptr;
    }
    Instance* raw = inst.get();
    adopt(std::move(inst), obj, x, y, depth);
    // The create event may already have destroyed the instance; the pointer still holds until
    // remove_dead runs.
    return raw;
}

void Runtime::instance_destroy(Instance* inst) {
    if (!inst || !inst->alive_) return;
    // Both events run while the instance is still alive and can be found by its id.
    dispatch(inst, &Instance::destroy);
    dispatch(inst, &Instance::clean_up);
    inst->alive_ = false;
    by_id_.erase(inst->id);
    has_dead_ = true;
}

void Runtime::instance_destroy(int target) {
    // targets returns its own list, so the events may create or destroy instances meanwhile. One
    // that died earlier in the loop is skipped by the alive check.
    for (Instance* i : targets(target)) instance_destroy(i);
}

Instance* Runtime::find(InstanceId id) const {
    auto it = by_id_.find(id);
    return it == by_id_.end() ? nullptr : it->second;
}

// Reads a target by its range: 100001 and up is an instance id, 0 up to 100000 is an object with
// its descendants, and a negative value such as noone matches nothing. Parked and destroyed
// instances aren't found.
std::vector<Instance*> Runtime::targets(int target) const {
    if (target >= first_instance_id) {
        Instance* i = find(target);
        return i ? std::vector<Instance*>{i} : std::vector<Instance*>{};
    }
    if (target < 0) return {};
    return instances_of(target);
}

bool Runtime::instance_exists(int target) const {
    if (target >= first_instance_id) return find(target) != nullptr;
    return instance_first(target) != nullptr;
}

int Runtime::instance_number(ObjectIndex obj) const {
    int n = 0;
    // Adds 1 for each match, descendants included.
    for (Instance* i : order_) n += i->alive_ && ObjectRegistry::is_a(i->object_index, obj);
    return n;
}

Instance* Runtime::instance_first(ObjectIndex obj) const {
    if (obj < 0) return nullptr;
    for (Instance* i : order_) {
        if (i->alive_ && ObjectRegistry::is_a(i->object_index, obj)) return i;
    }
    return nullptr;
}

std::vector<Instance*> Runtime::instances_of(ObjectIndex obj) const {
    std::vector<Instance*> out;
    if (obj < 0) return out;
    for (Instance* i : order_) {
        if (i->alive_ && ObjectRegistry::is_a(i->object_index, obj)) out.push_back(i);
    }
    return out;
}

double Runtime::min_visible_depth() const {
    // Stays infinite when nothing is visible, so callers must expect that.
    double d = std::numeric_limits<double>::infinity();
    for (Instance* i : order_) {
        if (i->alive_ && i->visible) d = std::min(d, i->depth);
    }
    return d;
}

// --- User events ---

void Runtime::event_user(int target, int n) {
    for (Instance* i : targets(target)) event_user(i, n);
}

void Runtime::event_user(Instance* inst, int n) {
    if (!inst || !inst->alive_ || n < 0 || n >= user_event_count) return;
    Instance* prev_self = self_;
    Instance* prev_other = other_;
    // Unlike dispatch, this makes the calling instance other_, so the event can tell who triggered
    // it. It is null if no instance was running.
    other_ = self_;
    self_ = inst;
    inst->user_event(n);
    self_ = prev_self;
    other_ = prev_other;
}

// --- Paths ---

int Runtime::path_add(Path path) {
    paths_[next_path_] = std::move(path);
    // Ids count up, so the id of a deleted path finds nothing rather than a newer path.
    return next_path_++;
}

Path* Runtime::path_get(int id) {
    auto it = paths_.find(id);
    return it == paths_.end() ? nullptr : &it->second;
}

void Runtime::path_delete(int id) { paths_.erase(id); }

bool Runtime::path_exists(int id) const { return paths_.count(id) > 0; }

void Runtime::path_start(Instance* inst, int path, double speed, int endaction, bool absolute) {
    Path* p = path_get(path);
    if (!inst || !p) return;
    inst->path_index = path;
    inst->path_speed = speed;
    inst->path_endaction = endaction;
    // A negative speed follows the path backwards from its end.
    inst->path_position = speed >= 0 ? 0.0 : 1.0;
    PathPoint start = p->at(inst->path_position);
    // Shifts a relative path so that it begins where the instance stands. At x 300 with a start
    // point of 100 and scale 2, the offset is 100, and 100 + 200 gives 300 again. An absolute path
    // has no offset, so the instance jumps to the start point.
    inst->path_xoffset = absolute ? 0.0 : inst->x - start.x * inst->path_scale;
    inst->path_yoffset = absolute ? 0.0 : inst->y - start.y * inst->path_scale;
    inst->x = inst->path_xoffset + start.x * inst->path_scale;
    inst->y = inst->path_yoffset + start.y * inst->path_scale;
}

void Runtime::path_stop(Instance* inst) {
    // Leaves the position and speed as they are and sends no path_end event.
    if (inst) inst->path_index = -1;
}

}  // namespace wy
