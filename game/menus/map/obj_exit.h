#pragma once
// The exit screen: the back key on the map screens opens it over a frozen, blurring snapshot
// of the screen; a second back key ends the game. Plainly it goes by itself after 1.2 s; with
// the offer-on-exit switch it shows the maker's other apps behind the parental gate and a
// close button instead.
#include "engine/draw/shader.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_exit : public mtObj {
    WY_OBJECT(obj_exit, mtObj)
public:
    static constexpr int close_event = 0;
    static constexpr int close_alarm = 0;
    static constexpr int close_frames = 36;  // 1.2 s
    static constexpr double effect_step = 0.08, effect_max = 1.4;

    SpriteId spr_exit = -1;
    SpriteId spr_surface = -1;
    double ra = 0;
    double su_w = 1, su_h = 1;
    bool dialog = false;  // offer-on-exit mode, decided at opening
    SpriteId spr_background = -1, spr_ads = -1, spr_text = -1;
    UniformHandle f_rad, v_size;

    void create() override;
    void clean_up() override;
    void step() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    void draw() override;
    void on_back_key() override;
    bool contains(double, double) const override { return true; }

private:
    bool made_ = false;  // false for a second exit screen, which went at once
    void open_dialog();
};

}  // namespace wy::game
