/*
 * Offers particle systems, types and emitters to game code as plain functions on integer ids. A
 * system's id is the id of a room instance that owns the ParticleSystem, a type's id is a key in
 * one shared table, and an emitter's id has meaning only together with its system. Each call looks
 * its ids up again through the helpers below, and an unknown system or emitter makes it do nothing
 * or return false, 0 or -1. Types are shared pointers, so code that holds one can outlast its
 * table entry.
 */
#include "engine/particles/part_api.h"

#include <map>

#include "engine/runtime/runtime.h"

namespace wy {
namespace {

// A particle system as an instance of its room. It is visible only while it draws itself, so
// that it never counts among the visible instances otherwise.
class ParticleSystemInstance final : public Instance {
    WY_OBJECT(ParticleSystemInstance, Instance)
public:
    ParticleSystem system;
    // When false, the system advances only through part_system_update().
    bool automatic_update = true;
    void begin_step() override {
        if (automatic_update) system.update(rt().random());
    }
    void draw() override { system.draw(rt().renderer()); }
};

// The particle types of the run, held by one persistent instance that never draws.
class ParticleTypeTable final : public Instance {
    WY_OBJECT(ParticleTypeTable, Instance)
public:
    ParticleTypeTable() {
        persistent = true;
        visible = false;
    }
    std::map<int, std::shared_ptr<ParticleType>> types;
    // Only ever goes up, so the id of a destroyed type is not given to a later one.
    int next_id = 0;
};

ParticleSystemInstance* system_of(int ps) {
    Instance* i = rt().find(ps);
    // System ids share their number space with other instances, so the object is compared before
    // the cast. Without this test, the id of some other instance would be cast to the wrong class.
    if (!i || i->object_index != object_of<ParticleSystemInstance>()) return nullptr;
    return static_cast<ParticleSystemInstance*>(i);
}

ParticleTypeTable& type_table() {
    auto* table = rt().first<ParticleTypeTable>();
    // The table is made on first use, even by a mere lookup such as part_type_exists(), so no
    // set-up call is needed.
    return table ? *table : *rt().instance_create<ParticleTypeTable>(0, 0);
}

std::shared_ptr<ParticleType> type_of(int type) {
    auto& types = type_table().types;
    auto it = types.find(type);
    return it == types.end() ? nullptr : it->second;
}

// Runs fn on the type when it exists.
template <class Fn>
void edit_type(int type, Fn&& fn) {
    // The local shared pointer keeps the type alive until fn returns.
    if (auto t = type_of(type)) fn(*t);
}

Emitter* emitter_of(int ps, int emitter) {
    ParticleSystemInstance* s = system_of(ps);
    return s ? s->system.emitter(emitter) : nullptr;
}

}  // namespace

// --- Systems ---

int part_system_create() {
    // The position plays no part here: callers give coordinates when they create particles or set
    // an emitter's region.
    auto* s = rt().instance_create<ParticleSystemInstance>(0, 0);
    return s->id;
}

bool part_system_exists(int ps) { return system_of(ps) != nullptr; }

void part_system_destroy(int ps) {
    if (auto* s = system_of(ps)) rt().instance_destroy(s);
}

void part_system_depth(int ps, double depth) {
    // Depth belongs to the instance, not to the ParticleSystem inside it.
    if (auto* s = system_of(ps)) s->depth = depth;
}

void part_system_automatic_update(int ps, bool on) {
    if (auto* s = system_of(ps)) s->automatic_update = on;
}

void part_system_automatic_draw(int ps, bool on) {
    // The instance's visible flag doubles as the automatic drawing switch.
    if (auto* s = system_of(ps)) s->visible = on;
}

void part_system_update(int ps) {
    // Works whether automatic updating is on or off. If it is on, this is an extra update on top
    // of the one in begin_step().
    if (auto* s = system_of(ps)) s->system.update(rt().random());
}

void part_system_drawit(int ps) {
    // Draws at once, whatever the visible flag says.
    if (auto* s = system_of(ps)) s->system.draw(rt().renderer());
}

void part_system_clear(int ps) {
    if (auto* s = system_of(ps)) s->system.clear();
}

void part_particles_clear(int ps) {
    if (auto* s = system_of(ps)) s->system.clear_particles();
}

int part_particles_count(int ps) {
    auto* s = system_of(ps);
    return s ? s->system.count() : 0;
}

void part_particles_create(int ps, double x, double y, int type, int count) {
    if (auto* s = system_of(ps)) s->system.create(type_of(type), x, y, count, rt().random());
}

void part_particles_drop_below(int ps, int type, double y) {
    auto* s = system_of(ps);
    auto t = type_of(type);
    // Both lookups must succeed, because drop_below() takes the type by reference.
    if (s && t) s->system.drop_below(*t, y);
}

// --- Types ---

int part_type_create() {
    ParticleTypeTable& table = type_table();
    // The entry is stored under the current next_id, and the return then hands out that same
    // number and steps on: the first type is 0, the next 1.
    table.types[table.next_id] = std::make_shared<ParticleType>();
    return table.next_id++;
}

bool part_type_exists(int type) { return type_of(type) != nullptr; }

void part_type_destroy(int type) {
    auto& types = type_table().types;
    auto it = types.find(type);
    if (it == types.end()) return;
    // Marked before the erase, which invalidates the iterator. Whoever still shares the type can
    // see from the flag that it has left the table.
    it->second->retired = true;
    types.erase(it);
}

void part_type_sprite(int type, SpriteId sprite, bool animate, bool stretch, bool random) {
    edit_type(type, [&](ParticleType& t) {
        t.sprite = sprite;
        t.animate = animate;
        t.stretch = stretch;
        t.random_frame = random;
    });
}

void part_type_size(int type, double min, double max, double increment, double wiggle) {
    // The four values go in the order min, max, increment, wiggle, as they do for speed, direction
    // and orientation. The whole range is replaced, so a caller can't change one value alone.
    edit_type(type, [&](ParticleType& t) { t.size = {min, max, increment, wiggle}; });
}

void part_type_scale(int type, double xscale, double yscale) {
    edit_type(type, [&](ParticleType& t) {
        t.xscale = xscale;
        t.yscale = yscale;
    });
}

void part_type_speed(int type, double min, double max, double increment, double wiggle) {
    edit_type(type, [&](ParticleType& t) { t.speed = {min, max, increment, wiggle}; });
}

void part_type_direction(int type, double min, double max, double increment, double wiggle) {
    edit_type(type, [&](ParticleType& t) { t.direction = {min, max, increment, wiggle}; });
}

void part_type_orientation(int type, double min, double max, double increment, double wiggle,
                           bool relative) {
    edit_type(type, [&](ParticleType& t) {
        t.orientation = {min, max, increment, wiggle};
        t.orientation_relative = relative;
    });
}

void part_type_gravity(int type, double amount, double direction) {
    edit_type(type, [&](ParticleType& t) {
        t.gravity = amount;
        t.gravity_direction = direction;
    });
}

void part_type_life(int type, int min, int max) {
    edit_type(type, [&](ParticleType& t) {
        t.life_min = min;
        t.life_max = max;
    });
}

// The one- and two-value forms go through part_type_alpha3(), so all three alpha fields are set
// each time and no older middle value stays behind.
void part_type_alpha1(int type, double alpha) { part_type_alpha3(type, alpha, alpha, alpha); }

void part_type_alpha2(int type, double start, double end) {
    // The middle is the average, which makes the fade even: 1 to 0 passes through 0.5.
    part_type_alpha3(type, start, (start + end) / 2, end);
}

void part_type_alpha3(int type, double start, double middle, double end) {
    edit_type(type, [&](ParticleType& t) {
        t.alpha_start = start;
        t.alpha_middle = middle;
        t.alpha_end = end;
    });
}

void part_type_colour1(int type, Colour colour) {
    edit_type(type, [&](ParticleType& t) { t.colour = colour; });
}

void part_type_blend(int type, bool additive) {
    edit_type(type, [&](ParticleType& t) { t.additive = additive; });
}

void part_type_death(int type, int count, int death_type) {
    // Looked up once, when the setting is made, so the type keeps the object and not its id. An
    // unknown death_type gives null, which replaces any earlier one.
    auto next = type_of(death_type);
    edit_type(type, [&](ParticleType& t) {
        t.death_count = count;
        t.death_type = next;
    });
}

// --- Emitters ---

int part_emitter_create(int ps) {
    auto* s = system_of(ps);
    // Emitters live inside their system, so without one there is nothing to create and -1 is
    // returned.
    return s ? s->system.emitter_create() : -1;
}

bool part_emitter_exists(int ps, int emitter) { return emitter_of(ps, emitter) != nullptr; }

void part_emitter_destroy(int ps, int emitter) {
    if (auto* s = system_of(ps)) s->system.emitter_destroy(emitter);
}

void part_emitter_region(int ps, int emitter, double xmin, double xmax, double ymin, double ymax,
                         EmitterShape shape) {
    if (Emitter* e = emitter_of(ps, emitter)) {
        // The bounds are stored as given; they are neither sorted nor checked here.
        e->xmin = xmin;
        e->xmax = xmax;
        e->ymin = ymin;
        e->ymax = ymax;
        e->shape = shape;
    }
}

void part_emitter_burst(int ps, int emitter, int type, int count) {
    auto* s = system_of(ps);
    Emitter* e = emitter_of(ps, emitter);
    // The system is needed as well as the emitter, since it is the system that makes the
    // particles, right in this call.
    if (s && e) s->system.burst(*e, type_of(type), count, rt().random());
}

void part_emitter_stream(int ps, int emitter, int type, int count) {
    if (Emitter* e = emitter_of(ps, emitter)) {
        // Creates no particles itself, unlike a burst: it only stores what to stream. A later call
        // replaces both the type and the count, so an emitter holds one stream at a time.
        e->stream_type = type_of(type);
        e->stream_count = count;
    }
}

}  // namespace wy
