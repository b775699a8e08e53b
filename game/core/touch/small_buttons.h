#pragma once
// Small buttons built on the push button: a titled button that forwards its click, and the
// other-apps button, which this build removes as soon as it is made.
#include <string>

#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_btnComn : public obj_btn {
    WY_OBJECT(obj_btnComn, obj_btn)
public:
    std::string title;
    int target = noone;  // whose click this button performs

    void create() override;
    void draw() override;
    void click() override;
};

class obj_btnOther : public obj_btn {
    WY_OBJECT(obj_btnOther, obj_btn)
public:
    void create() override;
};

}  // namespace wy::game
