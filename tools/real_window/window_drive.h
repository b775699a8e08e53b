#pragma once
// Runs a game's frames in a real window for a bot: before each frame it shows the last one,
// keeps real time, and shoots the screen once each room has been up for a moment. The finger
// the bot queued for the frame is taken out of the game's input and played on the X pointer
// instead; the game gets what SDL reads back from the X server, as from a person's mouse.
#include <string>
#include <vector>

#include "engine/runtime/input.h"
#include "engine/runtime/runtime.h"
#include "platform/gl/gl_renderer.h"
#include "platform/sdl/event_pump.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/window.h"
#include "tools/real_window/x_pointer.h"

namespace wy::real_window {

class WindowDrive {
public:
    // Frames a room is shown before its picture is taken (its fade-in is over by then).
    static constexpr int shot_after_frames = 20;

    // Screenshots go to `shots_dir`, numbered in the order of the rooms.
    WindowDrive(sdl::Window& window, gl::GlRenderer& renderer, XPointer& pointer,
                std::string shots_dir);
    // Hooks the drive in front of each of the runtime's frames.
    void attach(Runtime& rt);

    const std::vector<std::string>& shots() const { return shots_; }

private:
    struct Gesture {
        InputEvent::Kind kind;
        int x, y;  // window pixels
    };
    void before_frame(Runtime& rt);
    void show_frame(Runtime& rt);
    std::vector<Gesture> queued_gestures(Runtime& rt) const;
    void play(const Gesture& g, Runtime& rt);
    sdl::ScreenGeometry geometry(Runtime& rt) const;
    void handle(const SDL_Event& e, Runtime& rt);

    sdl::Window& window_;
    gl::GlRenderer& renderer_;
    XPointer& pointer_;
    std::string shots_dir_;
    sdl::EventPump pump_;
    sdl::FramePacer pacer_{Runtime::fps};
    Input handed_;  // the input as given to the game's last frame, before that frame began
    int pointer_x_ = -1, pointer_y_ = -1;
    int shown_room_ = -1, shown_frames_ = 0;
    std::vector<std::string> shots_;
};

}  // namespace wy::real_window
