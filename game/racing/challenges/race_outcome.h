#pragma once
// The race is won outright: the challenges that only come second end the race themselves.
namespace wy::game {

void win_race();

}  // namespace wy::game
