#pragma once
// The four challenge families and their objects, as the race room's entry point sets them up.
namespace wy::game {

void register_challenge_objects();
// Plugs each family that has no builder yet, so a stand-in plugged before the game stays.
void plug_challenge_families();

}  // namespace wy::game
