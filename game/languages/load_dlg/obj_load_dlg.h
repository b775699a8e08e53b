#pragma once
// The modal download and connection-error dialog shared by every download, with its OK button.
// Face 0 shows a connection icon with an orbiting dot, the "Downloading..." title and a bar;
// faces 1 and 2 the icon, an error mark and the "No internet connection" title with the OK
// button. It closes on OK, a tap beside it, Back in an error face, and when its creator closes
// it; closing in the house menu brings back a missing next-house button.
#include <array>
#include <string>

#include "engine/render/renderer.h"
#include "game/core/packs/download/pack_clients.h"
#include "game/core/touch/mt_obj.h"
#include "game/core/touch/obj_btn.h"

namespace wy::game {

// What the dialog's Back key needs of the language screen's manager (obj_loc_man).
class LanguageChoice {
public:
    virtual ~LanguageChoice() = default;
    std::string pending_pack;  // voice pack of the last flag tap; "" none
    virtual void cancel_download() = 0;
};

inline constexpr std::string_view obj_loc_man_name = "obj_loc_man";

class obj_load_dlg : public Instance, public DownloadDialog, public BackKeyTarget {
    WY_OBJECT(obj_load_dlg, Instance)
public:
    static constexpr int overlay_tap_event = 0;
    static constexpr int close_event = 15;
    static constexpr double ok_below = 104;
    static constexpr int dot_positions = 12;  // each of the 6 offsets shows for 2 frames

    int block = noone;  // its modal layer
    double pg_max = 0;  // downloading face: bytes in all
    double pg_cur = 0;  // and so far
    int sp_pos = 0;
    SpriteId loading_title = -1, conn_title = -1;

    void create() override;
    void draw() override;
    void user_event(int n) override;
    void on_back_key() override;
    void close() override;

    // The part of the bar to fill, 0 to 1 (0 while the total is unknown).
    double bar_fraction() const;

private:
    void draw_connection_icon() const;
    void draw_downloading();
    void draw_error() const;
    void bring_back_next_house_button() const;
    bool closed_ = false;
};

class obj_btn_load_ok : public obj_btn {
    WY_OBJECT(obj_btn_load_ok, obj_btn)
public:
    int target = noone;  // the dialog it closes
    SpriteId title = -1;

    void create() override;
    void draw() override;
    void click() override;
};

}  // namespace wy::game
