/*
 * Assembles a game and tracks which one free functions reach. The constructor resets the global
 * state, creates the runtime, lets the subsystems fill one GameSetup and moves its rooms into the
 * runtime. start() then registers sounds and sprites, runs startupSet and creates the run-wide
 * objects before it enters the first room.
 */
#include "game/core/game.h"

#include "engine/audio/audio.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "game/core/sound/music.h"
#include "game/core/sound/sound_assets.h"
#include "game/core/sprites/builtin_sprites.h"
#include "game/core/startup.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/mt_pool.h"

namespace wy::game {
namespace {

Game* g_current = nullptr;

}  // namespace

Game::Game(GameOptions options) : options_(std::move(options)) {
    global = GlobalState{};
    runtime_ = std::make_unique<Runtime>(options_.runtime, options_.platform);
    if (AssetPackService* packs = runtime_->packs()) {
        runtime_->add_poller([packs](Runtime& rt) { packs->poll(rt); });
    }
    GameSetup setup;
    for (const Subsystem& subsystem : options_.subsystems) setup.enter(subsystem);
    for (RoomDef& room : setup.rooms()) runtime_->add_room(std::move(room));
    hooks_ = setup.hooks();
    previous_current_ = g_current;
    // Set last: while the subsystems are entered, current() still gives the older game, or throws
    // when there is none.
    g_current = this;
}

Game::~Game() {
    // With A and then B alive, destroying B makes A current again.
    if (g_current == this) g_current = previous_current_;
}

Game& Game::current() {
    if (!g_current) throw std::logic_error("no game is running");
    return *g_current;
}

void Game::start() {
    // Without an audio service the sound assets are skipped and start-up goes on.
    if (Audio* audio = runtime_->audio()) {
        register_sound_assets(*audio, runtime_->options().asset_dir);
    }
    register_builtin_sprites(runtime_->options().asset_dir);
    startupSet();
    // The run-wide objects: the touch pool (so the back key works in rooms with no touchables)
    // and the music, which follows every room start.
    obj_mtPool::ensure();
    runtime_->instance_create<obj_music_1>(0, 0);
    runtime_->start(rm_start);
}

}  // namespace wy::game
