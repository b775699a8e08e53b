#pragma once
// The package controller: the one object of the dialog package that lives for the whole run.
// It starts and applies remote configuration, tracks the room last left, keeps the package
// texts current, builds the parent-corner page, hands the house menu on after a parade, runs
// the rate-us prompt and turns power saving off again when the app resumes.
#include <string>
#include <vector>

#include "engine/runtime/instance.h"
#include "game/core/run_objects.h"
#include "game/languages/package_texts.h"

namespace wy::game {

class obj_QIB_andr : public Instance, public RateUsPromptTimer, public PackageTextOwner {
    WY_OBJECT(obj_QIB_andr, Instance)
public:
    // Alarms.
    static constexpr int deferred_callback_alarm = 3;
    static constexpr int rate_us_prompt = 9;  // a fade change stops it
    static constexpr int remote_config_again_alarm = 10;
    static constexpr int apply_remote_config_alarm = 11;
    // User events.
    static constexpr int reset_parent_corner_page_event = 9;
    static constexpr int open_store_page_event = qib_open_store_page_event;
    static constexpr int open_support_mail_event = qib_open_support_mail_event;

    static constexpr const char* default_page = "rm7_3_2_parent_corner_andr_paid";

    int room_pre = -1;
    std::string room_config = default_page;
    std::string defolt = default_page;
    int show_rate = 0;          // the rate-us prompt has shown in this run
    std::vector<int> spr_text;  // text images of the parent-corner page now shown
    int n = -1;                 // position in the F12 cycle
    int room_pre_inter = 7;
    int obje = 1, ind = 1;  // target of the deferred callback
    int rc_init_var = 0;    // the remote configuration's test flag

    void create() override;
    void room_start() override;
    void room_end() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    void async_event(const AsyncEvent& e) override;
    void key_press(int key) override;
    void stop_rate_us_prompt() override { alarm[rate_us_prompt] = -1; }
    void arm_rate_us_prompt(int frames) override { alarm[rate_us_prompt] = frames; }
    bool rate_us_shown() const override { return show_rate != 0; }
    void mark_rate_us_shown() override { show_rate = 1; }

private:
    void start_remote_config();
};

// The other platform's controller: a shorter key table with racing, a fetch retried every 5 s,
// the privacy and terms pages, no rate-us prompt.
class obj_QIB : public Instance, public PackageTextOwner {
    WY_OBJECT(obj_QIB, Instance)
public:
    static constexpr int remote_config_again_alarm = 10;
    static constexpr int apply_remote_config_alarm = 11;
    static constexpr int open_privacy_policy_event = 10;
    static constexpr int open_terms_of_use_event = 11;
    static constexpr int retry_steps = 5 * 30;
    static constexpr const char* default_page = "rm7_3_2";

    int room_pre = -1;
    std::string room_config = default_page;
    std::vector<int> spr_text;
    int n = -1;

    void create() override;
    void room_start() override;
    void room_end() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    void async_event(const AsyncEvent& e) override;
    void key_press(int key) override;
};

}  // namespace wy::game
