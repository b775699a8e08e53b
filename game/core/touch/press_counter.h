#pragma once
// A touchable that counts the presses it takes (the collection button's look-alike); the win
// screen reads the count.
namespace wy::game {

class PressCounter {
public:
    virtual ~PressCounter() = default;
    int counter = 0;
};

}  // namespace wy::game
