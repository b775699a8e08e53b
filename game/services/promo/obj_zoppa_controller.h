#pragma once
// The cross-promotion controller: asks the promotion server for the maker's other apps, keeps
// the checked answer in "zoppa.map" and the icons in "zoppa/icons/", downloads the icons one at
// a time and then steps through the apps that are not installed, handing each to the promotion
// character and the billboards on the house map. Persistent; one at a time.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime/instance.h"

namespace wy::game {

class obj_Zoppa_controller : public Instance {
    WY_OBJECT(obj_Zoppa_controller, Instance)
public:
    static constexpr int next_promo_alarm = 0;
    static constexpr int check_icons_event = 2;
    static constexpr int clear_icons_event = 3;
    static constexpr int first_pause = 10;  // seconds

    std::string i_url;
    int p_req = -1;
    int ic_get = -1;
    std::string promo_json;
    int icon_numb = 0;
    nlohmann::json l_ads = nlohmann::json::array();
    double pause = first_pause;
    int icons_ready = 0;

    void create() override;
    void room_start() override;
    void step() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    void async_event(const AsyncEvent& e) override;

    void check_icons();
    void clear_icons();
    void next_promo();
    // Arms the rotation step in `seconds`.
    void arm_next_promo(double seconds);

    // The current entry of l_ads; null when the list does not hold it.
    const nlohmann::json* current_entry() const;
    // The icon file of the current entry.
    std::string current_icon() const;

private:
    bool may_ask() const;
    void ask();
    void on_answer(const std::string& body);
    // Places the promotions once the signalled map is still.
    void place_promotions();
    // The two billboards, when the static promotion is on and none stand yet.
    void place_billboards();
};

// "zoppa.map" and the icon of entry i, in the save folder.
std::string zoppa_map_path();
std::string zoppa_icon_path(int i);

// The live controller; null when there is none.
obj_Zoppa_controller* zoppa_controller();

}  // namespace wy::game
