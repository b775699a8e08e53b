#pragma once
// What every mini-game controller shares: the stage's transport, the start one frame after
// creation, the voice line it keeps, and a room end that leaves everything as it is while the
// pause screen keeps the room.
#include <string>

#include "engine/runtime/instance.h"

namespace wy::game {

class mini_game_control : public Instance {
    WY_OBJECT(mini_game_control, Instance)
public:
    static constexpr int start_alarm = 0;

    std::string name;  // the stage's transport
    int gso = noone;   // the voice line playing

    void create() override;
    void alarm_event(int n) override;
    void room_end() override;

protected:
    // One frame after creation.
    virtual void start() {}
    // The room is left for good: stop what plays.
    virtual void leave();
};

// True while the current room is kept frozen for the pause screen.
bool room_kept_for_pause();

}  // namespace wy::game
