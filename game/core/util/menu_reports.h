#pragma once
// What the screens report through the analytics hub (obj_analytics), which they find by name.
#include <string>

namespace wy::game {

class MenuReports {
public:
    virtual ~MenuReports() = default;
    // The first main-menu tap of the run: what it hit ("red_house_menu").
    virtual void report_first_menu_tap(const std::string& what) = 0;
    // Leaving the house map for a house: the first exit and its time bucket, once per run.
    virtual void report_menu_exit(const std::string& label) = 0;
    // The home button tapped in the parade: the house's event with the parade's game type.
    virtual void report_exit_tap() = 0;
    // The rate-us dialog's answer: the suffix ("_rate", "_mail", "_close") joins the pressed
    // button's text and the result of the trigger that opened the dialog is sent.
    virtual void report_rate_us_answer(const std::string& suffix) = 0;
};

// The analytics object's menu reports, or null in a game without it.
MenuReports* menu_reports();

}  // namespace wy::game
