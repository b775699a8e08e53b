#pragma once
// The overlay that house-art downloads show: it freezes every other touch, draws a frame with
// four stage icons and a progress bar, lets Back cancel until 80 % has arrived, and opens the
// connection-error dialog when the download can't start or fails. The map room holds one; the
// next-house cards and the collection card create their own.
#include <array>
#include <string>

#include "engine/render/renderer.h"
#include "game/core/packs/download/pack_clients.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_pack_man : public mtObj, public PackProgressShown {
    WY_OBJECT(obj_pack_man, mtObj)
public:
    static constexpr int show_error_event = 0;
    static constexpr int download_done_event = 1;
    static constexpr int start_download_event = 3;
    static constexpr int progress_alarm = 0;
    static constexpr int network_alarm = 1;
    static constexpr int progress_poll_frames = 10;
    static constexpr int network_poll_frames = 3 * 30;
    static constexpr double back_key_share = 0.8;  // from here on Back no longer cancels

    int target = noone;  // a map house instance to call back, or a house id
    std::string pending_pack;
    std::string pack_fetch = "house,hospital";  // the request
    int network = 0;                            // 1 while the pack service reaches its source
    int pack = noone;                           // the downloader
    double dw_cnt = 0, dw_size = 0;
    double prog = 0;  // percent shown, 0 to 100
    std::array<SpriteId, 4> images{-1, -1, -1, -1};
    SpriteId frame = -1;

    void create() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    void draw() override;
    void on_back_key() override;

    // Starts the download of pack_fetch, or shows the error while offline.
    void start_download();
    void download_done();
    void show_error();

private:
    void load_stage_icons();
    void send_start_analytics();
};

}  // namespace wy::game
