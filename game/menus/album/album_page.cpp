/*
 * Builds a page of machine silhouettes from the album order and the saved states, and swaps it for
 * another by sliding both sideways. An arrow's tap reaches turn(), which creates the next page
 * beside the current one, fills it and gives both the same distance to travel. step() then moves
 * page and silhouettes together until the outgoing page removes itself. Silhouettes are separate
 * instances known by id, so the page has to move and destroy them itself.
 */
#include "game/menus/album/album_page.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/saved_maps.h"
#include "game/core/touch/hint_hand.h"
#include "game/menus/album/album_controller.h"
#include "game/menus/album/album_machine.h"
#include "game/menus/album/album_tutorial.h"
#include "game/menus/collection/collection_store.h"

namespace wy::game {
namespace {

constexpr double silhouette_depth = -5;
constexpr int page_count = 3;

int stored_int(const nlohmann::json& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end() || !it->is_number()) return 0;
    double v = it->get<double>();
    return std::isfinite(v) ? static_cast<int>(v) : 0;
}

}  // namespace

void obj_collection_page::user_event(int n) {
    if (n == fill_event) fill();
    if (n == turn_event) {
        auto* arrow = dynamic_cast<obj_collection_page_arrow*>(rt().other());
        turn(arrow ? arrow->move_dir : 1);
    }
}

void obj_collection_page::fill() {
    auto* album = obj_collection_controller::find();
    // The same map the controller holds; the file is not read again, so an unreadable file
    // shows the same empty album.
    const nlohmann::json& store = album ? album->trans : nlohmann::json::object();
    const auto& order = global.transport_list;
    // Columns are (844 - 100) / 4 = 186 wide and rows 400 / 3, about 133.3, high. Slot 5 is column
    // 1, row 1, so its centre lies at x + 50 + 93 + 186 = x + 329 and y + 200.
    double column_width = (page_width - 100) / max_x_column, row_height = page_height / max_y_line;
    page_machine_names_list.clear();
    page_machine_id_list.clear();
    for (int slot = 0; slot < machine_limit; ++slot) {
        std::size_t at = static_cast<std::size_t>(page * machine_limit + slot);
        if (at >= order.size()) break;
        const std::string& name = order[at];
        int c = slot % max_x_column, r = slot / max_x_column;
        double sx = x + 50 + column_width / 2 + column_width * c;
        double sy = y + row_height / 2 + row_height * r;
        auto* m = rt().instance_create<obj_collection_machine>(sx, sy, silhouette_depth);
        m->name_ = name;
        m->page = m->lock_page = page;
        m->type = std::clamp(stored_int(store, name), 0, 2);
        m->in_bar = false;
        if (m->type > 0) {
            m->house = stored_int(store, name + "_house");
            m->stage = stored_int(store, name + "_lvl");
        }
        if (album) {
            // The map is keyed by instance id as text. A bar machine of the same name is linked
            // both ways before setup_event is raised; an id that no longer exists is passed over.
            for (const auto& [id, bar_name] : album->opened_machine_in_bar) {
                if (bar_name != name) continue;
                auto* twin = dynamic_cast<obj_collection_machine*>(rt().find(std::stoi(id)));
                if (!twin) continue;
                twin->pair_machine = m->id;
                m->pair_machine = twin->id;
            }
        }
        page_machine_names_list.push_back(name);
        page_machine_id_list.push_back(m->id);
        rt().event_user(m, obj_collection_machine::setup_event);
    }
}

void obj_collection_page::turn(int dir) {
    // Two pages exist during a slide, so a turn asked for then is dropped and page_to keeps its
    // value.
    if (rt().instance_number(object_index) > 1) return;
    rt().instance_destroy(object_of<obj_collection_match_firework>());
    rt().instance_destroy(object_of<obj_g4_hand>());
    int target = page_to;
    double distance = page_change_delta;
    if (target == -1) {
        // Adding page_count keeps the remainder from going negative: from page 0 with dir -1, (0 -
        // 1 + 3) % 3 gives page 2. With page_to set, dir is ignored and the new page comes in from
        // the right.
        target = (page + dir + page_count) % page_count;
        distance = page_change_delta * dir;
    }
    page_to = -1;
    slide_by(-distance);
    path_out = true;
    auto* next = rt().instance_create<obj_collection_page>(x + distance, y, depth);
    next->page = target;
    if (auto* album = obj_collection_controller::find()) {
        album->cur_page = target;
        album->cur_page_id = next->id;
        album->is_page_changing = true;
        album->md = false;
    }
    // fill() reads the new page's number and position, so both must be set before this.
    rt().event_user(next, fill_event);
    next->slide_by(-distance);
}

void obj_collection_page::slide_by(double distance) {
    sliding_ = true;
    slide_left_ = distance;
}

void obj_collection_page::step() {
    if (!sliding_) return;
    // Limits a step to 50 in either direction and lets the last be shorter: 1024 takes 20 steps of
    // 50 and one of 24.
    double move = std::clamp(slide_left_, -slide_speed, slide_speed);
    slide_left_ -= move;
    x += move;
    for (InstanceId id : page_machine_id_list) {
        if (Instance* m = rt().find(id)) {
            m->x += move;
            m->xstart += move;
        }
    }
    if (std::abs(slide_left_) > 1e-9) return;
    sliding_ = false;
    if (auto* album = obj_collection_controller::find()) album->is_page_changing = false;
    if (!path_out) return;
    for (InstanceId id : page_machine_id_list) rt().instance_destroy(id);
    rt().instance_destroy(this);
}

void obj_collection_page_arrow::user_event(int n) {
    if (n == load_look_event) {
        sprite_index =
            move_dir == 1
                ? load_sprite("spr_btn_triangle_right", "collection/spr_right_triangle.png")
                : load_sprite("spr_btn_triangle_left", "collection/spr_left_triangle.png");
        return;
    }
    obj_btn::user_event(n);
}

// The touch box is the drawn sprite's box plus 15 on each side, so a 60 wide picture answers over
// 90. The scale loses its sign, so a mirrored arrow keeps a positive width.
bool obj_collection_page_arrow::contains(double px, double py) const {
    const Renderer& r = rt().renderer();
    if (!r.sprite_exists(sprite_index)) return false;
    double w = r.sprite_get_width(sprite_index) * std::abs(image_xscale);
    double h = r.sprite_get_height(sprite_index) * std::abs(image_yscale);
    double left = x - r.sprite_get_xoffset(sprite_index) * std::abs(image_xscale) - touch_margin;
    double top = y - r.sprite_get_yoffset(sprite_index) * std::abs(image_yscale) - touch_margin;
    return px >= left && px <= left + w + 2 * touch_margin && py >= top &&
           py <= top + h + 2 * touch_margin;
}

void obj_collection_page_arrow::click() {
    for (auto* p : rt().all<obj_collection_page>()) p->turn(move_dir);
    if (global.collection_tutorial_progress == 2) {
        if (auto* album = obj_collection_controller::find())
            rt().event_user(album, obj_collection_controller::tutorial_step_done_event);
    }
}

}  // namespace wy::game
