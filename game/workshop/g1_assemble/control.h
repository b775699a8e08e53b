#pragma once
// The assemble room's controller: starts the intro and the puzzle, runs the hint timer and,
// once the machine has driven off, records it in the collection and goes on by the route.
#include "game/workshop/mini_game_control.h"

namespace wy::game {

class obj_g1_control : public mini_game_control {
    WY_OBJECT(obj_g1_control, mini_game_control)
public:
    static constexpr int intro_done_event = 0, drove_off_event = 1;
    static constexpr int hint_alarm = 1;
    static constexpr int hint_delay = 8 * 30;
    static constexpr int tutorial_return_delay = 2 * 30;
    static constexpr int first_hint_delay = 10;

    int house = 0;
    int level = 0;
    int puzl = noone;
    bool tutorial_help = false;

    void create() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    // Developer keys (with --dev, while the collection is on): F1 shows the win screen, F2
    // takes it away and starts the room again.
    void key_press(int key) override;

    void intro_done();
    void drove_off();

protected:
    void start() override;

private:
    void show_hint();
};

// The room's controller, or null.
obj_g1_control* g1_control();
// Sets the controller's hint timer (-1 cancels it).
void g1_set_hint_timer(int frames);

}  // namespace wy::game
