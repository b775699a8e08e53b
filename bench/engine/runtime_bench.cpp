// The cost of one frame with many instances whose step and draw events do nothing.
#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"

namespace {

class obj_idle : public wy::Instance {
    WY_OBJECT(obj_idle, wy::Instance)
public:
    void step() override { benchmark::DoNotOptimize(this); }
    void draw() override { benchmark::DoNotOptimize(this); }
};

void BM_Frame(benchmark::State& state) {
    wy::Runtime rt;
    rt.add_room({.number = 0, .name = "rm_bench"});
    rt.start(0);
    for (int i = 0; i < state.range(0); ++i) rt.instance_create<obj_idle>(i, i, i % 17);
    for (auto _ : state) rt.step();
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
