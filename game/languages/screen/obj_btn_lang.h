#pragma once
// A language's flag button: the flag, with a pulsing highlight behind it, the tick of the
// current language, the download arrow of an absent pack, or, offline, the grey flag with a
// no-network badge. Its click goes to the manager that made it.
#include <string>

#include "engine/render/renderer.h"
#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_btn_lang;

// The manager that builds the flags and takes their taps.
class FlagOwner {
public:
    virtual ~FlagOwner() = default;
    virtual void flag_tapped(const obj_btn_lang& flag) = 0;
};

class obj_btn_lang : public obj_btn {
    WY_OBJECT(obj_btn_lang, obj_btn)
public:
    static constexpr double pulse_step = 0.02;  // a 50-frame cycle
    static constexpr double flag_scale = 0.9;

    std::string pack;  // "voice_" + code
    std::string loc;   // the code
    int sel = 0, rdy = 0, off = 0, hl = 0;
    double st = 0;
    int owner = noone;  // the manager it reports to
    SpriteId spr_flag = -1, spr_wifi = -1, spr_sl = -1, spr_dl = -1;

    // Loads the four pictures for `loc` and scales the button down a little.
    void set_up();
    void draw() override;
    void click() override;

private:
    void draw_highlight();
    bool draw_failure_logged_ = false;
};

}  // namespace wy::game
