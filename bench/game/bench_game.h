#pragma once
// A whole game for the room benchmarks, on the built asset tree with a save folder of its own
// that goes with it: drawn headless by the real renderer (a 1024 x 576 frame), or not drawn at
// all. It is run to the language screen; the benchmark then takes it where it measures.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/device/device.h"
#include "engine/net/fake_network.h"
#include "engine/packs/fake_pack_service.h"
#include "engine/render/null_renderer.h"
#include "game/core/game.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"
#include "tests/support/play_bot.h"

namespace wy::bench {

enum class Drawing { gl, none };

class BenchGame {
public:
    explicit BenchGame(const std::string& name, Drawing drawing = Drawing::gl);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // False with error() set when the renderer or the language screen was not reached.
    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    Runtime& runtime() { return game_->runtime(); }
    wy::test::PlayBot& bot() { return *bot_; }

    // Goes to `room` through the fade, as the game does, and waits for it; false when it is not
    // reached within `limit` frames.
    bool enter(int room, int limit = 120);
    // One game frame; on the real renderer it is waited for until the GPU has drawn it.
    void frame();
    // The GPU's pending work done (nothing without drawing).
    void finish();

private:
    std::filesystem::path save_;
    std::unique_ptr<gl::HeadlessGl> context_;
    std::unique_ptr<gl::GlRenderer> gl_;
    NullRenderer null_;
    NullDevice device_;
    FakeNetwork network_;
    FakePackService packs_;
    std::unique_ptr<game::Game> game_;
    std::unique_ptr<wy::test::PlayBot> bot_;
    std::string error_;
};

}  // namespace wy::bench
