#pragma once
// The album's machines: a bar machine waits in the bar to be dragged onto its silhouette; a
// silhouette sits on a page and shows the machine once placed, or opens its card when tapped.
// Also the bar machine's animated picture and the confetti of a placing.
#include <string>

#include "engine/render/renderer.h"
#include "game/core/touch/mt_obj.h"
#include "game/menus/album/glide.h"

namespace wy::game {

class obj_collection_machine : public mtObj {
    WY_OBJECT(obj_collection_machine, mtObj)
public:
    static constexpr int setup_event = 0, tap_event = 1, show_pair_event = 2, hint_pair_event = 3;
    static constexpr int hand_alarm = 0;
    static constexpr double place_distance = 100, tap_slop = 10;
    static constexpr int visible_in_bar = 7;
    static constexpr double bar_box_width = 160, bar_box_height = 100;

    std::string name_;
    int type = 0;  // 0 not opened, 1 opened, 2 placed
    int house = -1, stage = -1;
    bool bar = false, in_bar = false;
    bool md = false;
    double mdx = 0;
    bool hit = false;
    int page = 0, lock_page = 0;
    InstanceId pair_machine = noone;
    bool animation_exists = false;
    InstanceId animation_id = noone;
    std::string machine_in_opened_stage = "0";
    SpriteId spr_shadow = -1;
    SpriteId spr_full = -1;

    enum class Move { none, fly_back, fly_to_silhouette, close_up, rise, back_to_slot };
    Move move = Move::none;
    Glide glide;

    void create() override;
    void step() override;
    void draw() override;
    void on_press() override;
    void on_release_global() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    // A bar machine answers inside its slot's box; a silhouette inside its picture.
    bool contains(double px, double py) const override;

    // Its twin when it still exists, else null (a silhouette goes with its page).
    obj_collection_machine* twin() const;
    // Moves to the slot's y at the speed and makes it its start point.
    void glide_to_slot(double slot_y, double speed, Move kind);
    // Drops a held bar machine where it stands (the tutorial's hand uses it).
    void drop();

private:
    void setup();
    void resolve_house_and_stage();
    void set_look();
    void give_animation();
    void tap();
    void show_pair();
    void hint_pair();
    void show_hand();
    void place(obj_collection_machine& silhouette);
    void close_up_bar(std::size_t from_index);
    void arrived();
};

class obj_collection_machine_animation : public Instance {
    WY_OBJECT(obj_collection_machine_animation, Instance)
public:
    static constexpr int start_event = 0;
    std::string name_;
    int house = 0;
    InstanceId machine_id = noone;

    void user_event(int n) override;
    void step() override;
};

class obj_collection_match_firework : public Instance {
    WY_OBJECT(obj_collection_match_firework, Instance)
public:
    std::string animation_action = "1";
    bool draw_ = false;

    void create() override;
    void alarm_event(int n) override;
    void animation_end() override;
    void draw() override;
};

// The house nearest to the machine's stage among those in the map order, and the stage a card
// starts there; house 0 and its progress when no house uses it.
struct HouseStage {
    int house = 0;
    int stage = 0;
};
HouseStage nearest_house_stage(const std::string& machine);

}  // namespace wy::game
