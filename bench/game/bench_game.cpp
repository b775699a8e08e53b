/*
 * Starts a whole game on an empty save folder, drives it to the language screen and then moves it
 * on by rooms or frames. Failures are kept as text instead of thrown; after a renderer failure
 * neither game nor bot exists, so callers must check ready() first.
 */
#include "bench/game/bench_game.h"

#include "game/compose/subsystems.h"
#include "game/core/room_change.h"
#include "game/core/state/room_table.h"

namespace wy::bench {

BenchGame::BenchGame(const std::string& name, Drawing drawing)
    : save_(std::filesystem::temp_directory_path() / name) {
    if (drawing == Drawing::gl) {
        context_ = gl::HeadlessGl::create(error_);
        if (context_) gl_ = gl::GlRenderer::create(error_);
        if (!gl_) {
            if (error_.empty()) error_ = "no renderer";
            return;
        }
    }
    // Cleared first, since an interrupted run leaves its folder behind.
    std::filesystem::remove_all(save_);
    std::filesystem::create_directories(save_);
    game::GameOptions o;
    o.runtime = {.seed = 7, .save_dir = save_.string(), .asset_dir = WY_ASSETS_DIR};
    o.platform = {.renderer = gl_ ? static_cast<Renderer*>(gl_.get()) : &null_,
                  .device = &device_,
                  .network = &network_};
    o.platform.packs = &packs_;
    o.subsystems = game::all_subsystems();
    game_ = std::make_unique<game::Game>(std::move(o));
    game_->start();
    bot_ = std::make_unique<wy::test::PlayBot>(game_->runtime());
    if (!bot_->wait_room(game::rm_langsel, 300)) error_ = "the language screen was not reached";
}

BenchGame::~BenchGame() {
    // Torn down in reverse order of creation: the bot uses the game's runtime, the game the
    // renderer, and the renderer the context.
    bot_.reset();
    game_.reset();
    gl_.reset();
    context_.reset();
    std::filesystem::remove_all(save_);
}

bool BenchGame::enter(int room, int limit) {
    game::room_goto_f(room);
    return bot_->wait_room(room, limit);
}

void BenchGame::frame() {
    bot_->step();
    finish();
}

void BenchGame::finish() {
    if (gl_) gl_->finish();
}

}  // namespace wy::bench
