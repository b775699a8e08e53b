#pragma once
// Plays the workshop's mini-games by touch, as a child would, through the play bot: the bot
// reads the parts, the nozzle, the pump, the scene's layers, the repair tools and spots and
// the wash tools from the instances and drags or taps them; races and the pit stop go to the
// race player. Each play_* call returns once its room has handed on (a room change was
// requested or happened) or fails the test.
#include <string>
#include <vector>

#include "tests/support/play_bot.h"
#include "tests/support/race_player.h"

namespace wy::test {

class StagePlayer {
public:
    explicit StagePlayer(PlayBot& bot) : bot_(bot), racer_(bot) {}

    // Drags every part still on the shelf onto its silhouette.
    void place_all_parts();
    void play_assemble();
    void play_fueling();
    void play_building();
    void play_repair();
    void play_wash();

    // Plays the room the game is in if it is a mini-game, a race or the pit stop (which it
    // leaves for the next race); false for any other room.
    bool play_current_room();
    // The rooms play_current_room() played, in order.
    const std::vector<int>& played() const { return played_; }
    // Plays from the current mini-game until the game leaves the workshop's rooms (the next
    // stage's assemble room counts as leaving once the stage changed), at most `rooms` rooms.
    void play_stage(int rooms = 8);

private:
    PlayBot& bot_;
    RacePlayer racer_;
    std::vector<int> played_;
};

}  // namespace wy::test
