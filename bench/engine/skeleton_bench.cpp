// One frame of 30 skeletons of 20 bones each: every bone turning, moving and scaling, every
// slot showing a picture; animated by the runtime and drawn through the default draw event.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/null_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "engine/skeleton/skeleton_sprite.h"

namespace {

constexpr int bone_count = 20;
constexpr int skeleton_count = 30;

// "b3", "s3": built by appending, which also keeps GCC 12's -Wrestrict false alarm away.
std::string numbered(const char* prefix, int i) {
    std::string name = prefix;
    name += std::to_string(i);
    return name;
}

class obj_skeleton : public wy::Instance {
    WY_OBJECT(obj_skeleton, wy::Instance)
};

// A tree of bones, two children a bone, each with a slot; one 2 s animation keying every bone.
std::string bench_skeleton() {
    nlohmann::json bones = nlohmann::json::array(), slots = nlohmann::json::array();
    nlohmann::json timelines = nlohmann::json::object();
    for (int i = 0; i < bone_count; ++i) {
        std::string name = numbered("b", i);
        nlohmann::json bone = {{"name", name}, {"x", 12}, {"rotation", 5 * i}};
        if (i > 0) bone["parent"] = numbered("b", (i - 1) / 2);
        bones.push_back(bone);
        slots.push_back({{"name", numbered("s", i)}, {"bone", name}});
        timelines[name] = {
            {"rotate",
             {{{"time", 0}, {"angle", 0}},
              {{"time", 1}, {"angle", 30}},
              {{"time", 2}, {"angle", 0}}}},
            {"translate", {{{"time", 0}, {"x", 0}, {"y", 0}}, {{"time", 2}, {"x", 4}, {"y", 2}}}},
            {"scale", {{{"time", 0}, {"x", 1}, {"y", 1}}, {{"time", 2}, {"x", 1.2}, {"y", 0.9}}}}};
    }
    nlohmann::json root = {{"version", 1},
                           {"bones", bones},
                           {"slots", slots},
                           {"animations", {{"walk", {{"bones", timelines}}}}}};
    return root.dump();
}

void BM_SkeletonFrame(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() /
               ("wy-skeleton-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "walker.json").string();
    std::ofstream(file) << bench_skeleton();

    wy::NullRenderer renderer;
    wy::Runtime rt({}, {.renderer = &renderer});
    rt.add_room({.number = 0, .name = "rm_bench"});
    rt.start(0);
    wy::SpriteId skeleton = wy::skeleton_sprite_add(renderer, file, 0, 0);
    wy::SpriteId picture = renderer.add_sprite({.width = 24, .height = 12, .xorig = 12});
    std::filesystem::remove_all(dir);
    if (skeleton < 0) {
        state.SkipWithError("the bench skeleton does not load");
        return;
    }
    for (int i = 0; i < skeleton_count; ++i) {
        auto* inst = rt.instance_create<obj_skeleton>(30.0 * i, 300);
        inst->sprite_index = skeleton;
        inst->image_index = i;  // poses differ
        wy::skeleton_attachment_create(*inst, "part", picture, 6, 0, 1, 1, 0);
        for (int s = 0; s < bone_count; ++s) {
            wy::skeleton_attachment_set(*inst, numbered("s", s), "part");
        }
    }
    int before = renderer.draw_calls();
    for (auto _ : state) rt.step();
    state.counters["quads_per_frame"] =
        benchmark::Counter(static_cast<double>(renderer.draw_calls() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SkeletonFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
