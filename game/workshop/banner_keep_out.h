#pragma once
// The assemble parts and the fuel nozzle keep out of the ad banner at the view's top left.
#include "engine/runtime/instance.h"

namespace wy::game {

// Moves the instance down until the top of its picture lies at the banner's lower edge, when
// its picture overlaps the area kept free for the banner. True when it moved.
bool keep_below_banner(Instance& i);

}  // namespace wy::game
