/*
 * Keeps one challenge builder per family in a table indexed by the enum value, and moves the race
 * on when a challenge is solved.
 */
#include "game/racing/challenge_family.h"

#include <array>

#include "engine/runtime/runtime.h"
#include "game/racing/obj_g6_control.h"
#include "game/racing/obj_g6_machine.h"

namespace wy::game {
namespace {

// A function-local static is built on first use, so builders can be plugged in at any time. Its
// size must cover every Family value, none included.
std::array<ChallengeBuilder, 5>& builders() {
    static std::array<ChallengeBuilder, 5> table;
    return table;
}

}  // namespace

void plug_challenge_family(Family family, ChallengeBuilder builder) {
    builders()[static_cast<std::size_t>(family)] = std::move(builder);
}

const ChallengeBuilder& challenge_builder(Family family) {
    return builders()[static_cast<std::size_t>(family)];
}

void complete_challenge() {
    obj_g6_control* c = rt().first<obj_g6_control>();
    // Once win is set, a repeated call cannot send race_won_event again.
    if (!c || c->win) return;
    if (c->is_first_challenge) {
        rt().event_user(c, obj_g6_control::set_second_challenge_event);
        return;
    }
    c->win = 1;
    if (obj_g6_machine* m = rt().first<obj_g6_machine>())
        rt().event_user(m, obj_g6_machine::race_won_event);
}

}  // namespace wy::game
