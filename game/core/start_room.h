#pragma once
// The start room's splash and router. It plays the splash on white, starts the package
// controller, asks for the region by IP location, checks the voice packs when the splash has
// played, and routes to the first screen 3 s later (1 s when the region lookup failed).
#include <optional>
#include <string>

#include "engine/core/value.h"
#include "engine/runtime/runtime.h"

namespace wy::game {

class obj_start : public Instance {
    WY_OBJECT(obj_start, Instance)
public:
    static constexpr int region_poll = 0;  // alarms
    static constexpr int routing = 1;
    static constexpr int splash_frames = 24;  // of the splash strip
    static constexpr int splash_steps = 48;   // how long the splash plays
    static constexpr int region_poll_steps = Runtime::fps / 2;
    static constexpr int route_delay_steps = 3 * Runtime::fps;
    static constexpr int route_delay_offline_steps = 1 * Runtime::fps;

    int anim_end = 0;

    void create() override;
    void alarm_event(int n) override;
    void animation_end() override;
    void async_event(const AsyncEvent& e) override;
    void draw() override;
    void clean_up() override;

private:
    void poll_region();
    void check_voice_packs();
    void route();
    void free_splash();

    int region_request_ = -1;
    std::optional<Value> region_answer_;
};

// The seasonal race theme of a region: "diwali" in its regions, "halloween" in any other, none
// when the lookup found no region.
std::string racing_season_of(const Value& region);

// The start room's creation: two unread flags, then the view fitted to the display.
void rm_start_creation();

}  // namespace wy::game
