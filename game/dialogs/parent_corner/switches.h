#pragma once
// The parent corner's fixed elements: its background and the sound and music switches. The
// switches show the running game's switches (frame 0 on, 1 off) and store each change in
// settings.ini; turning sound off turns music off for the run, and while sound is off the
// music switch takes no touch.
#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_parentalBack : public Instance {
    WY_OBJECT(obj_parentalBack, Instance)
public:
    void create() override;
};

class obj_btnSound : public obj_btn {
    WY_OBJECT(obj_btnSound, obj_btn)
public:
    void create() override;
    void step() override;
    void click() override;
};

class obj_btnMusic : public obj_btn {
    WY_OBJECT(obj_btnMusic, obj_btn)
public:
    void create() override;
    void step() override;
    void click() override;
};

}  // namespace wy::game
