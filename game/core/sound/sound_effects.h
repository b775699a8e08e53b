#pragma once
// Sound effects: sound assets played by number while the sound switch is on.
namespace wy::game {

constexpr int effect_priority = 10;
constexpr int click_priority = 2;

// Plays the asset; the playing sound, or -1 while the sound switch is off.
int snd(int sound, bool loop = false, int priority = effect_priority);
// The button click "fx_button".
void playClick();
// An action sound of an older layout; it plays nothing.
inline void playAction() {}

}  // namespace wy::game
