// The workyard executable: parses the command line, wires a platform into the engine and runs
// the game.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/files/fs.h"
#include "engine/runtime/driver.h"
#include "game/core/game.h"

int main(int argc, char** argv) {
    using namespace wy;
    auto parsed = app::parse_options(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "workyard: %s\n%s", parsed.error.c_str(), app::usage().c_str());
        return 2;
    }
    const app::Options& o = *parsed.options;
    if (o.help) {
        std::fputs(app::usage().c_str(), stdout);
        return 0;
    }

    game::GameOptions go;
    go.runtime.save_dir = o.save_dir.empty() ? files::default_save_dir() : o.save_dir;
    go.runtime.asset_dir = o.asset_dir;
    go.runtime.dev = o.dev;
    go.runtime.seed = o.seed ? o.seed
                             : static_cast<std::uint64_t>(
                                   std::chrono::steady_clock::now().time_since_epoch().count());
    if (!files::make_directory(go.runtime.save_dir)) {
        std::fprintf(stderr, "workyard: can't make the save folder %s\n",
                     go.runtime.save_dir.c_str());
        return 1;
    }
    if (!o.headless) {
        std::fprintf(stderr,
                     "workyard: the window is not available in this build; use --headless\n");
        return 1;
    }

    game::Game g(std::move(go));
    g.runtime().log().set_echo(true);
    g.start();
    Driver d(g.runtime());
    for (long long f = 0; (o.frames < 0 || f < o.frames) && !g.runtime().ended(); ++f) d.step();
    return 0;
}
