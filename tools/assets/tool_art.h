#pragma once
// The hand tools of the mini-games drawn as the tools they are: the fuel pump and its nozzle,
// the wash's foam gun, water gun and brush, the repair's grinder and airbrush.
#include <string>

#include "tools/assets/canvas.h"

namespace wy::assets {

// Draws frame `frame` of the tool named `label` into the box at x0 of `c` (w x h pixels, scale
// k); false when `label` names no tool.
bool paint_tool(Canvas& c, const std::string& label, double x0, double w, double h, double k,
                int frame);

}  // namespace wy::assets
