#pragma once
// The race room's controller: sets a race up (track, pause button, vehicle, first challenge),
// moves the camera from stop to stop, switches touch for the stops, draws the track and the
// seasonal scenery, and saves the racing tutorial flags.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/runtime/instance.h"
#include "game/core/touch/mt_obj.h"
#include "game/racing/building_row.h"
#include "game/racing/challenges.h"

namespace wy::game {

class obj_g6_control : public Instance, public BackKeyTarget {
    WY_OBJECT(obj_g6_control, Instance)
public:
    // User events.
    static constexpr int set_pick_challenge_event = 0;
    static constexpr int set_choose_challenge_event = 1;
    static constexpr int set_second_challenge_event = 2;
    static constexpr int set_assemble_coord_event = 3;
    static constexpr int save_tutorials_event = 4;
    // Alarms.
    static constexpr int show_hint_alarm = 0;
    static constexpr int set_puzzle_challenge_alarm = 1;

    static constexpr double view_width = 1024;
    static constexpr double panel_width = 1440;
    static constexpr double track_end_view_x = 4700;

    RaceMode mode = RaceMode::regular;
    std::string challenge_name, prev_challenge, prev_challenge_name;
    int is_first_challenge = 1;
    int win = 0;
    double challenge_point = 2880;
    double camera_speed = 10;
    int is_entry = 1, is_camera_move = 0, is_camera_stop = 0;
    int p = 0;
    double save_path_speed = 0;
    std::array<SpriteId, 4> sprites{-1, -1, -1, -1};
    double summ_width = 0;
    double bg_vertical_shift = 120;
    InstanceId pause_btn = noone;
    int analitics_hand_counter = -1;
    int snd_switcher = 0;
    int is_first_challenge_puzzle_bridge = 0;
    double road_alpha = 1;
    int piece_num = 0;
    double bar_x = -1, bar_y = -1;
    double assemble_prog = 0;
    SpriteId spr_light_road = -1;
    double traffic_light_x = -1;  // choose_traffic_light: where its light stands

    // Seasonal scenery.
    BuildingRow halloween_builds, india_builds;
    int is_draw_halloween_racing_asm_thing = 0;
    int is_draw_india_racing_asm_thing = 0;
    SpriteId spr_halloween_racing_asm_thing = -1;  // the chosen decoration
    std::vector<SpriteId> halloween_ghosts;        // lever_ghost: the six ghosts
    SpriteId spr_india_racing_asm_thing = -1;
    std::vector<std::string> asm_thing_order;  // per anchor: ghost index or silhouette word
    std::string choose_btn_name;
    int btn_choosed_inx = 0;
    int challenge_type = 0;  // choose_flashlight's style set
    struct Ridgepole {
        SpriteId spr = -1;
        std::vector<std::pair<double, double>> coord;
    } ridgepole;
    SpriteId spr_garland_off = -1, spr_garland_on = -1;

    // Pick-up challenge: items still to finish, the word or seasonal name, the seasonal
    // variant order, the items left to right, the container's landing slots and the next one.
    int pick_up_num = 0;
    std::string pick_name;
    std::vector<int> order;
    std::vector<InstanceId> pick_array;
    std::vector<std::pair<double, double>> target_coord;
    int target_iter = 0;

    // Puzzle: the slot bar's picture, the pieces in creation order, the rangoli pattern.
    SpriteId spr_bar = -1;
    std::vector<InstanceId> pieces;
    int puzzle_counted = 0;  // the solved puzzle has advanced challenge_index
    int puzzle_finale = 0;   // the solved puzzle's finale has started
    struct Rangoli {
        int final = 0;
        std::string pattern;
        SpriteId spr_contour = -1;
        double x = 0, y = 0, final_x = 0, final_y = 0;
    } rangoli;

    // Whether this race came from the stage chain (and so leads on to building when won).
    bool from_stage_chain() const;

    void create() override;
    void step() override;
    void draw() override;
    void draw_end() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    void key_press(int key) override;
    void room_end() override;
    void on_back_key() override;

    // The seasonal row of the mode; null in a regular race.
    BuildingRow* row();

private:
    void build_challenge(bool first);
    void set_second_challenge();
    void set_assemble_coord();
    void move_camera();
    void arrive_at_stop();
    void set_touch(bool on);
    void swap_panel(const Stop& stop);
    void draw_seasonal_scenery();
    void draw_decorations(const std::vector<std::pair<double, double>>& anchors, SpriteId spr);
    void debug_pause();
    void report_hints();
};

}  // namespace wy::game
