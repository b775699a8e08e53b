/*
 * Swells along half a sine wave per 50 units of phase: amplitude 0.18 peaks at 1.10.
 */
#include "game/menus/common/pulse.h"

#include <cmath>
#include <numbers>

namespace wy::game {

double Pulse::next() {
    const double f = 0.92 + amplitude * std::sin(std::numbers::pi * std::fmod(phase, 50.0) / 50.0);
    phase += rate * f;
    return f;
}

}  // namespace wy::game
