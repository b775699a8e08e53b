#pragma once
// The A/B tests. Each does all its work when it is created: it gives a first-run user a group,
// stores it in settings.ini, reports it and switches features by group. A later run only reads
// the stored group; a missing section ends the test for that user.
#include <ctime>

#include "engine/runtime/instance.h"

namespace wy::game {

// The collection (type 1) or banner (type 2) test; the type is global.ab_test_type.
class obj_ab_test : public Instance {
    WY_OBJECT(obj_ab_test, Instance)
public:
    void create() override;
};

// The test main menu and house order.
class obj_ab_test_menu : public Instance {
    WY_OBJECT(obj_ab_test_menu, Instance)
public:
    void create() override;
};

// The seasonal new-year house; takes effect when placed in a room.
class obj_ab_test_new_year : public Instance {
    WY_OBJECT(obj_ab_test_new_year, Instance)
public:
    void create() override;
};

// Whether a new-year group may still be drawn at that time: up to 2021-12-09 00:00:01 local.
bool new_year_draw_open(std::time_t now);

}  // namespace wy::game
