#pragma once
// A premenu card: its house as built so far, cut to the card's shape under the frame; a still
// tap enters the house's menu. obj_premenu_house_soon is the card of the houses to come.
#include "engine/render/renderer.h"
#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_premenu_house : public obj_btn {
    WY_OBJECT(obj_premenu_house, obj_btn)
public:
    static constexpr int enter_event = 1;

    int house = -1;
    int pos = 0;
    double start_x = 0;  // the bound of its movement
    int md = 0;
    SpriteId composed = -1;  // owned
    bool to_compose = true;

    void create() override;
    void step() override;
    void on_press() override;
    void on_release() override;
    void on_release_global() override;
    void draw() override;
    void room_end() override;
    void clean_up() override;
    void user_event(int n) override;

    void enter();

protected:
    // A still tap on the card.
    virtual void tapped();

private:
    void compose();
};

class obj_premenu_house_soon : public obj_premenu_house {
    WY_OBJECT(obj_premenu_house_soon, obj_premenu_house)
public:
    void draw() override;

protected:
    void tapped() override;
};

}  // namespace wy::game
