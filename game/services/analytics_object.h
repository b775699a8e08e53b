#pragma once
// The analytics object, as far as the core needs it until the services are built: it lives
// through every room, knows the current house's analytics name and the mini-game's type, and
// sends the two ten-second heartbeats.
#include <string>

#include "engine/runtime/instance.h"

namespace wy::game {

class obj_analytics : public Instance {
    WY_OBJECT(obj_analytics, Instance)
public:
    static constexpr int tick_total = 2;  // alarms
    static constexpr int tick_room = 3;
    static constexpr int tick_steps = 10 * 30;  // 10 s at 30 steps a second

    std::string h_name;     // the current house's name followed by "_1session"
    std::string game_type;  // of the current mini-game room
    int complete = 0;

    void create() override;
    void room_start() override;
    void room_end() override;
    void alarm_event(int n) override;

    // The label of the room heartbeat in the current room ("level_red_house_puzzle_3").
    std::string room_label() const;

private:
    void renew_house_name();
};

}  // namespace wy::game
