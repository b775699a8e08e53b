#pragma once
// The assemble room's screwdriver and its hose take no part in the game: the screwdriver
// removes itself as soon as it exists, and nothing makes the hose.
#include "engine/runtime/instance.h"

namespace wy::game {

class obj_g1_screwdriver : public Instance {
    WY_OBJECT(obj_g1_screwdriver, Instance)
public:
    void create() override;
};

class obj_g1_hose : public Instance {
    WY_OBJECT(obj_g1_hose, Instance)
public:
    void draw() override {}
};

}  // namespace wy::game
