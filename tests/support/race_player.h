#pragma once
// Plays races by touch, as a child would, through the play bot: it reads answer buttons,
// levers, items and pieces from the instances and taps or drags them in room coordinates.
// Where the hand demonstrates (its target's touch is off) the bot waits for it, then plays what
// is left. It also leaves the pit stop a seasonal race ends at.
#include <string>
#include <utility>
#include <vector>

#include "game/racing/challenges.h"
#include "tests/support/play_bot.h"

namespace wy::game {
class obj_g6_control;
class obj_g6_lever_a;
class obj_g6_btn_choose;
class obj_g6_pick_up_thing;
class obj_g6_piece;
class obj_g6_pit_stop_controller;
}  // namespace wy::game

namespace wy::test {

// The race room's controller, null outside it.
game::obj_g6_control* race_control();
// The camera rests at the race's current stop.
bool race_at_stop();

class RacePlayer {
public:
    explicit RacePlayer(PlayBot& bot) : bot_(bot) {}

    game::obj_g6_lever_a* open_lever();
    std::vector<game::obj_g6_btn_choose*> open_buttons();
    // The current challenge's items still to tap, left to right.
    std::vector<game::obj_g6_pick_up_thing*> open_items();
    // The current puzzle's pieces still loose, in bar order.
    std::vector<game::obj_g6_piece*> loose_pieces();

    // Pulls the lever from its top to below its end and lets go.
    void pull(const game::obj_g6_lever_a& l);
    // Grabs the piece where it is, carries it in ten steps to (x, y) and lets go there.
    void drag_piece(const game::obj_g6_piece& p, double x, double y);

    // One move of the child at the current stop; false when nothing can be touched (the hand
    // is demonstrating, or a placed piece or a tapped item is still on its way). The first
    // drop of a puzzle misses on purpose and along the bar, so a piece also flies home.
    bool child_move(game::Family family);
    // Plays the stop the camera rests at until its challenge is solved, waiting while the hand
    // demonstrates; checks challenge_index grew by one.
    void play_stop();
    // Plays both stops; returns the two challenge names.
    std::pair<std::string, std::string> play_race();

    // The won seasonal race ends at the pit-stop button: taps it once the camera rests.
    void tap_pitstop_button();
    // Leaves the pit stop for the next race: in its tutorial the child taps the arrow the hand
    // shows and the tutorial races on alone; else the child taps play.
    void leave_pit_stop();

    // Plays the race room to its end: both stops, then a regular race drives off by itself
    // and a seasonal one goes on at the pit-stop button.
    void play_race_room();

private:
    PlayBot& bot_;
    bool missed_ = false;
};

}  // namespace wy::test
