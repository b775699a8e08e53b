#pragma once
// An ads service whose answers a test sets: fill or no fill, the status of a close, or no close
// report at all. It counts what the game asked of it.
#include <vector>

#include "engine/services/ads_service.h"

namespace wy::game::test {

class ScriptedAds : public AdsService {
public:
    bool fill = true;
    bool close_reports = true;
    int close_status = 1;
    bool show_works = true;  // false: a show request shows nothing although one is loaded
    int inter_loads = 0, shows = 0, banner_adds = 0;

    void init(const std::string&, const std::string&) override {}
    void load_interstitial() override {
        ++inter_loads;
        loaded_ = fill;
        events_.push_back(ads_event(ads_inter, "load", fill));
    }
    void show_interstitial() override {
        if (!loaded_ || !show_works) return;
        ++shows;
        loaded_ = false;
        showing_ = true;
    }
    bool banner_exists() const override { return banner_; }
    void add_banner() override {
        ++banner_adds;
        banner_ = fill;
        events_.push_back(ads_event(ads_banner, "load", fill));
    }
    void set_banner_position(int, int) override {}
    void set_banner_visible(bool v) override { banner_visible_ = v; }
    void remove_banner() override { banner_ = banner_visible_ = false; }
    bool interstitial_showing() const override { return showing_; }
    bool banner_visible() const override { return banner_ && banner_visible_; }
    std::string interstitial_picture() const override { return ""; }
    std::string banner_picture() const override { return ""; }
    void close_interstitial() override {
        if (!showing_) return;
        showing_ = false;
        if (close_reports) {
            AsyncEvent e = ads_event(ads_inter, "close", true);
            e.data["sta"] = close_status;
            events_.push_back(e);
        }
    }
    void click(const std::string& type) override {
        events_.push_back(ads_event(type, "click", true));
    }
    std::vector<AsyncEvent> take_events() override {
        std::vector<AsyncEvent> out;
        out.swap(events_);
        return out;
    }

private:
    bool loaded_ = false, showing_ = false, banner_ = false, banner_visible_ = false;
    std::vector<AsyncEvent> events_;
};

}  // namespace wy::game::test
