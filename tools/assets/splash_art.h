#pragma once
// The start room's splash: the game's name over a house that builds itself, frame by frame,
// on a white ground that runs out into the white screen around it.
#include <string>

#include "tools/assets/canvas.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

// Whether `kind` is the splash's look.
bool is_splash_look(const std::string& kind);

// The strip of `frames` splash frames at scale k.
Canvas paint_splash_look(const Look& look, int frames, double k);

}  // namespace wy::assets
