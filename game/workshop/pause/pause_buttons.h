#pragma once
// The three buttons of the pause room. Each closes the pause with its result, then reports it.
// They stay where the room places them. The back button also resumes at once on the back key
// and on any press outside the pause frame, unless another button is bouncing.
#include "game/core/touch/obj_btn.h"

namespace wy::game {

class pause_button : public obj_btn {
    WY_OBJECT(pause_button, obj_btn)
public:
    void create() override;
    void click() override;

protected:
    virtual const char* picture() const = 0;
    // Reports the choice after the pause has closed.
    virtual void report();
};

class obj_btnRestart : public pause_button {
    WY_OBJECT(obj_btnRestart, pause_button)
protected:
    const char* picture() const override { return "spr_btnRestart"; }
    void report() override;
};

class obj_btnPHome : public pause_button {
    WY_OBJECT(obj_btnPHome, pause_button)
protected:
    const char* picture() const override { return "spr_btnHome"; }
};

class obj_btnBack : public pause_button {
    WY_OBJECT(obj_btnBack, pause_button)
public:
    void create() override;
    void on_press_global() override;
    void on_back_key() override;

protected:
    const char* picture() const override { return "spr_btnResume"; }
};

}  // namespace wy::game
