#pragma once
// The map's language button: the current language's flag; a tap opens the parental gate, and
// the solved gate leads to the language screen.
#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_btnLangSel : public obj_btn {
    WY_OBJECT(obj_btnLangSel, obj_btn)
public:
    static constexpr int gate_passed_event = 14;
    static constexpr double map_scale = 1.15;

    void create() override;
    void user_event(int n) override;
    void click() override;
    void draw() override;
    void gate_passed();

private:
    bool draw_failure_logged_ = false;
};

}  // namespace wy::game
