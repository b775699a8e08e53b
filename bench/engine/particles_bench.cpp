// The cost of one frame of a full snowfall: 2,000 particles updated and drawn (NullRenderer).
#include <benchmark/benchmark.h>

#include "engine/particles/particle_system.h"
#include "engine/render/null_renderer.h"

namespace {

void BM_ParticlesFrame(benchmark::State& state) {
    wy::NullRenderer renderer;
    wy::NullRenderer::SpriteInfo info;
    info.width = info.height = 32;
    info.frames = 8;
    auto flake = std::make_shared<wy::ParticleType>();
    flake->sprite = renderer.add_sprite(info);
    flake->animate = flake->stretch = true;
    flake->size = {0.25, 0.35, 0, 0.05};
    flake->speed = {0.5, 1, 0, 0.2};
    flake->direction = {260, 280, 0, 10};
    flake->orientation = {0, 359, 1, 0};
    flake->orientation_relative = true;
    flake->life_min = 90;
    flake->life_max = 90;
    flake->alpha_end = 0.1;
    flake->additive = true;
    flake->death_count = 1;
    flake->death_type = flake;  // each flake that ends starts a new one: the count stays

    wy::Random rng(1);
    wy::ParticleSystem snow;
    wy::Emitter view;
    view.xmax = 1124;
    view.ymax = 676;
    snow.burst(view, flake, static_cast<int>(state.range(0)), rng);
    for (auto _ : state) {
        snow.update(rng);
        snow.draw(renderer);
    }
    state.counters["particles"] = snow.count();
}
BENCHMARK(BM_ParticlesFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
