#pragma once
// An album page: twelve silhouettes of the album order in a 4 by 3 grid, and the slide that
// turns to another page; the two arrows that turn it.
#include <string>
#include <vector>

#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_collection_page : public Instance {
    WY_OBJECT(obj_collection_page, Instance)
public:
    static constexpr int fill_event = 0, turn_event = 2;
    static constexpr int machine_limit = 12, max_x_column = 4, max_y_line = 3;
    static constexpr double page_width = 844, page_height = 400;
    static constexpr double page_change_delta = 1024, slide_speed = 50;

    int page = 0;
    int page_to = -1;  // the page a caller asks for, -1 when none
    std::vector<std::string> page_machine_names_list;
    std::vector<InstanceId> page_machine_id_list;
    bool path_out = false;  // the page sliding out

    void user_event(int n) override;
    void step() override;

    // Slides to the next page in the direction (1 or -1), or to page_to when set.
    void turn(int dir);

private:
    void fill();
    void slide_by(double distance);

    bool sliding_ = false;
    double slide_left_ = 0;  // signed distance still to go
};

class obj_collection_page_arrow : public obj_btn {
    WY_OBJECT(obj_collection_page_arrow, obj_btn)
public:
    static constexpr int load_look_event = 0;
    static constexpr double touch_margin = 15;

    int move_dir = 1;  // 1 next page, -1 previous

    void user_event(int n) override;
    bool contains(double px, double py) const override;
    void click() override;
};

}  // namespace wy::game
