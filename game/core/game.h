#pragma once
// A whole game: the runtime with its rooms, the global state and the services. Tests make a
// fresh one per test; the executable makes one for the run.
#include <memory>

#include "engine/runtime/runtime.h"

namespace wy::game {

struct GameOptions {
    RuntimeOptions runtime;
    Platform platform;
};

class Game {
public:
    explicit Game(GameOptions options = {});
    ~Game();

    // Enters the first room.
    void start();
    Runtime& runtime() { return *runtime_; }

private:
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace wy::game
