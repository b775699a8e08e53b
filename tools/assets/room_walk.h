#pragma once
// The game's own room sprite lists (game/core/room_sprite_lists.h), walked over every state
// that changes them: each house and stage, each language, and the map's New Year picture. The
// game's global state is set for each visit and restored afterwards.
#include <functional>
#include <string>
#include <vector>

#include "game/core/room_sprite_lists.h"

namespace wy::assets {

using game::SpriteEntry;

struct RoomVisit {
    int room = 0;
    int house = 0;
    int stage = 0;
    std::string language = "en";
};

using RoomListVisitor =
    std::function<void(const RoomVisit& visit, const std::vector<SpriteEntry>& list)>;

// Calls `visitor` with every room's list that is not empty, in every such state.
void walk_room_lists(const RoomListVisitor& visitor);

// One room's list for a house and stage, in English.
std::vector<SpriteEntry> room_list(int room, int house, int stage);

// The name of a room ("rm_g1_assemble").
std::string room_label(int room);

}  // namespace wy::assets
