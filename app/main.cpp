// The workyard executable: parses the command line, wires a platform into the engine and runs
// the game, in a window or headless.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/audio/simulated_audio.h"
#include "engine/files/fs.h"
#include "engine/net/network.h"
#include "engine/runtime/driver.h"
#include "engine/services/service_events.h"
#include "game/compose/subsystems.h"
#include "game/core/game.h"
#include "game/core/state/global_state.h"
#include "platform/audio/platform_audio.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"
#include "platform/gl/screenshot.h"
#include "platform/net/curl_network.h"
#include "platform/packs/curl_pack_service.h"
#include "platform/packs/pack_source.h"
#include "platform/sdl/event_pump.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/window.h"
#include "platform/services/online_services.h"

namespace {

using namespace wy;

// A PNG of the application surface every N frames, when asked for.
class Screenshots {
public:
    // The renderer may be null, as in a headless run without a GL context. A requested folder then
    // costs one log line here and after_frame() writes nothing. Renderer and log are borrowed, so
    // both must outlive this object.
    Screenshots(const app::Options& o, const Renderer* renderer, Log& log)
        : folder_(o.screenshot_dir), every_(o.screenshot_every), renderer_(renderer), log_(log) {
        if (!folder_.empty() && !renderer_)
            log_.write("screenshots need the OpenGL ES renderer; none are written");
    }

    void after_frame(long long frame) {
        // The folder test has to come before the modulo: every_ is 0 when no folder is given, and
        // parse_options accepts the two options only together. With every_ at 30 the callers, who
        // count from 1, get frames 30, 60 and 90.
        if (folder_.empty() || !renderer_ || frame % every_ != 0) return;
        std::string path = gl::screenshot_path(folder_, frame);
        // A picture that can't be written is logged and the run goes on.
        if (!gl::save_surface_png(*renderer_, renderer_->application_surface(), path))
            log_.write("screenshot: can't write " + path);
    }

private:
    std::string folder_;
    long long every_;
    const Renderer* renderer_;
    Log& log_;
};

// The folder that holds `name` (the asset tree, the packs): beside the executable when
// installed, one level up in a build tree; empty when neither has it.
std::string folder_beside_game(const std::string& name) {
    // Returns the folder that contains `name`, not the path of `name` itself, so callers append
    // it. For /opt/wy/bin/workyard it tries /opt/wy/bin, then /opt/wy, and the nearer one wins.
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    for (const auto& dir : {exe.parent_path(), exe.parent_path().parent_path()}) {
        // The error_code overload makes an unreadable or absent path count as false instead of
        // throwing.
        if (std::filesystem::is_directory(dir / name, ec)) return dir.string();
    }
    return "";
}

// What the game talks to besides the screen: HTTP, the asset packs, the sound and the online
// services the command line points at.
struct Services {
    // Reads the save and asset folders out of `go`, so main() must have settled both, and `go`
    // must not have been moved into the Game yet.
    Services(const app::Options& o, const game::GameOptions& go, std::unique_ptr<Audio> sound)
        : offline(o.offline),
          packs({.source = o.offline ? "" : packs::default_pack_source(folder_beside_game("packs")),
                 .save_dir = go.runtime.save_dir}),
          audio(std::move(sound)),
          online({.remote_config_url = o.remote_config_url,
                  .analytics_url = o.analytics_url,
                  // Without an address, the placeholder creatives of the asset tree.
                  .ads_url = o.ads_url.empty() ? go.runtime.asset_dir + "/sd/ads" : o.ads_url,
                  .promo_host = o.promo_host,
                  .installed_apps = {o.installed_apps.begin(), o.installed_apps.end()},
                  .save_dir = go.runtime.save_dir}) {}
    // Hands out raw pointers to this object's own members. Services must therefore stay in place
    // and outlive the Game; both run functions declare it first, so it is destroyed after the
    // Game.
    void wire(game::GameOptions& go) {
        // Both networks exist in every run and only the pointer differs. The cast gives the two
        // branches a common type, which the conditional operator needs.
        go.platform.network = offline ? static_cast<Network*>(&no_network) : &network;
        go.platform.packs = &packs;
        go.platform.audio = audio.get();
        go.platform.services = online.set();
    }
    bool offline;  // no pack source and every request fails
    net::CurlNetwork network;
    NullNetwork no_network;
    packs::CurlPackService packs;
    std::unique_ptr<Audio> audio;
    services::OnlineServices online;
};

// Can only be called once the Game exists, because the log belongs to its runtime.
void log_renderer_errors(gl::GlRenderer& renderer, Log& log) {
    renderer.set_log([&log](const std::string& line) { log.write(line); });
}

// With --dev, racing is on for a person trying it: the test entry buttons and the seasonal
// house on the map, and the race on the racing stages.
void turn_on_dev_racing(const app::Options& o) {
    // Both runs call this after start() and before the first step, so these values replace
    // whatever start() left in the globals.
    if (!o.dev) return;
    game::global.racing_on = 1;
    game::global.racing_regular_on = 1;
}

// `go` is taken by value because the platform pointers are filled in here before it is moved into
// the Game. The order of the locals is also their lifetime: the Game goes first, then services,
// device and renderer, and the GL context last.
int run_headless(const app::Options& o, game::GameOptions go) {
    std::string error;
    std::unique_ptr<gl::HeadlessGl> context = gl::HeadlessGl::create(error);
    std::unique_ptr<gl::GlRenderer> renderer;
    if (context) renderer = gl::GlRenderer::create(error);
    // A missing context or renderer does not end the run: go.platform.renderer keeps its default
    // and `error` supplies the reason logged below.
    if (renderer) {
        renderer->set_display_size(o.display_w, o.display_h);
        go.platform.renderer = renderer.get();
    }
    NullDevice device;
    device.width = o.display_w;
    device.height = o.display_h;
    // Without the option, NullDevice keeps its own default language.
    if (!o.device_language.empty()) device.lang = o.device_language;
    go.platform.device = &device;
    // Headless runs step faster than real time, so their sound keeps time in frames.
    Services services(o, go, std::make_unique<SimulatedAudio>());
    services.wire(go);

    // Everything in `go` has to be wired by now; it is moved from here and must not be read again.
    game::Game g(std::move(go));
    Log& log = g.runtime().log();
    services.online.set_log([&log](const std::string& line) { log.write(line); });
    log.set_echo(true);
    if (renderer) {
        log.write("renderer: " + context->context().description());
        log_renderer_errors(*renderer, log);
    } else {
        log.write("renderer: no OpenGL ES context (" + error + "); drawing with the null renderer");
    }
    Screenshots shots(o, renderer.get(), log);
    g.start();
    turn_on_dev_racing(o);
    Driver d(g.runtime());
    // A negative frame count means no limit, 0 runs no step at all, and 3 runs f = 1, 2 and 3. The
    // game ending stops the loop before the next step.
    for (long long f = 1; (o.frames < 0 || f <= o.frames) && !g.runtime().ended(); ++f) {
        d.step();
        shots.after_frame(f);
    }
    return 0;
}

int run_window(const app::Options& o, game::GameOptions go) {
    std::string error;
    auto window = sdl::Window::open("Workyard", o.display_w, o.display_h, error);
    std::unique_ptr<gl::GlRenderer> renderer;
    if (window) renderer = gl::GlRenderer::create(error);
    // `error` comes from whichever step failed, the window or the renderer. Unlike the headless
    // run there is no fallback, and the return comes before any service or Game is built.
    if (!renderer) {
        std::fprintf(stderr, "workyard: can't open the window: %s (--headless runs without one)\n",
                     error.c_str());
        return 1;
    }
    // Taken from the window in pixels rather than from the options, since a high-density screen
    // can give a window more pixels than its nominal size.
    renderer->set_display_size(window->pixel_width(), window->pixel_height());
    Services services(o, go, open_platform_audio());
    // The callback holds services by reference, so the device is declared after it and destroyed
    // before it.
    sdl::SdlDevice device(window.get(), [&services](const std::string& url) {
        return services.online.urls().open(url);
    });
    go.platform.renderer = renderer.get();
    go.platform.device = &device;
    services.wire(go);

    game::Game g(std::move(go));
    Runtime& rt = g.runtime();
    services.online.set_log([&rt](const std::string& line) { rt.log().write(line); });
    rt.log().set_echo(true);
    rt.log().write("renderer: " + window->context().description());
    log_renderer_errors(*renderer, rt.log());
    Screenshots shots(o, renderer.get(), rt.log());
    g.start();
    turn_on_dev_racing(o);
    sdl::EventPump pump;
    sdl::FramePacer pacer(Runtime::fps);
    for (long long f = 1; (o.frames < 0 || f <= o.frames) && !rt.ended(); ++f) {
        // Measured anew each frame because a resize or a fullscreen switch changes the sizes. The
        // geometry describes the window before this frame's events, so a resize handled below
        // shows up in it one frame later.
        SurfaceId app = renderer->application_surface();
        sdl::ScreenGeometry geometry{window->width(),
                                     window->height(),
                                     window->pixel_width(),
                                     window->pixel_height(),
                                     renderer->surface_get_width(app),
                                     renderer->surface_get_height(app),
                                     rt.view()};
        // Events go into the runtime's input before rt.step(), so the step sees this frame's
        // input. A quit leaves the loop at once, without another step or present.
        sdl::WindowRequests requests = pump.pump(geometry, rt.input());
        if (requests.quit) break;
        if (requests.toggle_fullscreen) window->toggle_fullscreen();
        if (requests.resized)
            renderer->set_display_size(window->pixel_width(), window->pixel_height());
        if (requests.resumed) rt.post_async(resume_event());
        rt.step();
        shots.after_frame(f);
        window->present(*renderer);
        pacer.wait();
    }
    return 0;
}

}  // namespace

// Exit status 2 means a bad command line, 1 a failed start, and 0 a finished run or the help text.
int main(int argc, char** argv) {
    auto parsed = app::parse_options(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "workyard: %s\n%s", parsed.error.c_str(), app::usage().c_str());
        return 2;
    }
    const app::Options& o = *parsed.options;
    // Help is honoured only when the whole line parses: "--help --frames x" still reports the bad
    // frame count.
    if (o.help) {
        std::fputs(app::usage().c_str(), stdout);
        return 0;
    }

    game::GameOptions go;
    go.subsystems = game::all_subsystems();
    go.runtime.save_dir = o.save_dir.empty() ? files::default_save_dir() : o.save_dir;
    go.runtime.asset_dir = o.asset_dir;
    // If the search finds /opt/wy, the result is /opt/wy/assets. If it finds nothing, the relative
    // "assets" depends on the working directory.
    if (go.runtime.asset_dir.empty()) {
        std::string dir = folder_beside_game("assets");
        go.runtime.asset_dir = dir.empty() ? "assets" : dir + "/assets";
    }
    go.runtime.dev = o.dev;
    go.ip_location_url = o.ip_location_url;
    go.runtime.project_dir = o.project_dir;
    // 0 can stand for "no seed given" because parse_options refuses it. The clock's tick count
    // then varies the seed between runs; a run to be repeated needs --seed.
    go.runtime.seed = o.seed ? o.seed
                             : static_cast<std::uint64_t>(
                                   std::chrono::steady_clock::now().time_since_epoch().count());
    // Both output folders are made before either run starts, so a failure is reported before a
    // window opens.
    if (!files::make_directory(go.runtime.save_dir)) {
        std::fprintf(stderr, "workyard: can't make the save folder %s\n",
                     go.runtime.save_dir.c_str());
        return 1;
    }
    if (!o.screenshot_dir.empty() && !files::make_directory(o.screenshot_dir)) {
        std::fprintf(stderr, "workyard: can't make the screenshot folder %s\n",
                     o.screenshot_dir.c_str());
        return 1;
    }
    int status = o.headless ? run_headless(o, std::move(go)) : run_window(o, std::move(go));
    // Has to follow the run functions: their windows, devices and audio are locals, already
    // destroyed when they return.
    SDL_Quit();  // what SDL keeps for the whole process, its desktop bus connection included
    return status;
}
