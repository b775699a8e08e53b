#include "game/core/game.h"

#include "game/core/global_state.h"
#include "game/core/room_table.h"

namespace wy::game {

GlobalState global;

namespace {

constexpr int race_room_width = 5760;

void add_rooms(Runtime& rt) {
    for (int n = 0; n < room_count; ++n) {
        RoomDef def;
        def.number = n;
        def.name = room_name(n);
        if (n == rm_g6_racing) def.width = race_room_width;
        rt.add_room(std::move(def));
    }
}

}  // namespace

Game::Game(GameOptions options) {
    global = GlobalState{};
    runtime_ = std::make_unique<Runtime>(std::move(options.runtime), options.platform);
    add_rooms(*runtime_);
}

Game::~Game() = default;

void Game::start() { runtime_->start(rm_start); }

}  // namespace wy::game
