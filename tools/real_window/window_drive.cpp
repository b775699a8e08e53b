#include "tools/real_window/window_drive.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/render/view_transform.h"
#include "tools/real_window/root_shot.h"

namespace wy::real_window {
namespace {

// How long the X server and SDL may take to hand a pointer event back.
constexpr auto echo_timeout = std::chrono::seconds(3);

bool echoes(const SDL_Event& e, InputEvent::Kind kind) {
    switch (kind) {
        case InputEvent::Kind::finger_down:
            return e.type == SDL_MOUSEBUTTONDOWN;
        case InputEvent::Kind::finger_up:
            return e.type == SDL_MOUSEBUTTONUP;
        default:
            return e.type == SDL_MOUSEMOTION;
    }
}

}  // namespace

WindowDrive::WindowDrive(sdl::Window& window, gl::GlRenderer& renderer, XPointer& pointer,
                         std::string shots_dir)
    : window_(window), renderer_(renderer), pointer_(pointer), shots_dir_(std::move(shots_dir)) {}

void WindowDrive::attach(Runtime& rt) {
    rt.add_poller([this](Runtime& r) { before_frame(r); });
}

sdl::ScreenGeometry WindowDrive::geometry(Runtime& rt) const {
    SurfaceId app = renderer_.application_surface();
    return {window_.width(),
            window_.height(),
            window_.pixel_width(),
            window_.pixel_height(),
            renderer_.surface_get_width(app),
            renderer_.surface_get_height(app),
            rt.view()};
}

void WindowDrive::show_frame(Runtime& rt) {
    window_.present(renderer_);
    // The step that changes the room draws the old one: the new room shows from the next.
    const int room = rt.room();
    shown_frames_ = room == shown_room_ ? shown_frames_ + 1 : 0;
    shown_room_ = room;
    if (shown_frames_ != shot_after_frames || shots_dir_.empty()) return;
    char name[96];
    std::snprintf(name, sizeof name, "/%02zu_%s.png", shots_.size() + 1,
                  rt.room_get_name(room).c_str());
    std::string error;
    if (save_root_png(shots_dir_ + name, error)) {
        shots_.push_back(shots_dir_ + name);
    } else {
        rt.log().write("real window: screenshot: " + error);
    }
}

std::vector<WindowDrive::Gesture> WindowDrive::queued_gestures(Runtime& rt) const {
    // The bot's events are the ones queued since the last frame: replayed on a copy, frame by
    // frame as the game would apply them, they give finger 0's presses, moves and releases.
    const sdl::ScreenGeometry g = geometry(rt);
    const Box shown = letterbox(g.surface_w, g.surface_h, g.display_w, g.display_h);
    auto window_point = [&](const Finger& f) {
        const Point s = surface_from_room(rt.view(), {f.x, f.y});
        const double dx = shown.x + s.x * shown.w / g.surface_w;
        const double dy = shown.y + s.y * shown.h / g.surface_h;
        return std::pair{static_cast<int>(std::lround(dx * g.window_w / g.display_w)),
                         static_cast<int>(std::lround(dy * g.window_h / g.display_h))};
    };
    std::vector<Gesture> out;
    Input probe = rt.input();
    Finger last = probe.finger(0);
    while (!probe.idle()) {
        probe.begin_frame();
        const Finger& f = probe.finger(0);
        const auto [x, y] = window_point(f);
        if (f.pressed) {
            out.push_back({InputEvent::Kind::finger_down, x, y});
        } else if (f.released) {
            out.push_back({InputEvent::Kind::finger_up, x, y});
        } else if (f.down && (f.x != last.x || f.y != last.y)) {
            out.push_back({InputEvent::Kind::finger_move, x, y});
        }
        last = f;
    }
    return out;
}

void WindowDrive::handle(const SDL_Event& e, Runtime& rt) {
    sdl::WindowRequests requests;
    pump_.handle(e, geometry(rt), rt.input(), requests);
    if (requests.quit) rt.game_end();
    if (requests.resized) renderer_.set_display_size(window_.pixel_width(), window_.pixel_height());
}

void WindowDrive::play(const Gesture& g, Runtime& rt) {
    bool sent = false;
    if (g.kind == InputEvent::Kind::finger_down) {
        sent = pointer_.press(g.x, g.y);
    } else if (g.kind == InputEvent::Kind::finger_up) {
        sent = pointer_.release(g.x, g.y);
    } else if (g.x != pointer_x_ || g.y != pointer_y_) {
        sent = pointer_.move(g.x, g.y);
    } else {
        return;  // the pointer is there already: X reports no motion
    }
    if (!sent) {
        rt.log().write("real window: xdotool failed");
        return;
    }
    pointer_x_ = g.x;
    pointer_y_ = g.y;
    // Everything SDL reads until the echo of this gesture goes to the game.
    const auto until = std::chrono::steady_clock::now() + echo_timeout;
    SDL_Event e;
    while (std::chrono::steady_clock::now() < until) {
        if (!SDL_WaitEventTimeout(&e, 20)) continue;
        handle(e, rt);
        if (echoes(e, g.kind)) return;
    }
    rt.log().write("real window: no event came back for the pointer at " + std::to_string(g.x) +
                   "," + std::to_string(g.y));
}

void WindowDrive::before_frame(Runtime& rt) {
    show_frame(rt);
    pacer_.wait();
    const std::vector<Gesture> gestures = queued_gestures(rt);
    // The game's input as its last frame left it, without what the bot queued.
    Input settled = handed_;
    settled.begin_frame();
    rt.input() = settled;
    for (const Gesture& g : gestures) play(g, rt);
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, rt);
    handed_ = rt.input();
}

}  // namespace wy::real_window
