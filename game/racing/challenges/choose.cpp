/*
 * Builds the choose challenge and carries an answer through to its end. build_choose() places the
 * row and branches on the race mode: a regular race gets a prop and two buttons, a seasonal one a
 * button for each style. A right press closes the whole row; it then either starts the newest
 * prop, whose finished action completes the challenge, or stores the chosen decoration in the
 * control object and completes it at once. The control object's challenge_name, challenge_type and
 * choose_btn_name link these steps, so they must be set before the code that reads them runs.
 */
#include "game/racing/challenges/choose.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/util/dlog.h"
#include "game/racing/challenge_family.h"
#include "game/racing/challenges.h"
#include "game/racing/hint/obj_g6_hand.h"
#include "game/racing/obj_g6_control.h"
#include "game/racing/obj_g6_machine.h"

namespace wy::game {
namespace {

// "_<n>", appended rather than concatenated (GCC 12 at -O3 warns falsely on "_" + string).
std::string pose_suffix(int n) {
    std::string suffix = "_";
    suffix += std::to_string(n);
    return suffix;
}

constexpr double first_row_y = 515;
constexpr Colour grey = c_gray;
// Indexed by a draw of 0 to 2 in build_regular(), which also passes 3 to other_than(); a new
// colour means changing both numbers.
constexpr std::array<Colour, 3> hatch_colours = {
    make_colour_rgb(255, 0, 0), make_colour_rgb(0, 128, 0), make_colour_rgb(0, 0, 255)};
// The position is the form number, which also goes into the animation names, so the order must
// follow the skeleton. Index 5, the triangle, gets a smaller button picture.
const std::array<const char*, 6> hatch_forms = {"round",    "hexagon", "octagon",
                                                "pentagon", "square",  "triangle"};
// Row i holds the slots to tint for hatch_forms[i]. The slot numbers do not follow the form order:
// the hexagon at index 1 uses grey_9 and grey_10.
const std::array<std::array<const char*, 5>, 6> hatch_slots = {{
    {"grey_1", "grey_1_1", "grey_1_2", "grey_1_3", "grey_2"},
    {"grey_9", "grey_9_1", "grey_9_2", "grey_9_3", "grey_10"},
    {"grey_11", "grey_11_1", "grey_11_2", "grey_11_3", "grey_12"},
    {"grey_7", "grey_7_1", "grey_7_2", "grey_7_3", "grey_8"},
    {"grey_5", "grey_5_1", "grey_5_2", "grey_5_3", "grey_6"},
    {"grey_3", "grey_3_1", "grey_3_2", "grey_3_3", "grey_4"},
}};

obj_g6_control* control() { return rt().first<obj_g6_control>(); }

// A picture under a global name made from its path.
SpriteId picture(const std::string& file) {
    // Cuts a four-character extension, so pass only names ending like .png:
    // g6_racing/choose/slot.png becomes spr_g6_racing_choose_slot. Using the whole path keeps
    // equal file names in different folders apart.
    std::string name = "spr_" + file.substr(0, file.size() - 4);
    std::replace(name.begin(), name.end(), '/', '_');
    return load_sprite(name, file);
}

std::string season_dir(RaceMode mode) {
    return mode == RaceMode::halloween ? "g6_racing/season/halloween/" : "g6_racing/season/india/";
}

// The decoration word of a seasonal choose challenge and its number of styles.
struct SeasonRow {
    std::string word;
    // Zero marks a challenge without a seasonal row, and build_seasonal() then makes no buttons.
    int buttons = 0;
};

// Reads challenge_type for the flashlight, so the type has to be drawn before this is called.
SeasonRow season_row(const obj_g6_control& c) {
    const std::string& n = c.challenge_name;
    bool halloween = c.mode == RaceMode::halloween;
    if (n == "choose_flags") return {"flag", halloween ? 4 : 3};
    if (n == "choose_garland") return {"garland", 4};
    if (n == "choose_garland_with_bulbs") return {"garland_with_bulbs", 4};
    if (n == "choose_paper_garland") return {"paper_garland", 5};
    if (n == "choose_silhouette") return {"silhouette", 4};
    if (n == "choose_ridgepole") return {"ridgepole", 3};
    if (n == "choose_flashlight") {
        // Type 1 gives flashlight_2 with 3 buttons; type 2 gives flashlight_3 with 5.
        return {"flashlight_" + std::to_string(c.challenge_type + 1),
                c.challenge_type == 2 ? 5 : 3};
    }
    return {};
}

// The button picture of style n and the decoration it puts on the houses.
std::string season_button_file(const obj_g6_control& c, const std::string& word, int n) {
    std::string dir = season_dir(c.mode) + c.challenge_name + "/";
    // This one row has no separate slot_ pictures: the button shows the decoration itself.
    if (c.mode == RaceMode::halloween && c.challenge_name == "choose_flags")
        return dir + "flag_" + std::to_string(n) + ".png";
    return dir + "slot_" + word + "_" + std::to_string(n) + ".png";
}

// Relies on choose_btn_name left by build_seasonal(). n counts from 1, so word flashlight_2 with n
// = 3 ends in flashlight_2_3.png.
std::string season_decoration_file(const obj_g6_control& c, int n) {
    return season_dir(c.mode) + c.challenge_name + "/" + c.choose_btn_name + "_" +
           std::to_string(n) + ".png";
}

obj_g6_btn_choose* make_button(double x, double y, double depth, SpriteId answer, int correct) {
    auto* b = rt().instance_create<obj_g6_btn_choose>(x, y, depth);
    dlog("$CREATED_CHOOSE_BTN$");
    b->answer = answer;
    b->is_correct = correct;
    return b;
}

// The order matters: the flashlight type is settled first because season_row() depends on it, and
// the word is stored before a press can ask for the decoration file.
void build_seasonal(obj_g6_control& c, double row_y, double depth) {
    if (c.mode == RaceMode::diwali && c.challenge_name == "choose_flashlight") {
        c.challenge_type = rt().random().irandom(2);
        // The tutorial overrides the draw with the five-button type. Its flag is cleared and saved
        // here, when the row is built, not when it is answered.
        if (global.racing_choose_tutorial == 1) {
            c.challenge_type = 2;
            global.racing_choose_tutorial = 0;
            save_racing_tutorials();
        }
    }
    if (c.mode == RaceMode::diwali && c.challenge_name == "choose_ridgepole") {
        c.ridgepole.spr = picture("g6_racing/season/india/choose_ridgepole/pillars.png");
        // Cleared first so a second ridgepole challenge in the same race does not add to the
        // earlier coordinates.
        c.ridgepole.coord.clear();
        for (double px : {720.0, 2160.0, 3600.0, 5040.0})
            c.ridgepole.coord.emplace_back(px, 315 - c.bg_vertical_shift);
        dlog("$RIDGEPOLE_SET$");
    }
    SeasonRow row = season_row(c);
    if (row.buttons == 0) return;
    c.choose_btn_name = row.word;
    if (c.mode == RaceMode::diwali && row.buttons == 3) dlog("CHOOSE_FLAGS_BTN_CREATE");
    // Buttons stand 200 apart, and each start keeps the row centred 500 left of the stop: five run
    // from -900 to -100, four from -800 to -200, three from -700 to -300.
    double first_dx = row.buttons == 5 ? -900 : row.buttons == 4 ? -800 : -700;
    for (int i = 0; i < row.buttons; ++i) {
        SpriteId a = picture(season_button_file(c, row.word, i + 1));
        // Every style is passed as correct, so any press answers the row. style counts from 0
        // while the picture numbers count from 1.
        obj_g6_btn_choose* b =
            make_button(c.challenge_point + first_dx + 200 * i, row_y, depth, a, 1);
        b->style = i;
    }
    // Raised last, when the type, the word and any ridgepole coordinates are already in place.
    rt().event_user(&c, obj_g6_control::set_assemble_coord_event);
}

// Where a regular prop stands and what it plays.
struct PropRow {
    const char* challenge;
    // A function instead of an index, so the object index is asked for when a prop is built and
    // not when the table is filled.
    ObjectIndex (*object)();
    const char* file;
    double scale, dx, y, depth;  // y before the shift, depth from the vehicle
    const char* idle;
};

const std::vector<PropRow>& prop_rows() {
    // Filled on the first call and never changed afterwards, so the pointers prop_row() returns
    // stay valid.
    static const std::vector<PropRow> rows = {
        {"choose_traffic_light", object_of<obj_g6_traffic_light>,
         "g6_racing/choose/choose_traffic_light/choose_traffic_light.json", 0.5, -290, 456, -10,
         "idle_0"},
        {"choose_puddle", object_of<obj_g6_puddle>, "g6_racing/choose/choose_puddle/puddle.json",
         0.5, -300, 550, 5, "idle_0"},
        {"choose_hatch", object_of<obj_g6_hatch>, "g6_racing/choose/choose_hatch/choose_hatch.json",
         0.5, -212, 550, 5, "idle_0_0"},
        {"choose_branch", object_of<obj_g6_branch>,
         "g6_racing/choose/choose_branch/choose_branch.json", 1, -380, 550, 10, "idle"},
        {"choose_stone", object_of<obj_g6_stone>, "g6_racing/choose/choose_stone/choose_stone.json",
         0.5, -380, 565, 10, "idle_0"},
        {"choose_sand", object_of<obj_g6_stone>, "g6_racing/choose/choose_sand/choose_sand.json",
         0.5, -380, 565, 10, "idle_0"},
        {"choose_animal", object_of<obj_g6_animal>,
         "g6_racing/choose/choose_animal/choose_animals.json", 1, -380, 400, -5, "idle_1_0"},
    };
    return rows;
}

// Gives null for an unknown name; both build_regular() and ChooseProp::create() check for it and
// stop.
const PropRow* prop_row(const std::string& challenge) {
    for (const PropRow& r : prop_rows()) {
        if (challenge == r.challenge) return &r;
    }
    return nullptr;
}

std::string hatch_file(int form) {
    return std::string("g6_racing/choose/choose_hatch/") +
           hatch_forms[static_cast<std::size_t>(form)] + "_3.png";
}

// Draws one of 0..n-1 other than `not_this`.
int other_than(int not_this, int n) {
    // Draws from one value fewer and steps over the excluded one. With not_this = 1 and n = 3 the
    // draw is 0 or 1: 0 stays and 1 becomes 2. n must be at least 2.
    int k = rt().random().irandom(n - 2);
    return k >= not_this ? k + 1 : k;
}

void build_regular(obj_g6_control& c, double row_y, double depth, double vehicle_depth) {
    const std::string& name = c.challenge_name;
    const PropRow* row = prop_row(name);
    if (!row) return;
    // A coin toss for the side the right button takes; the two x positions are swapped by it
    // further down.
    bool left_right = rt().random().irandom(1) == 0;
    double shift = c.bg_vertical_shift;
    // The cast is unchecked, so every object in prop_rows() must derive from ChooseProp. Its
    // create() looks up the same row again for the scale and skeleton.
    auto* prop = static_cast<ChooseProp*>(rt().instance_create_object(
        row->object(), c.challenge_point + row->dx, row->y - shift, vehicle_depth + row->depth));
    std::string dir = "g6_racing/choose/" + name + "/";
    SpriteId right = -1, wrong = -1;
    Colour right_colour = c_white, wrong_colour = c_white;
    double right_scale = 1, wrong_scale = 1;
    if (name == "choose_traffic_light") {
        c.traffic_light_x = prop->x;
        load_sprite("spr_zebra", dir + "zebra.png");
        // Green is the right answer; the wrong one is yellow or red with equal chance.
        right = picture(dir + "spr_green_light_btn.png");
        wrong = picture(dir + (rt().random().irandom(1) ? "spr_yellow_light_btn.png"
                                                        : "spr_red_light_btn.png"));
    } else if (name == "choose_hatch") {
        auto* hatch = static_cast<obj_g6_hatch*>(prop);
        int form = rt().random().irandom(5);
        int colour = rt().random().irandom(2);
        hatch->form_number = form;
        // The suffix is kept for the later animations as well: form 3 starts in idle_3_0, plays
        // action_3 and ends in idle_3_1.
        hatch->suffix = pose_suffix(form);
        hatch->pose("idle" + hatch->suffix + "_0");
        for (const char* slot : hatch_slots[static_cast<std::size_t>(form)])
            skeleton_slot_colour_set(*hatch, slot, hatch_colours[static_cast<std::size_t>(colour)],
                                     1);
        // The wrong button differs from the hatch in exactly one trait. For a red octagon it is
        // either an octagon in green or blue, or another form in red, so it never matches the
        // right one.
        int wrong_form = form;
        right_colour = wrong_colour = hatch_colours[static_cast<std::size_t>(colour)];
        if (rt().random().irandom(1) == 0) {
            wrong_colour = hatch_colours[static_cast<std::size_t>(other_than(colour, 3))];
        } else {
            wrong_form = other_than(form, 6);
        }
        right = picture(hatch_file(form));
        wrong = picture(hatch_file(wrong_form));
        right_scale = form == 5 ? 0.8 : 1;
        wrong_scale = wrong_form == 5 ? 0.8 : 1;
    } else {
        if (name == "choose_animal") {
            auto* animal = static_cast<obj_g6_animal*>(prop);
            // Kinds count from 1, unlike the hatch forms, so kind 2 waits in idle_2_0. The pose
            // replaces the idle_1_0 that create() showed.
            animal->animal_determin_num = rt().random().irandom_range(1, 3);
            animal->suffix = pose_suffix(animal->animal_determin_num);
            animal->pose("idle" + animal->suffix + "_0");
        }
        right = picture(dir + "spr_correct_btn.png");
        wrong = picture(dir + "spr_wrong_btn.png");
    }
    double left_x = c.challenge_point - 600, right_x = c.challenge_point - 350;
    obj_g6_btn_choose* good = make_button(left_right ? left_x : right_x, row_y, depth, right, 1);
    obj_g6_btn_choose* bad = make_button(left_right ? right_x : left_x, row_y, depth, wrong, 0);
    // Colour and scale keep their neutral values, white and 1, for everything except the hatch.
    good->color = right_colour;
    good->scale = right_scale;
    bad->color = wrong_colour;
    bad->scale = wrong_scale;
}

// The name parameter is ignored; both builders read challenge_name from the control object
// instead.
void build_choose(obj_g6_control& c, const std::string&, bool first) {
    dlog("$EVENT_USER_1_BEGIN$");
    SpriteId slot = picture("g6_racing/choose/slot.png");
    Renderer& r = rt().renderer();
    // Only the first row has a fixed height. Later ones are worked out from the room, view and
    // slot heights: 600, 600 and 200 would give 1000 / 2 - 7 = 493.
    double row_y = first
                       ? first_row_y
                       : (rt().room_height() + rt().view().h - r.sprite_get_height(slot)) / 2.0 - 7;
    obj_g6_machine* m = rt().first<obj_g6_machine>();
    // Without a vehicle, a depth near the control object's stands in, so the row can still be
    // built. Smaller depths lie in front, which puts the buttons before the vehicle.
    double vehicle_depth = m ? m->depth : c.depth - 15;
    double depth = vehicle_depth - 10;
    if (c.mode == RaceMode::regular) {
        build_regular(c, row_y, depth, vehicle_depth);
    } else {
        build_seasonal(c, row_y, depth);
    }
}

// The buttons of the challenge being answered.
std::vector<obj_g6_btn_choose*> open_row() {
    std::vector<obj_g6_btn_choose*> row;
    for (obj_g6_btn_choose* b : rt().all<obj_g6_btn_choose>()) {
        // Answered rows keep existing while they slide away, so the solved mark is what separates
        // them from the current row.
        if (!b->solved) row.push_back(b);
    }
    return row;
}

}  // namespace

// --- Answer button ---

void obj_g6_btn_choose::create() {
    obj_btn::create();
    sprite_index = picture("g6_racing/choose/slot.png");
}

void obj_g6_btn_choose::step() {
    obj_btn::step();
    if (!move_down) return;
    // From the first row's 515, at 5 a step, a button passes 1000 on its 98th step and removes
    // itself.
    y += slide_step;
    if (y > gone_below) rt().instance_destroy(this);
}

void obj_g6_btn_choose::draw() {
    Renderer& r = rt().renderer();
    if (!r.sprite_exists(sprite_index)) return;
    r.draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, c_white, 1);
    // A right press leaves the slot empty, as its picture has been given away; a wrong press keeps
    // the picture but greys it.
    bool answered_here = is_pressed && is_correct;
    if (answered_here || answer < 0 || !r.sprite_exists(answer)) return;
    Colour blend = is_pressed ? grey : color;
    r.draw_sprite_ext(answer, 0, x, y, image_xscale * scale, image_yscale * scale, 0, blend, 1);
}

void obj_g6_btn_choose::click() {
    // Blocks repeated presses and presses on a row that is sliding out, so challenge_index rises
    // once per row.
    if (solved || is_pressed) return;
    obj_g6_control* c = control();
    if (!c || c->win) return;
    is_pressed = 1;
    // A wrong press switches off this button alone. The row stays open, with hints and tutorial
    // untouched, until the right one is pressed.
    if (!is_correct) {
        is_enable = 0;
        mt_enable = false;
        return;
    }
    global.challenge_index += 1;
    for (obj_g6_btn_choose* b : open_row()) {
        // Marks the wrong button too, otherwise open_row() would count it as part of the next
        // challenge.
        b->solved = true;
        b->mt_enable = false;
        b->move_down = 1;
    }
    remove_race_hints();
    // A negative alarm does not fire, so no hint turns up for a row already answered.
    c->alarm[obj_g6_control::show_hint_alarm] = -1;
    bool tutorial_ends = c->is_first_challenge && global.racing_choose_tutorial == 1;
    if (c->mode == RaceMode::regular) {
        if (tutorial_ends) {
            global.racing_choose_tutorial = 0;
            save_racing_tutorials();
        }
        std::vector<ChooseProp*> props = rt().all<ChooseProp>();
        if (props.empty()) {
            complete_challenge();  // a prop that could not be made must not hold the race
        } else {
            // Solved props can still be standing from earlier stops, so the last in the list is
            // taken. The challenge completes later, in action_ended().
            props.back()->start_action();
        }
        return;
    }
    std::string file = season_decoration_file(*c, style + 1);
    if (c->mode == RaceMode::halloween) {
        if (c->challenge_name == "choose_silhouette") {
            // Silhouettes are made of several pictures per style, so the index is stored and no
            // single file is loaded.
            c->btn_choosed_inx = style;
        } else {
            dlog("$LOAD$");
            c->spr_halloween_racing_asm_thing = picture(file);
        }
        c->is_draw_halloween_racing_asm_thing = 1;
        if (tutorial_ends) {
            global.racing_choose_tutorial = 0;
            save_racing_tutorials();
        }
    } else {
        dlog("$LOAD$");
        c->spr_india_racing_asm_thing = picture(file);
        c->is_draw_india_racing_asm_thing = 1;
    }
    complete_challenge();
}

// --- Props ---

void ChooseProp::create() {
    obj_g6_control* c = control();
    // The row is found through the current challenge, not the class, because stone and sand share
    // obj_g6_stone but not a skeleton. The sprite name also holds the challenge name to keep them
    // apart.
    const PropRow* row = c ? prop_row(c->challenge_name) : nullptr;
    if (!row) return;
    image_xscale = image_yscale = row->scale;
    show("spr_" + c->challenge_name, row->file, row->idle);
}

void ChooseProp::start_action() { act("action" + suffix); }

void ChooseProp::step() {
    if (!fading_) return;
    // Takes about ten steps from full opacity, then the prop removes itself.
    image_alpha -= 0.1;
    if (image_alpha <= 0) rt().instance_destroy(this);
}

void ChooseProp::action_ended(const std::string&) {
    // The branch has no end pose: it completes the challenge and disappears, so it must return
    // before the pose below.
    if (dynamic_cast<obj_g6_branch*>(this)) {
        complete_challenge();
        rt().instance_destroy(this);
        return;
    }
    // Without a suffix the end pose is idle_1; with _2 it is idle_2_1.
    pose(suffix.empty() ? "idle_1" : "idle" + suffix + "_1");
    complete_challenge();
    if (auto* stone = dynamic_cast<obj_g6_stone*>(this)) {
        stone->dissolve = 1;
        // Stone and sand fade only after the challenge is complete, so the race does not wait for
        // them.
        fading_ = true;
    }
}

void plug_choose_family() { plug_challenge_family(Family::choose, build_choose); }

}  // namespace wy::game
