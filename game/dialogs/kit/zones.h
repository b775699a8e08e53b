#pragma once
// Zones: named rectangles of the dialog kit that place themselves from the layout file by
// name. A zone button shows a picture stretched over its rectangle and acts by its name; a
// zone text shows a text image and runs its action 10 frames after a tap. In a --dev run, with
// Ctrl held, zones are moved and resized by their corners, and each edit is saved.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/colour.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game {

// The colour the kit draws its texts in.
inline constexpr Colour kit_text_colour = make_colour_rgb(165, 74, 4);

// Zone names that act: "test" leads to the test room (none is built, so the change only logs),
// the two link zones open the maker's pages.
inline constexpr const char* test_zone = "test";
inline constexpr const char* privacy_policy_zone = "qib_spr_privacy_policy";
inline constexpr const char* terms_of_use_zone = "qib_spr_term_of_use";
inline constexpr int rm_tst = 21;

// A zone's rectangle from (x, y) by a signed size.
struct ZoneArea {
    double x = 0, y = 0, w = 0, h = 0;
};

// What the two zone objects share: placing, tapping and the editor.
class obj_zone_andr : public mtObj {
    WY_OBJECT(obj_zone_andr, mtObj)
public:
    static constexpr double handle_radius = 10;
    static constexpr int page_opened_event = 14;  // the parental gate's success

    std::string zone_name = "default";
    double w = 300, h = 100;
    int view_mode = 0;
    bool wait_spr = false;
    bool adaptive = true, relative = false;
    Colour col = c_white;
    int spr = noone;  // optional picture over the rectangle
    bool loaded = false;
    bool drag_ = false;
    int drag =
        0;  // editor: 1-4 a corner (top-left, top-right, bottom-right, bottom-left), 5 moving
    double stx = 0, sty = 0;

    void create() override;
    void begin_step() override;
    void step() override;
    void on_press_global() override;
    void on_release_global() override;
    void right_press() override;
    void user_event(int n) override;

    // The tapped area in room units (x, y, w, h; w and h may be negative).
    virtual ZoneArea area() const { return {x, y, w, h}; }
    virtual void click() {}

protected:
    std::string key(const char* part) const { return "Zone_" + zone_name + part; }
    double offset_x() const;
    double offset_y() const;
    virtual void place() {}
    void save();
    void draw_overlay(bool corners, double left, double top, double right, double bottom) const;
    // x and y from the layout file (defaults: the present ones), plus the offset.
    void read_position();
    // The depth from the layout file, for a depth of 0 or more only.
    void read_depth();
    // The package dialog of this zone's platform set: while one is open the zone keeps its
    // stored place unadapted.
    virtual const char* set_dialog_name() const { return "obj_qib_dlg_andr"; }
    bool set_dialog_open() const;
    // Opens the maker's page at the path: at once in the parent corner (itself behind the
    // parental gate), elsewhere only once the gate is solved.
    void open_page(const std::string& path);
    // A tap by the zone's name: "test" goes to the test room, the privacy and terms link zones
    // open their page at these paths.
    void click_by_name(const std::string& privacy_path, const std::string& terms_path);

private:
    std::string pending_path_;
};

class obj_zone_button_andr : public obj_zone_andr {
    WY_OBJECT(obj_zone_button_andr, obj_zone_andr)
public:
    bool resize = true;
    double alph = 1;

    ZoneArea area() const override { return {x, y, w, h}; }
    void click() override;
    void draw() override;

protected:
    void place() override;
    // w and h from the layout file; a picture that keeps its own size is centred on that.
    void read_size();
    virtual const char* terms_path() const { return "/terms"; }
};

class obj_zone_text_andr : public obj_zone_andr {
    WY_OBJECT(obj_zone_text_andr, obj_zone_andr)
public:
    static constexpr int action_delay = 10;

    std::function<void()> action;  // empty: scr_lol
    bool scaler = false;
    bool boll = false;

    void begin_step() override;
    ZoneArea area() const override;
    void click() override;
    void alarm_event(int n) override;
    void draw() override;

protected:
    void place() override;
};

// Makes a zone at (x, y) with its name; view_mode 1 only when given as 1; a sprite makes it
// wait for that sprite; resize (zone buttons only) as given. The zone is of the platform set
// in use (global.apk_os_version).
struct ZoneArgs {
    std::optional<int> view_mode;
    std::optional<int> sprite;
    std::optional<bool> resize;
};
InstanceId f_new_zone(const std::string& name, double x, double y, const ZoneArgs& more = {});
InstanceId f_new_zone_text(const std::string& name, double x, double y, const ZoneArgs& more = {});

// The hit test: strictly inside in both axes, a negative size spanning the other way.
bool f_inside_zone(double px, double py, double zx, double zy, double w, double h);
double f_dist(double x1, double y1, double x2, double y2);

}  // namespace wy::game
