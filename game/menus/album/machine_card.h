#pragma once
// The machine card of the album: the house the machine leads to, the machine (its silhouette,
// or animated once placed) and a pulsing play icon. A press anywhere on it starts that house
// at the card's stage, through a pack download when the house's pack is missing.
#include <string>

#include "engine/render/renderer.h"
#include "game/core/touch/mt_obj.h"
#include "game/core/touch/obj_btn_close.h"

namespace wy::game {

class obj_collection_dlg : public mtObj, public AnalyticsTimer {
    WY_OBJECT(obj_collection_dlg, mtObj)
public:
    static constexpr int fill_event = 0, close_event = 1;
    static constexpr int hand_alarm = 0, self_press_alarm = 1;

    std::string tran_name;
    int house = 0, stage = 0, type = 0;
    std::string machine_in_opened_stage = "0";
    bool loaded = true;
    InstanceId block = noone, close_button = noone, machine = noone;
    SpriteId spr_house = -1, spr_play = -1, spr_shadow_dlg = -1, spr_download = -1;
    double ph = 0;
    bool analytics_auto_goto = false;

    void create() override;
    void step() override;
    void draw() override;
    void on_press() override;
    void on_back_key() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    void destroy() override;
    void room_end() override;

    // Whether the house's own pack must be downloaded first.
    static bool needs_download(int house);

private:
    void fill();
    void close();
    void press();
    void remove_parts();
    bool leaving_room_ = false;
};

class obj_collection_dlg_machine : public Instance {
    WY_OBJECT(obj_collection_dlg_machine, Instance)
public:
    static constexpr int start_event = 0;
    std::string name;
    bool loaded = true;
    int esnd = -1;

    void user_event(int n) override;
    void draw() override;
    void animation_end() override;
    void destroy() override;
};

}  // namespace wy::game
