#pragma once
// A whole game: the runtime with its rooms, the global state and the services. Tests make a
// fresh one per test; the executable makes one for the run. The subsystems of its options (the
// core first) register their object classes and fill the rooms, in the order given.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/packs/asset_pack_service.h"
#include "engine/runtime/runtime.h"
#include "game/core/setup/game_setup.h"

namespace wy::game {

struct GameOptions {
    RuntimeOptions runtime;
    Platform platform;
    std::string ip_location_url;  // empty: the region lookup fails at once, as offline
    // Entered in this order; none leaves the 21 rooms empty. The whole game's list, the core's
    // entry point among them, is all_subsystems() in game/compose.
    std::vector<Subsystem> subsystems;
};

class Game {
public:
    explicit Game(GameOptions options = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The game that free functions act on: the newest one alive.
    static Game& current();

    // Runs start-up (startupSet), then enters the first room.
    void start();
    Runtime& runtime() { return *runtime_; }
    const GameOptions& options() const { return options_; }
    // The pack service from the platform; null: every pack counts as missing.
    AssetPackService* packs() { return runtime_->packs(); }
    // The subsystems' functions that the core calls, as their entry points set them.
    const CoreHooks& hooks() const { return hooks_; }

private:
    GameOptions options_;
    CoreHooks hooks_;
    std::unique_ptr<Runtime> runtime_;
    Game* previous_current_ = nullptr;
};

}  // namespace wy::game
