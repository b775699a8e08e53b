#pragma once
// The parent corner's part of the dialogs subsystem: room 17's fixed elements, its page
// builder and the map's parental button.
namespace wy::game {

class GameSetup;
void register_parent_corner(GameSetup& setup);

}  // namespace wy::game
