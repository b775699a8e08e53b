#pragma once
// A whole game for the room benchmarks: headless on the null renderer, on the built asset tree,
// with a save folder of its own that goes with it, run past the start room's routing.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/null_renderer.h"
#include "engine/runtime/driver.h"
#include "game/compose/subsystems.h"
#include "game/core/game.h"

namespace wy::bench {

class BenchGame {
public:
    explicit BenchGame(const std::string& name)
        : save_(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(save_);
        std::filesystem::create_directories(save_);
        game::GameOptions o;
        o.runtime = {.seed = 7, .save_dir = save_.string(), .asset_dir = WY_ASSETS_DIR};
        o.platform = {.renderer = &renderer_};
        o.subsystems = game::all_subsystems();
        game_ = std::make_unique<game::Game>(std::move(o));
        game_->start();
        driver_ = std::make_unique<Driver>(game_->runtime());
        driver_->step(300);
    }
    ~BenchGame() {
        driver_.reset();
        game_.reset();
        std::filesystem::remove_all(save_);
    }

    Runtime& runtime() { return game_->runtime(); }
    Driver& driver() { return *driver_; }

private:
    std::filesystem::path save_;
    NullRenderer renderer_;
    std::unique_ptr<game::Game> game_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace wy::bench
