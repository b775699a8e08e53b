#pragma once
// Where the four challenge families plug into the race. A family's builder makes the objects of
// one challenge at its stop; when the child has solved it, the family advances
// global.challenge_index and calls complete_challenge(). A family with no builder builds
// nothing and its stop waits.
#include <functional>
#include <string>

#include "game/racing/challenges.h"

namespace wy::game {

class obj_g6_control;

// `first` is true for the race's first challenge.
using ChallengeBuilder =
    std::function<void(obj_g6_control& control, const std::string& challenge, bool first)>;

// Plugs the family's builder in for the rest of the process; an empty one unplugs it.
void plug_challenge_family(Family family, ChallengeBuilder builder);
const ChallengeBuilder& challenge_builder(Family family);

// The step every solved challenge takes: on to the second challenge, or the win.
void complete_challenge();

}  // namespace wy::game
