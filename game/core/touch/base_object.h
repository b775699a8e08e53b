#pragma once
// An object whose events run the scripts whose indices its fields hold (game/core/util/
// scripts.h); an event whose field names no script does nothing, drawing included. The
// frame timers 0 to 3 run their onAlarm entries.
#include <array>

#include "engine/runtime/instance.h"

namespace wy::game {

class base_object : public Instance {
    WY_OBJECT(base_object, Instance)
public:
    static constexpr int script_alarms = 4;  // alarms that run their onAlarm entry

    int onDestroy = -1;
    int onStep = -1;
    int onDraw = -1;
    int onRoomStart = -1;
    int onRoomEnd = -1;
    int onGameEnd = -1;  // the runtime has no game-end event, so this never runs
    int onHTTP = -1;     // network replies
    int onSocial = -1;   // asynchronous platform replies
    std::array<int, alarm_count> onAlarm;

    base_object() { onAlarm.fill(-1); }

    void destroy() override { run(onDestroy); }
    void step() override { run(onStep); }
    void draw() override { run(onDraw); }
    void room_start() override { run(onRoomStart); }
    void room_end() override { run(onRoomEnd); }
    void alarm_event(int n) override;
    void async_event(const AsyncEvent& e) override;

private:
    void run(int script);
};

}  // namespace wy::game
