#pragma once
// The X server's pointer moved and pressed with xdotool, as a person's mouse would be: the
// events reach the game through the X server and SDL like any others.
#include <memory>
#include <string>

namespace wy::real_window {

class XPointer {
public:
    // Positions are pixels of the X window `window`.
    explicit XPointer(unsigned long window) : window_(window) {}
    // For the X window of SDL's current OpenGL context; null when it is no X11 window.
    static std::unique_ptr<XPointer> of_current_gl_window();

    bool move(int x, int y);
    bool press(int x, int y);
    bool release(int x, int y);

private:
    bool run(int x, int y, const std::string& button_command);
    unsigned long window_;
};

}  // namespace wy::real_window
