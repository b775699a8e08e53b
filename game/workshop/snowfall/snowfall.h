#pragma once
// Falling snow over a room while the New Year event is on: 200 flakes at once over the view
// and 50 units around it, then four more above the view every 10 frames. Three kinds of flake
// start again where they end; once below the view they are dropped, so the count stays bounded.
#include <array>

#include "engine/runtime/instance.h"

namespace wy::game {

class obj_snowfall : public Instance {
    WY_OBJECT(obj_snowfall, Instance)
public:
    static constexpr int emit_alarm = 0;
    static constexpr int emit_every = 10;  // frames
    static constexpr int burst_per_kind = 50;
    static constexpr double margin = 50;  // the emitters reach this far around the view
    static constexpr int kinds = 4;

    // The view as the snow began; the emitters do not follow it.
    double vx = 0, vy = 0, vw = 0, vh = 0;
    int system = -1;
    std::array<int, kinds> kind{-1, -1, -1, -1};
    int rectangle = -1, line = -1;

    // Flakes of the respawning kinds below this are dropped.
    double drop_line() const;
    // Whether the New Year switch is on.
    static bool snow_season();

    void create() override;
    void step() override;
    void alarm_event(int n) override;
    void room_end() override;
    void clean_up() override;

private:
    void make_kinds();
    void free_system();
};

}  // namespace wy::game
