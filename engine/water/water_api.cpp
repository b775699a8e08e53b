/*
 * Forwards the game's water calls to the WaterWorld held by an instance in the current room. Calls
 * that change a setting or add a particle make that instance when it is missing, while counting,
 * deleting and drawing only look for it and do nothing without one. The instance then advances the
 * water by itself in its begin step.
 */
#include "engine/water/water_api.h"

#include "engine/runtime/runtime.h"
#include "engine/water/water_world.h"

namespace wy {
namespace {

// The room's water as an instance of the room, so it lives, freezes and goes with it. It never
// draws by itself: the game draws the water by category.
class WaterRoomInstance final : public Instance {
    WY_OBJECT(WaterRoomInstance, Instance)
public:
    WaterRoomInstance() { visible = false; }
    WaterWorld water;
    // The room size is read anew on each step, so the walls follow a room whose size changes.
    void begin_step() override { water.step(rt().room_width(), rt().room_height()); }
};

// The current room's water, or null when it has none yet.
WaterWorld* current_water() {
    auto* room = rt().first<WaterRoomInstance>();
    return room ? &room->water : nullptr;
}

// Settings made before the first particle are kept, because the first call of either kind creates
// the water. The reference belongs to the room's instance, so fetch it for each call instead of
// storing it across rooms.
WaterWorld& room_water() {
    WaterWorld* water = current_water();
    return water ? *water : rt().instance_create<WaterRoomInstance>(0, 0)->water;
}

}  // namespace

void physics_world_gravity(double gx, double gy) { room_water().set_gravity(gx, gy); }

// Zero or less halts the water, since WaterWorld::step then returns at once.
void physics_world_update_speed(int updates_per_second) {
    room_water().set_update_speed(updates_per_second);
}

void physics_world_update_iterations(int iterations) { room_water().set_iterations(iterations); }

void physics_particle_set_radius(double radius) { room_water().set_radius(radius); }
void physics_particle_set_max_count(int count) { room_water().set_max_count(count); }
void physics_particle_set_density(double density) { room_water().set_density(density); }
void physics_particle_set_damping(double damping) { room_water().set_damping(damping); }

bool physics_particle_create(std::uint32_t flags, double x, double y, double xv, double yv,
                             Colour colour, double alpha, int category) {
    return room_water().create(flags, x, y, xv, yv, colour, alpha, category);
}

// Asking for the count does not create water; a room without any answers 0.
int physics_particle_count() {
    WaterWorld* water = current_water();
    return water ? water->count() : 0;
}

void physics_particle_delete_region_box(double x, double y, double half_w, double half_h) {
    if (WaterWorld* water = current_water()) water->delete_box(x, y, half_w, half_h);
}

void physics_particle_draw(std::uint32_t typemask, int category, SpriteId sprite, int frame) {
    if (WaterWorld* water = current_water()) {
        water->draw_own_colours(rt().renderer(), typemask, category, sprite, frame);
    }
}

void physics_particle_draw_ext(std::uint32_t typemask, int category, SpriteId sprite, int frame,
                               double xscale, double yscale, double angle, Colour colour,
                               double alpha) {
    if (WaterWorld* water = current_water()) {
        water->draw(rt().renderer(), typemask, category, sprite, frame, xscale, yscale, angle,
                    colour, alpha);
    }
}

}  // namespace wy
