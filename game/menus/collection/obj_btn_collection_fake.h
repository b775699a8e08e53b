#pragma once
// The collection button's look-alike: it only counts presses. On the win screen it marks the
// point the won machine flies into; on the map it lies greyed over a button not yet usable.
#include "game/core/touch/mt_obj.h"
#include "game/core/touch/press_counter.h"

namespace wy::game {

class obj_btnCollection_fake : public mtObj, public PressCounter {
    WY_OBJECT(obj_btnCollection_fake, mtObj)
public:
    bool down = false;   // from a press until its release
    bool active = true;  // false: drawn greyed where the real button stands

    void create() override;
    void on_press() override;
    void on_release_global() override;
    void draw() override;
};

}  // namespace wy::game
