#pragma once
// What the win screen asks of the ads object for its interstitial: whether one may show and is
// loaded, a later load, and a show that performs user event cb_ev on cb_obj when it closes.
#include "engine/runtime/instance.h"

namespace wy::game {

class InterstitialHost {
public:
    virtual ~InterstitialHost() = default;
    // False for 30 s after an interstitial closed.
    virtual bool interstitial_allowed() const = 0;
    virtual bool interstitial_loaded() const = 0;
    // Loads an interstitial after the frames.
    virtual void load_interstitial_in(int frames) = 0;
    // Shows the loaded interstitial and calls back on its close.
    virtual void show_interstitial_for(int cb_obj, int cb_ev) = 0;
};

}  // namespace wy::game
