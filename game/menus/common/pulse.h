#pragma once
// The swell of the pulsing play signs and buttons: a factor from 0.92 up to 0.92 + amplitude
// and back, whose phase grows by rate times the factor each frame.
namespace wy::game {

struct Pulse {
    double amplitude;
    double rate;
    double phase = 0;

    // The factor of this frame; moves the phase on.
    double next();
};

// The next-house button.
inline Pulse next_house_pulse() { return {0.08, 1.62}; }
// The play signs of the stage buttons and the cards.
inline Pulse play_sign_pulse() { return {0.18, 0.76}; }

}  // namespace wy::game
