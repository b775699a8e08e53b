#pragma once
// Where a parading machine carries its two balloons: offsets in pixels from the machine's
// position, not scaled with the machine. A machine without a row carries the balloon at its
// position.
#include <string_view>
#include <utility>

namespace wy::game {

using BalloonOffset = std::pair<double, double>;

BalloonOffset get_pd_ballon(std::string_view transport);
BalloonOffset get_pd_ballon_2(std::string_view transport);

}  // namespace wy::game
