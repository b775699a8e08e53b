/*
 * Simulates and draws a set of particles held oldest first. New particles, whether from direct
 * calls, emitters or deaths, pass through create(), which fixes their random values at birth.
 * update() then ages and moves the living, removes the dead, starts their death particles and
 * lastly runs the emitter streams. draw() changes no particle and works out wiggle and fade from
 * the age, so both can be recomputed at will.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

namespace wy {
namespace {

constexpr double deg_to_rad = 3.14159265358979323846 / 180.0;

double pick(const ParticleRange& r, Random& rng) { return rng.random_range(r.min, r.max); }

// Start, middle and end values over a life, 0 to 1.
double over_life(double start, double middle, double end, double t) {
    // Two straight ramps that meet at half life. With 0, 1 and 0.5, t = 0.75 gives 1 - 0.5 * 0.25
    // * 2 = 0.75.
    return t < 0.5 ? start + (middle - start) * t * 2 : middle + (end - middle) * (t - 0.5) * 2;
}

}  // namespace

// A triangle wave, so a wiggled value swings evenly between its two extremes.
double ParticleSystem::Particle::swing() const {
    // The phase shifts each particle along the wave so that a burst does not wiggle in unison. At
    // t = 0 the result is -1, at 0.25 it is 0 and at 0.5 it is 1.
    double t = std::fmod(age / swing_period + swing_phase, 1.0);
    return 1 - 4 * std::abs(t - 0.5);
}

void ParticleSystem::create(const TypePtr& type, double x, double y, int count, Random& rng) {
    if (!type || type->retired) return;
    for (int i = 0; i < count; ++i) {
        const ParticleType& t = *type;
        // Braced initialisers run left to right, so the random draws have a fixed order.
        // Reordering them changes what a given seed produces.
        Particle p{type,
                   x,
                   y,
                   pick(t.speed, rng),
                   pick(t.direction, rng),
                   pick(t.orientation, rng),
                   pick(t.size, rng),
                   0,
                   rng.irandom_range(t.life_min, t.life_max),
                   t.random_frame ? rng.random(1.0) : 0.0,
                   rng.random(1.0),
                   rng.random_range(6, 14)};
        p.speed = std::max(0.0, p.speed);
        p.size = std::max(0.0, p.size);
        particles_.push_back(std::move(p));
    }
}

// next_emitter_ is left alone, so an emitter made after a clear never gets the id of an earlier
// one.
void ParticleSystem::clear() {
    particles_.clear();
    emitters_.clear();
}

int ParticleSystem::emitter_create() {
    emitters_[next_emitter_] = Emitter{};
    return next_emitter_++;
}

bool ParticleSystem::emitter_destroy(int emitter) { return emitters_.erase(emitter) > 0; }

// The pointer goes into the map: adding other emitters leaves it valid, while destroying this one
// or calling clear() ends it.
Emitter* ParticleSystem::emitter(int id) {
    auto it = emitters_.find(id);
    return it == emitters_.end() ? nullptr : &it->second;
}

void ParticleSystem::burst(const Emitter& e, const TypePtr& type, int count, Random& rng) {
    // Checked here as well as in create() so that a retired type uses up no random numbers.
    if (!type || type->retired) return;
    for (int i = 0; i < count; ++i) {
        double x, y;
        if (e.shape == EmitterShape::line) {
            // One random value serves both axes, which keeps the point on the line: from (0, 0) to
            // (10, 20), t = 0.5 gives (5, 10).
            double t = rng.random(1.0);
            x = e.xmin + (e.xmax - e.xmin) * t;
            y = e.ymin + (e.ymax - e.ymin) * t;
        } else {
            x = rng.random_range(e.xmin, e.xmax);
            y = rng.random_range(e.ymin, e.ymax);
        }
        create(type, x, y, 1, rng);
    }
}

void ParticleSystem::drop_below(const ParticleType& type, double y) {
    std::erase_if(particles_, [&](const Particle& p) { return p.type.get() == &type && p.y > y; });
}

void ParticleSystem::update(Random& rng) {
    // Deaths are copied out because create() appends to particles_, which could invalidate the
    // loop below. The copies also keep their types alive until the death particles have started.
    std::vector<Particle> deaths;
    for (Particle& p : particles_) {
        const ParticleType& t = *p.type;
        // A particle with life 3 moves in two updates and dies in the third, at the place it last
        // reached.
        if (++p.age >= p.life) {
            deaths.push_back(p);
            continue;
        }
        p.speed = std::max(0.0, p.speed + t.speed.increment);
        p.direction += t.direction.increment;
        p.orientation += t.orientation.increment;
        p.size = std::max(0.0, p.size + t.size.increment);
        // Gravity is folded into speed and direction rather than kept as a separate velocity.
        // Speed 3 at 0 degrees with gravity 4 at 270 becomes speed 5 at about -53 degrees.
        if (t.gravity != 0) {
            double vx = std::cos(p.direction * deg_to_rad) * p.speed +
                        std::cos(t.gravity_direction * deg_to_rad) * t.gravity;
            double vy = std::sin(p.direction * deg_to_rad) * p.speed +
                        std::sin(t.gravity_direction * deg_to_rad) * t.gravity;
            p.speed = std::hypot(vx, vy);
            // A particle brought to a standstill keeps its old direction.
            if (p.speed > 0) p.direction = std::atan2(vy, vx) / deg_to_rad;
        }
        double swing = p.swing();
        // The wiggle goes into local values only; stored in the particle, it would add up from
        // step to step.
        double speed = std::max(0.0, p.speed + swing * t.speed.wiggle);
        double direction = (p.direction + swing * t.direction.wiggle) * deg_to_rad;
        p.x += std::cos(direction) * speed;
        // Room y grows downwards while angles run counter-clockwise, hence the minus: direction
        // 270 increases y.
        p.y -= std::sin(direction) * speed;
    }
    // Must come before the new particles start, so that they are first aged in the next update.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    for (const Particle& dead : deaths) {
        if (auto next = dead.type->death_type.lock()) {
            create(next, dead.x, dead.y, dead.type->death_count, rng);
        }
    }
    for (const auto& [id, e] : emitters_) {
        if (auto type = e.stream_type.lock()) burst(e, type, e.stream_count, rng);
    }
}

void ParticleSystem::draw(Renderer& renderer) const {
    SpriteId frames_of = -1;
    int frames = 1;
    bool additive = false;
    for (const Particle& p : particles_) {
        const ParticleType& t = *p.type;
        if (t.sprite < 0) continue;
        if (t.sprite != frames_of) {
            frames_of = t.sprite;
            // Asked again only when the sprite changes from one particle to the next. The minimum
            // of 1 keeps the modulo below from dividing by zero.
            frames = std::max(1, renderer.sprite_get_number(t.sprite));
        }
        if (t.additive != additive) {
            additive = t.additive;
            renderer.set_blend_mode(additive ? BlendMode::add : BlendMode::normal);
        }
        double life = static_cast<double>(p.age) / std::max(1, p.life);
        // With 4 frames, first_frame 0.5 starts at frame 2; stretched at life 0.75 it adds 3, and
        // 5 % 4 shows frame 1.
        int frame = static_cast<int>(p.first_frame * frames);
        if (t.animate) frame += t.stretch ? static_cast<int>(life * frames) : p.age;
        double swing = p.swing();
        double size = std::max(0.0, p.size + swing * t.size.wiggle);
        double angle = p.orientation + swing * t.orientation.wiggle +
                       (t.orientation_relative ? p.direction : 0.0);
        renderer.draw_sprite_ext(t.sprite, frame % frames, p.x, p.y, t.xscale * size,
                                 t.yscale * size, angle, t.colour,
                                 over_life(t.alpha_start, t.alpha_middle, t.alpha_end, life));
    }
    // The loop takes normal blending as its starting state, so that state is put back for whatever
    // is drawn next.
    if (additive) renderer.set_blend_mode(BlendMode::normal);
}

}  // namespace wy
