// SDL events into the engine's input: fingers, the mouse, focus, keys and window requests.
#include "platform/sdl/event_pump.h"

#include <gtest/gtest.h>

#include "platform/sdl/key_map.h"

namespace wy::sdl {
namespace {

// Positions are in window units, not pixels. The which field tells a real mouse from the one SDL
// makes up for touches.
SDL_Event mouse_button(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouse_motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Touch positions are fractions of the window, so 0.5 is the centre whatever its size.
SDL_Event touch(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The modifier travels inside the event, so Alt+Enter needs no separate Alt event.
SDL_Event key(bool down, SDL_Keycode k, Uint16 mod = 0, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event window_event(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// The pump and input live as long as one test, so held places and buttons carry over from one send
// to the next.
class EventPumpTest : public testing::Test {
protected:
    // A square 800 x 800 window shown at twice its units in pixels: the 1024 x 576
    // application surface fills rows 350..1250 of its 1600 x 1600 pixels.
    ScreenGeometry g{800, 800, 1600, 1600, 1024, 576, View{}};
    void send(const SDL_Event& e) { pump.handle(e, g, input, requests); }
    // Fingers and keys are looked at after begin_frame, while window requests are filled in by
    // handle and can be read at once.
    const Finger& frame(int finger) {
        input.begin_frame();
        return input.finger(finger);
    }
    EventPump pump;
    Input input;
    WindowRequests requests;
};

TEST_F(EventPumpTest, TheMouseIsFingerZeroAndMovesOnlyWhileDown) {
    send(mouse_motion(10, 10));
    // Unit 400 is pixel 800. The surface is scaled by 1600 / 1024 = 1.5625, so x is 800 / 1.5625 =
    // 512 and y is (800 - 350) / 1.5625 = 288.
    send(mouse_button(true, 400, 400));
    const Finger& f = frame(0);
    EXPECT_TRUE(f.pressed);
    EXPECT_NEAR(f.x, 512, 1e-9);  // the window's centre is the room's
    EXPECT_NEAR(f.y, 288, 1e-9);
    // Unit 175 is pixel row 350, where the surface begins.
    send(mouse_motion(0, 175));  // the top-left corner of the shown surface
    EXPECT_NEAR(frame(0).x, 0, 1e-9);
    EXPECT_NEAR(input.finger(0).y, 0, 1e-9);
    send(mouse_button(false, 0, 175));
    EXPECT_TRUE(frame(0).released);
    send(mouse_motion(400, 400));  // no button: no move
    EXPECT_NEAR(frame(0).x, 0, 1e-9);
    send(mouse_button(true, 400, 400, SDL_TOUCH_MOUSEID));  // SDL's copy of a touch
    EXPECT_FALSE(frame(0).down);
}

TEST_F(EventPumpTest, TheRightButtonIsAPressAtARoomPointAndNoFinger) {
    SDL_Event right = mouse_button(true, 400, 400);
    right.button.button = SDL_BUTTON_RIGHT;
    send(right);
    const Finger& f = frame(0);
    // The right button has its own state in Input and must leave place 0 alone.
    EXPECT_FALSE(f.pressed || f.down);
    EXPECT_TRUE(input.right_pressed());
    EXPECT_NEAR(input.right_x(), 512, 1e-9);
    EXPECT_NEAR(input.right_y(), 288, 1e-9);
    right.type = SDL_MOUSEBUTTONUP;
    send(right);
    input.begin_frame();
    EXPECT_FALSE(input.right_pressed());
}

TEST_F(EventPumpTest, TouchFingersFillFivePlaces) {
    send(mouse_button(true, 400, 400));  // the mouse holds place 0
    // Six touches meet four free places: ids 10 to 13 take places 1 to 4, and 14 and 15 get none.
    for (int id = 10; id < 16; ++id) send(touch(SDL_FINGERDOWN, id, 0.5f, 0.5f));
    frame(0);
    for (int i = 0; i < finger_count; ++i) EXPECT_TRUE(input.finger(i).down) << i;
    // 0.21875 of 1600 pixels is row 350, the top of the surface.
    send(touch(SDL_FINGERMOTION, 11, 0.0f, 0.21875f));  // finger 11 sits in place 2
    send(touch(SDL_FINGERUP, 12, 0.5f, 0.5f));
    frame(0);
    EXPECT_NEAR(input.finger(2).x, 0, 1e-9);
    EXPECT_NEAR(input.finger(2).y, 0, 1e-9);
    EXPECT_TRUE(input.finger(3).released);
    send(touch(SDL_FINGERDOWN, 20, 0.5f, 0.5f));  // takes the freed place
    EXPECT_TRUE(frame(3).pressed);
    send(touch(SDL_FINGERDOWN, 30, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));  // SDL's copy of the mouse
    EXPECT_FALSE(frame(0).pressed);
}

TEST_F(EventPumpTest, LosingFocusReleasesEveryFinger) {
    send(mouse_button(true, 400, 400));
    send(touch(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    frame(0);
    // No button or finger release is sent here, so the pump has to make both itself.
    send(window_event(SDL_WINDOWEVENT_FOCUS_LOST));
    frame(0);
    EXPECT_TRUE(input.finger(0).released);
    EXPECT_TRUE(input.finger(1).released);
    // With place 0 free the touch lands there; while the mouse held it, touch 7 went to place 1.
    send(touch(SDL_FINGERDOWN, 8, 0.5f, 0.5f));  // every place is free again
    EXPECT_TRUE(frame(0).pressed);
}

TEST_F(EventPumpTest, KeysAndWindowRequests) {
    // Escape gives the same engine code as Backspace.
    send(key(true, SDLK_ESCAPE));
    frame(0);
    EXPECT_TRUE(input.key_pressed(vk_backspace));
    send(key(false, SDLK_ESCAPE));
    send(key(true, SDLK_F7));
    send(key(true, SDLK_F7, 0, true));  // held keys repeat: not new presses
    frame(0);
    // Function keys run on from F1 at 112, so F7 is 112 + 6 = 118.
    EXPECT_TRUE(input.key_pressed(118));
    send(key(true, SDLK_F11));
    // Alt+Enter is a fullscreen request like F11, and must not also reach the game as Enter.
    send(key(true, SDLK_RETURN, KMOD_LALT));
    frame(0);
    EXPECT_TRUE(requests.toggle_fullscreen);
    EXPECT_FALSE(input.key_down(vk_enter));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit);
    send(window_event(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_TRUE(requests.quit);
    EXPECT_TRUE(requests.resized);
}

TEST(KeyMap, EngineCodes) {
    struct Case {
        SDL_Keycode key;
        int code;
    };
    // Letters use the ASCII code of their capital: 65 for a, where SDL's own value is 97. Right
    // Shift and left Control give the plain Shift and Control codes, keypad 5 is 96 + 5 = 101, and
    // a key without an engine code gives -1.
    for (const Case& c :
         {Case{SDLK_BACKSPACE, vk_backspace}, Case{SDLK_AC_BACK, vk_backspace},
          Case{SDLK_RETURN, vk_enter}, Case{SDLK_RSHIFT, vk_shift}, Case{SDLK_LCTRL, vk_control},
          Case{SDLK_a, 65}, Case{SDLK_z, 90}, Case{SDLK_0, 48}, Case{SDLK_9, 57},
          Case{SDLK_F1, 112}, Case{SDLK_F12, 123}, Case{SDLK_LEFT, 37}, Case{SDLK_DOWN, 40},
          Case{SDLK_HOME, 36}, Case{SDLK_END, 35}, Case{SDLK_KP_5, 101}, Case{SDLK_CAPSLOCK, -1}})
        EXPECT_EQ(key_code(c.key), c.code) << SDL_GetKeyName(c.key);
}

}  // namespace
}  // namespace wy::sdl
