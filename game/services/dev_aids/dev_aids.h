#pragma once
// Small tools for the developers. No screen creates them and no game code calls the scripts;
// they react only with the developer switch (--dev).
#include <nlohmann/json.hpp>

#include "engine/runtime/instance.h"
#include "game/core/touch/obj_btn.h"

namespace wy::game {

// A box beside the mouse with its room coordinates; the context-menu key switches it.
class obj_rulers : public Instance {
    WY_OBJECT(obj_rulers, Instance)
public:
    static constexpr int switch_key = 93;
    static constexpr double box_w = 180, box_h = 100;
    bool on = false;

    void key_press(int key) override;
    void draw() override;
    // The box's corner for the mouse at (mx, my): beside it, or to its left or above it near
    // the view's right or bottom edge.
    static std::pair<double, double> box_corner(double mx, double my, double view_w, double view_h);
};

// Goes to the wash room and shows the texture counter.
class obj_wash : public obj_btn {
    WY_OBJECT(obj_wash, obj_btn)
public:
    void click() override;
    void draw() override;
};

// The texture counter one up or down, within 1..100.
class btn_next : public obj_btn {
    WY_OBJECT(btn_next, obj_btn)
public:
    void create() override;
    void click() override;
};

class btn_prev : public obj_btn {
    WY_OBJECT(btn_prev, obj_btn)
public:
    void click() override;
};

// Removes itself at once.
class obj_statistics : public Instance {
    WY_OBJECT(obj_statistics, Instance)
public:
    void create() override;
};

// Logs a key-value map, one line per entry; `handle` names it in the first line.
void log_map(const nlohmann::json& map, const std::string& handle);
void qib_log_map(const nlohmann::json& map, const std::string& handle);

// The developer keys F12 and F11 of the other platform variant's package controller.
void f12();
void f11();

void register_dev_aids();

}  // namespace wy::game
