#pragma once
// Races where the four challenge families are the real ones and the race player plays them as
// a child would (tests/support/race_player.h).
#include <memory>

#include "game/core/room_change.h"
#include "game/core/touch/obj_btn.h"
#include "game/racing/challenges/choose.h"
#include "game/racing/challenges/lever.h"
#include "game/racing/challenges/pickup.h"
#include "game/racing/challenges/puzzle.h"
#include "tests/game/racing/race_fixture.h"
#include "tests/support/race_player.h"

namespace wy::game::test {

class ChallengePlay : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        plug_lever_family();
        plug_choose_family();
        plug_pick_family();
        plug_puzzle_family();
    }

    // Stores the four racing tutorials as over, or `tutorial`'s alone still to play.
    void set_tutorials(Family tutorial = Family::none) {
        for (Family f : {Family::choose, Family::lever, Family::pick, Family::puzzle})
            *tutorial_flag(f) = f == tutorial ? 1 : 0;
        save_racing_tutorials();
    }

    // Enters a regular race from the map whose two challenges are drawn from `bag`.
    void enter_regular(std::vector<Value> bag, Family tutorial = Family::none) {
        reach_map();
        set_tutorials(tutorial);
        global.racing_challenges = std::move(bag);
        room_goto_f(rm_g6_racing);
        ASSERT_TRUE(bot->wait_room(rm_g6_racing, 60));
    }

    // The child at the current game's bot (a test may start the game more than once).
    wy::test::RacePlayer& racer() {
        if (!racer_ || racer_bot_ != bot.get()) {
            racer_ = std::make_unique<wy::test::RacePlayer>(*bot);
            racer_bot_ = bot.get();
        }
        return *racer_;
    }
    obj_g6_lever_a* open_lever() { return racer().open_lever(); }
    std::vector<obj_g6_btn_choose*> open_buttons() { return racer().open_buttons(); }
    std::vector<obj_g6_pick_up_thing*> open_items() { return racer().open_items(); }
    std::vector<obj_g6_piece*> loose_pieces() { return racer().loose_pieces(); }
    void pull(const obj_g6_lever_a& l) { racer().pull(l); }
    void drag_piece(const obj_g6_piece& p, double x, double y) { racer().drag_piece(p, x, y); }
    void play_stop() { racer().play_stop(); }

private:
    std::unique_ptr<wy::test::RacePlayer> racer_;
    const wy::test::PlayBot* racer_bot_ = nullptr;
};

}  // namespace wy::game::test
