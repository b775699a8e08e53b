#pragma once
// The close button of the house and coming-soon previews: its click closes every preview and
// fades the menu ambient out.
#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_menu_previewClose : public obj_btn {
    WY_OBJECT(obj_menu_previewClose, obj_btn)
public:
    static constexpr double ambient_fade_ms = 400;

    void create() override;
    void click() override;
};

}  // namespace wy::game
