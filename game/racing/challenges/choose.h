#pragma once
// The choose challenge: a row of answer buttons at the stop. In a regular race one of two is
// right and its press makes the obstacle prop act, whose end solves the challenge; in a
// seasonal race every button is a decoration style for the house row and solves it at once.
#include <string>

#include "engine/render/renderer.h"
#include "game/core/touch/obj_btn.h"
#include "game/racing/challenges/race_prop.h"

namespace wy::game {

class obj_g6_btn_choose : public obj_btn {
    WY_OBJECT(obj_g6_btn_choose, obj_btn)
public:
    static constexpr double slide_step = 5, gone_below = 1000;

    int is_correct = 0;
    int is_enable = 1;
    int is_pressed = 0;
    int move_down = 0;
    Colour color = c_white;
    double scale = 1;
    SpriteId answer = -1;
    int style = 0;        // seasonal: the position in the row
    bool solved = false;  // the row's challenge is answered: no press counts any more

    void create() override;
    void step() override;
    void draw() override;
    void click() override;
};

// The obstacles of the regular choose challenges: each starts idle, plays its action on the
// right answer and solves the challenge when the action ends.
class ChooseProp : public RaceProp {
    WY_OBJECT(ChooseProp, RaceProp)
public:
    std::string suffix;  // "_" + form or kind where the animations carry one
    void create() override;
    void step() override;
    void start_action();

protected:
    void action_ended(const std::string& action) override;

private:
    bool fading_ = false;
};

class obj_g6_traffic_light : public ChooseProp {
    WY_OBJECT(obj_g6_traffic_light, ChooseProp)
};
class obj_g6_puddle : public ChooseProp {
    WY_OBJECT(obj_g6_puddle, ChooseProp)
};
class obj_g6_hatch : public ChooseProp {
    WY_OBJECT(obj_g6_hatch, ChooseProp)
public:
    int form_number = 0;
};
class obj_g6_branch : public ChooseProp {
    WY_OBJECT(obj_g6_branch, ChooseProp)
};
class obj_g6_stone : public ChooseProp {
    WY_OBJECT(obj_g6_stone, ChooseProp)
public:
    int dissolve = 0;
};
class obj_g6_animal : public ChooseProp {
    WY_OBJECT(obj_g6_animal, ChooseProp)
public:
    int animal_determin_num = 1;
};

// Plugs the choose family into the race.
void plug_choose_family();

}  // namespace wy::game
