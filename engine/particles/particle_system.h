#pragma once
// A set of live particles with its emitters. Each update ages and moves every particle (those
// at the end of their life die and start their death particles) and then runs the emitters'
// streams; drawing goes oldest first. Random choices come from the Random passed in, so a run
// with the same seed repeats.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/particles/particle_type.h"
#include "engine/render/renderer.h"

namespace wy {

enum class EmitterShape { rectangle, line };

// A region particles start in, uniformly spread: a rectangle, or the line from (xmin, ymin) to
// (xmax, ymax).
struct Emitter {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    EmitterShape shape = EmitterShape::rectangle;
    std::weak_ptr<const ParticleType> stream_type;  // started every update while it exists
    int stream_count = 0;
};

class ParticleSystem {
public:
    using TypePtr = std::shared_ptr<const ParticleType>;

    void create(const TypePtr& type, double x, double y, int count, Random& rng);
    int count() const { return static_cast<int>(particles_.size()); }
    void clear_particles() { particles_.clear(); }
    // Removes the particles of the type lying below y (they start no death particles).
    void drop_below(const ParticleType& type, double y);
    // Particles and emitters.
    void clear();

    int emitter_create();
    bool emitter_destroy(int emitter);
    Emitter* emitter(int id);  // null when there is none
    void burst(const Emitter& e, const TypePtr& type, int count, Random& rng);

    void update(Random& rng);
    void draw(Renderer& renderer) const;

private:
    struct Particle {
        TypePtr type;
        double x, y;
        double speed, direction, orientation, size;
        int age, life;
        double first_frame;    // 0-1 of the frame count
        double swing_phase;    // 0-1 of the swing period
        double swing_period;   // steps
        double swing() const;  // the wiggle factor now, -1 to 1
    };

    std::vector<Particle> particles_;
    std::map<int, Emitter> emitters_;
    int next_emitter_ = 0;
};

}  // namespace wy
