#pragma once
// The package controller, as far as the core needs it until the services are built: it lives
// through every room, records the room being left, and owns the rate-us prompt timer.
#include "engine/runtime/instance.h"
#include "game/core/run_objects.h"

namespace wy::game {

class obj_QIB_andr : public Instance, public RateUsPromptTimer {
    WY_OBJECT(obj_QIB_andr, Instance)
public:
    static constexpr int rate_us_prompt = 9;  // alarm; a fade change stops it

    void create() override;
    void room_start() override;
    void room_end() override;
    void stop_rate_us_prompt() override { alarm[rate_us_prompt] = -1; }
};

}  // namespace wy::game
