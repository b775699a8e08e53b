#pragma once
// Small arithmetic helpers that never divide by zero.

namespace wy::game {

// The value wrapped cyclically into 0..highest (-1 gives highest); 0 when the range is empty.
int wrap(int value, int highest);
// Where v lies between a and b: 0 below a, 1 above b, else (v - a) / (b - a); 1 when a == b
// and v has reached it.
double lecf(double a, double b, double v);
// Advances the global counter prevAttention through 0, 1, 2, 3 and round again.
void attention();

}  // namespace wy::game
