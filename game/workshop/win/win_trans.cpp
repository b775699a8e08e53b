/*
 * Flies the won machine from a start position chosen by house and stage into the collection
 * button. create() settles the name, start, target and sprites, then sets an alarm; the alarm
 * builds the path and starts it. While the path moves the object, draw() turns its progress into a
 * shrinking scale. path_end() fixes the progress at 1 and notifies the obj_win instances, and
 * clean_up() releases the path.
 */
#include "game/workshop/win/win_trans.h"

#include <vector>

#include "engine/runtime/runtime.h"
#include "game/content/stages.h"
#include "game/content/transport_animations.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/saved_maps.h"
#include "game/core/util/instances_named.h"
#include "game/workshop/win/win.h"

namespace wy::game {
namespace {

// One start position for the stages first to last of a house, both ends included.
struct StartRow {
    int house, first, last;
    FlightStart at;
};

// The ranges of a house do not overlap, so the order of rows does not matter. House 1, stage 10
// falls in 9 to 12 and starts at 240, 330. The 1 << 20 in house 12 serves as an open upper end.
constexpr StartRow start_rows[] = {
    {0, 0, 9, {330, 355}},        {0, 10, 15, {330, 370}}, {0, 16, 17, {330, 380}},
    {1, 0, 1, {250, 330}},        {1, 2, 8, {250, 290}},   {1, 9, 12, {240, 330}},
    {1, 13, 13, {790, 255}},      {2, 0, 0, {250, 310}},   {2, 1, 4, {315, 365}},
    {2, 5, 13, {315, 380}},       {3, 0, 0, {690, 315}},   {3, 1, 7, {680, 340}},
    {3, 8, 10, {680, 330}},       {3, 11, 11, {680, 340}}, {4, 0, 3, {315, 370}},
    {4, 4, 4, {315, 350}},        {4, 5, 6, {315, 370}},   {5, 0, 9, {315, 350}},
    {5, 10, 12, {315, 390}},      {6, 0, 2, {750, 300}},   {6, 3, 6, {750, 330}},
    {6, 7, 7, {740, 380}},        {7, 0, 0, {300, 370}},   {7, 1, 3, {300, 320}},
    {7, 4, 5, {300, 325}},        {7, 6, 10, {300, 350}},  {7, 11, 12, {330, 380}},
    {12, 0, 1 << 20, {315, 350}}, {14, 0, 0, {620, 400}},  {14, 1, 1, {620, 380}},
    {14, 2, 2, {570, 400}},
};

std::string collection_name(std::string name) {
    return name == "g138_excavator" ? "excavator" : name;
}

}  // namespace

// The result points into the constant table, so it stays valid and must not be freed. It is null
// when no row fits, as for house 14, stage 3.
const FlightStart* win_flight_start(int house, int stage) {
    for (const StartRow& row : start_rows) {
        if (row.house == house && stage >= row.first && stage <= row.last) return &row.at;
    }
    return nullptr;
}

double flight_facing(double delta) { return delta > 0 ? -1 : 1; }

void obj_win_trans::create() {
    name = collection_name(get_stage_tran_name(global.cur_house, global.cur_stage).value_or(""));
    std::optional<nlohmann::json> store = load_saved_map("collection.map");
    if (store && store->is_object()) {
        auto it = store->find("last_machine");
        // A missing key or a value that is not a string leaves the flag false; the type is tested
        // before the comparison.
        draw_machine_sprite = it != store->end() && it->is_string() && *it == name;
    }
    if (const FlightStart* at = win_flight_start(global.cur_house, global.cur_stage)) {
        x = at->x;
        y = at->y;
    }
    std::vector<Instance*> buttons = instances_named("obj_btnCollection_fake");
    // Without a button the target is the start itself: delta becomes 0 and the flight goes
    // straight to height 100 and back.
    button_x_ = buttons.empty() ? x : buttons.front()->x;
    button_y_ = buttons.empty() ? y : buttons.front()->y;
    // Kept from the start position, because x changes during the flight while the facing must not.
    delta = x - button_x_;
    image_xscale = flight_facing(delta);
    image_yscale = 1;
    std::string file = "collection/transport/" + get_tran_name_spr(name);
    sprite_index = load_sprite("spr_" + name, file + ".png");
    spr_shadow = load_sprite("spr_" + name + "_shadow", file + "_0.png");
    alarm[wait_alarm] = wait_frames;
}

void obj_win_trans::alarm_event(int n) {
    if (n != wait_alarm) return;
    Path p;
    p.set_smooth(true);
    p.add_point(x, y, path_speed_factor);
    // The middle point lies 70% of the way across, at height 100. From x 330 to a button at 130,
    // delta is 200 and the point is at 330 - 140 = 190.
    p.add_point(x - 0.7 * delta, 100, path_speed_factor);
    p.add_point(button_x_, button_y_, path_speed_factor);
    path_ = rt().path_add(std::move(p));
    rt().path_start(this, path_, path_speed, 0, true);
    flying_ = true;
}

void obj_win_trans::path_end() {
    // draw() uses this flag to keep the scale at zero after the flight.
    arrived_ = true;
    path_position = 1;
    for (Instance* w : instances_named("obj_win"))
        rt().event_user(w, obj_win::collection_arrived_event);
}

void obj_win_trans::clean_up() {
    // The path is still -1 if the object goes before the alarm has fired.
    if (path_ >= 0) rt().path_delete(path_);
    path_ = -1;
}

void obj_win_trans::draw() {
    bool shown = global.collection_opened_machine == name || draw_machine_sprite;
    if (!shown || get_stage_tran_name_event(global.cur_house, global.cur_stage) == name) return;
    double p = arrived_ ? 1 : flying_ ? path_position : 0;
    // The sign keeps the facing while the size falls: at a quarter of the path the scale is 0.75,
    // at the end 0. The shadow is drawn first so that it lies under the machine.
    double xs = flight_facing(delta) * (1 - p), ys = 1 - p;
    Renderer& r = rt().renderer();
    if (r.sprite_exists(spr_shadow)) r.draw_sprite_ext(spr_shadow, 0, x, y, xs, ys, 0, c_white, 1);
    if (r.sprite_exists(sprite_index))
        r.draw_sprite_ext(sprite_index, 0, x, y, xs, ys, 0, c_white, 1);
}

}  // namespace wy::game
