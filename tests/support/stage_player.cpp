/*
 * Drives each workshop room through a PlayBot by polling live game objects until they are ready,
 * turning their positions into finger coordinates, and waiting for the game to react before the
 * next gesture. play_stage() loops over play_current_room(), which picks a player by room number
 * and records the room in played_. The steps within a room follow the game's own order, for
 * example grinder before brush, because later tools are waited for. Each wait has a frame budget,
 * so a stuck game fails the test instead of hanging it.
 */
#include "tests/support/stage_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/workshop/g1_assemble/parts.h"
#include "game/workshop/g2_wash/brush.h"
#include "game/workshop/g2_wash/foam_gun.h"
#include "game/workshop/g2_wash/wash_state.h"
#include "game/workshop/g2_wash/water.h"
#include "game/workshop/g3_fueling/gun.h"
#include "game/workshop/g3_fueling/machine.h"
#include "game/workshop/g3_fueling/pump.h"
#include "game/workshop/g4_building/control.h"
#include "game/workshop/g4_building/entity.h"
#include "game/workshop/g5_repair/spot.h"
#include "game/workshop/g5_repair/tools.h"

namespace wy::test {
namespace {

using namespace wy::game;

Runtime& rt() { return Runtime::current(); }

// The frames a room may take before its controller builds what the child handles.
constexpr int settle_frames = 120;

// The room is handing on: the game changed room or a change is on its way.
bool left(int room) { return rt().room() != room || rt().ended(); }

// Takes one Tool to each damage spot in turn and waits for that spot to reach state `done`. A
// failed ASSERT leaves only this helper, so the caller runs on with the failure recorded.
template <class Tool>
void work_every_spot(PlayBot& bot, int done) {
    // The wait's lambda fills this in by reference, so it is non-null once the assertion below has
    // passed.
    Tool* tool = nullptr;
    ASSERT_TRUE(bot.wait_until(
        [&] {
            tool = rt().first<Tool>();
            return tool && tool->mt_enable && !tool->moveIn;
        },
        settle_frames));
    for (obj_g5_damage* spot : rt().all<obj_g5_damage>()) {
        // The same tool serves each spot, so it has to be enabled and no longer moving in before
        // it can be picked up again.
        ASSERT_TRUE(bot.wait_until([&] { return tool->mt_enable && !tool->moveIn; }, 120));
        // The grip is the centre of the skeleton's bounds, not the tool's origin; the md check
        // after the press proves that the touch took hold.
        const Rect b = skeleton_get_bounds(*tool);
        const double ax = (b.left + b.right) / 2, ay = (b.top + b.bottom) / 2;
        bot.press(ax, ay);
        ASSERT_TRUE(tool->md) << "press at " << ax << "," << ay;
        const ToolKind& k = tool->kind();
        // The finger's goal puts the tool's working point on the spot, wherever the tool was
        // gripped. With spot x 300, work_dx 40 and finger_dx 10, the finger goes to 270.
        const double tx = spot->x - k.work_dx + obj_g5_tool::finger_dx;
        const double ty = spot->y - k.work_dy + obj_g5_tool::finger_dy;
        bot.drag({{(ax + tx) / 2, (ay + ty) / 2}, {tx, ty}});
        // The tool must have begun its work before the finger lifts; releasing earlier could drop
        // it short of the spot.
        ASSERT_TRUE(bot.wait_until([&] { return tool->moveAction; }, 60))
            << "spot " << spot->ind << " at " << spot->x << "," << spot->y;
        bot.release(tx, ty);
        ASSERT_TRUE(bot.wait_until([&] { return spot->state == done; }, 400));
    }
}

// A point of the instance's touch area, as near its origin as can be: on the GL renderer a
// picture's origin can lie on a transparent corner.
Point touch_point(const mtObj& inst) {
    // The origin is preferred; otherwise rings 8 px apart are searched outwards to 240 px, with 32
    // directions on each, and the first hit wins. If nothing is hit, the origin is returned
    // anyway.
    if (inst.contains(inst.x, inst.y)) return {inst.x, inst.y};
    for (double r = 8; r <= 240; r += 8) {
        for (double a = 0; a < 6.283; a += 0.2) {
            const double px = inst.x + r * std::cos(a), py = inst.y + r * std::sin(a);
            if (inst.contains(px, py)) return {px, py};
        }
    }
    return {inst.x, inst.y};
}

// Drags a tool held at (x, y) horizontally to `to` in 15-px steps.
void drag_across(PlayBot& bot, double& x, double y, double to) {
    // x is the caller's variable and follows the finger, so a later drag or release continues from
    // there. The last step is clamped: from 100 to 140 it visits 115, 130 and 140. Starting at
    // `to` drags nothing.
    const double step = to > x ? 15 : -15;
    while ((step > 0 && x < to) || (step < 0 && x > to)) {
        x = step > 0 ? std::min(to, x + step) : std::max(to, x + step);
        bot.drag({{x, y}});
    }
}

}  // namespace

void StagePlayer::play_assemble() {
    ASSERT_TRUE(bot_.wait_until([] { return !g1_parts().empty(); }, settle_frames));
    place_all_parts();
    // An ASSERT inside place_all_parts() returns only from that method, so the failure is checked
    // here before waiting up to 900 frames for the room to end.
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(bot_.wait_until([] { return left(rm_g1_assemble); }, 30 * 30));
}

void StagePlayer::place_all_parts() {
    // Each turn looks up the first unplaced part afresh and places it, so parts already placed are
    // skipped. The bound of 40 stops the loop even if parts never run out.
    for (int guard = 0; guard < 40; ++guard) {
        obj_g1_part* part = nullptr;
        for (obj_g1_part* p : g1_parts()) {
            if (!p->placed) {
                part = p;
                break;
            }
        }
        if (!part) break;
        ASSERT_TRUE(bot_.wait_until([&] { return !part->busy; }, 60));
        obj_g1_partPlace* place = g1_silhouette_of(part->ind);
        ASSERT_NE(place, nullptr);
        // The target is copied before the gesture, so the silhouette is not read again once the
        // part has been dropped.
        const double tx = place->x, ty = place->y;
        bot_.press(part->x, part->y);
        bot_.drag({{(part->x + tx) / 2, (part->y + ty) / 2}, {tx, ty}});
        bot_.release(tx, ty);
        ASSERT_TRUE(bot_.wait_until([&] { return part->placed; }, 60))
            << "part " << part->ind << " of " << global.cur_house << "/" << global.cur_stage;
    }
}

void StagePlayer::play_fueling() {
    ASSERT_TRUE(
        bot_.wait_until([] { return g3_machine() && rt().first<obj_g3_gun>(); }, settle_frames));
    obj_g3_gun* gun = rt().first<obj_g3_gun>();
    obj_g3_machine* m = g3_machine();
    // A target of (0, 0) is taken as not set yet; aiming before either coordinate changes would
    // send the nozzle to the wrong place.
    ASSERT_TRUE(bot_.wait_until([&] { return gun->mt_enable && (m->tarX != 0 || m->tarY != 0); },
                                settle_frames));
    // The nozzle's tip onto the tank; a drop that missed flies home and is tried again.
    for (int attempt = 0; attempt < 3 && !(g3_pump() && g3_pump()->act); ++attempt) {
        ASSERT_TRUE(bot_.wait_until([&] { return gun->mt_enable && !gun->busy; }, 120));
        // The nozzle keeps its offset from the finger.
        const Point at = touch_point(*gun);
        // The grip's offset from the gun's origin is added back, so the tip lands on the target.
        // Gripped 16 px right of the origin, the finger must also stop 16 px further right.
        const double tx = m->tarX - obj_g3_gun::tip_x + (at.x - gun->x);
        const double ty = m->tarY - obj_g3_gun::tip_y + (at.y - gun->y);
        bot_.press(at.x, at.y);
        bot_.drag({{(at.x + tx) / 2, (at.y + ty) / 2}, {tx, ty}});
        bot_.release(tx, ty);
        // The result is deliberately unused: a timeout means a miss, and the loop condition
        // decides whether to try again.
        bot_.wait_until([] { return g3_pump() && g3_pump()->act; }, 120);
    }
    ASSERT_TRUE(g3_pump() && g3_pump()->act) << "the nozzle never went in";
    // Presses until the station's fill reaches 1, at most eight times, waiting out the pump's busy
    // state before each tap. The pump may vanish meanwhile, which ends the pressing.
    for (int press = 0; press < 8 && g3_station()->fill < 1; ++press) {
        ASSERT_TRUE(bot_.wait_until([] { return !g3_pump() || !g3_pump()->busy; }, 60));
        if (!g3_pump()) break;
        bot_.tap(g3_pump()->x, g3_pump()->y + obj_g3_pump::circle_below);
    }
    ASSERT_TRUE(bot_.wait_until([] { return left(rm_g3_fueling); }, 30 * 30));
}

void StagePlayer::play_building() {
    auto control_layer = [] {
        for (obj_g4_entity* e : rt().all<obj_g4_entity>()) {
            if (e->control) return e;
        }
        // The cast gives both returns the same type, which the lambda's return type deduction
        // requires.
        return static_cast<obj_g4_entity*>(nullptr);
    };
    ASSERT_TRUE(bot_.wait_until([&] { return control_layer() != nullptr; }, settle_frames));
    // The budget counts 1800 turns of the loop, and the control layer is looked up again on each
    // one.
    for (int frames = 0; frames < 60 * 30 && !left(rm_g4_building); ++frames) {
        obj_g4_entity* layer = control_layer();
        // Taps only while the layer idles with no click pending, so one step gets one tap; other
        // turns just let the game run.
        if (layer && !layer->do_click && skeleton_animation_get(*layer).starts_with("idle_")) {
            bot_.tap(512, 288);
        } else {
            bot_.step();
        }
    }
    ASSERT_TRUE(left(rm_g4_building))
        << "the scene of " << global.cur_house << "/" << global.cur_stage << " did not complete";
}

void StagePlayer::play_repair() {
    ASSERT_TRUE(
        bot_.wait_until([] { return rt().first<obj_g5_grinder>() != nullptr; }, settle_frames));
    // The grinder must bring all spots to bare first; the second call then waits for the brush to
    // appear and paints the same spots.
    work_every_spot<obj_g5_grinder>(bot_, obj_g5_damage::bare);
    work_every_spot<obj_g5_brush>(bot_, obj_g5_damage::painted);
    ASSERT_TRUE(bot_.wait_until([] { return left(rm_g5_repair); }, 60 * 30));
}

void StagePlayer::play_wash() {
    ASSERT_TRUE(bot_.wait_until([] { return wash_state() != nullptr; }, settle_frames));
    obj_g2_bubleholder* w = wash_state();
    // The foam: the nozzle swept row by row over the machine until the gun is done; a pass
    // that leaves too much bare sends the gun home, and the child sprays again.
    obj_g2_foamgun* g = rt().first<obj_g2_foamgun>();
    for (int pass = 0; pass < 4 && g && !g->busy; ++pass) {
        ASSERT_TRUE(bot_.wait_until(
            [&] {
                g = rt().first<obj_g2_foamgun>();
                return !g || g->busy || g->mt_enable;
            },
            settle_frames));
        // A missing or busy gun means the foaming is over, so the brush comes next.
        if (!g || g->busy) break;
        double fx = g->x, fy = g->y;
        bot_.press(fx, fy);
        const double left_x = w->pic_left(), top = w->pic_top();
        const double right = left_x + w->pic_width(), bottom = top + w->pic_height();
        // Rows are 20 px apart, and odd passes start 10 px lower to run between the earlier rows:
        // with top at 100, first 100, 120, then 110, 130. Both loops stop as soon as the gun turns
        // busy.
        for (double ny = top + 10 * (pass % 2); ny <= bottom && !g->busy; ny += 20) {
            for (double nx = right + 60; nx >= left_x && !g->busy; nx -= 30) {
                // The sweep is planned for the nozzle, so its offset is subtracted to get the
                // finger's position.
                fx = nx - obj_g2_foamgun::nozzle_dx;
                fy = ny - obj_g2_foamgun::nozzle_dy;
                bot_.drag({{fx, fy}});
            }
        }
        bot_.release(fx, fy);
        // Looked up again so that the loop condition does not read a pointer obtained before the
        // release.
        g = rt().first<obj_g2_foamgun>();
    }
    // The brush, then the water column: each rolled across and back.
    obj_g2_brush* b = nullptr;
    // Water already present also ends this wait. In that case b may be null, which is why the
    // brush is used only when no water is found.
    ASSERT_TRUE(bot_.wait_until(
        [&] {
            b = rt().first<obj_g2_brush>();
            return rt().first<obj_g2_water_figater>() ||
                   (b && b->rolling && !b->busy && !b->flying());
        },
        400));
    if (!rt().first<obj_g2_water_figater>()) {
        double bx = b->x;
        bot_.press(bx, b->y);
        drag_across(bot_, bx, b->y, obj_g2_brush::maxx);
        drag_across(bot_, bx, b->y, obj_g2_brush::minx);
        bot_.release(bx, b->y);
    }
    obj_g2_water_figater* c = nullptr;
    ASSERT_TRUE(bot_.wait_until(
        [&] {
            c = rt().first<obj_g2_water_figater>();
            return c && c->running && !c->move_in;
        },
        400));
    // cx tracks the finger through both sweeps, so the release happens where the second one ended.
    double cx = c->x;
    bot_.press(cx, c->y);
    drag_across(bot_, cx, c->y, obj_g2_water_figater::maxx);
    drag_across(bot_, cx, c->y, obj_g2_water_figater::minx);
    bot_.release(cx, c->y);
    ASSERT_TRUE(bot_.wait_until([] { return left(rm_g2_wash); }, 60 * 30));
}

bool StagePlayer::play_current_room() {
    // Read before playing, because the room number may have changed by the time it is recorded.
    const int room = rt().room();
    switch (room) {
        case rm_g1_assemble:
            play_assemble();
            break;
        case rm_g3_fueling:
            play_fueling();
            break;
        case rm_g4_building:
            play_building();
            break;
        case rm_g5_repair:
            play_repair();
            break;
        case rm_g2_wash:
            play_wash();
            break;
        case rm_g6_racing:
            racer_.play_race_room();
            break;
        case rm_g6_pit_stop:
            racer_.leave_pit_stop();
            break;
        default:
            return false;
    }
    // A room is recorded, and true returned, even if its player failed an assertion; callers have
    // to check HasFatalFailure() themselves.
    played_.push_back(room);
    return true;
}

void StagePlayer::play_stage(int rooms) {
    // The starting house and stage tell this stage's assemble room, which is played, from the next
    // stage's, which ends the loop.
    const int house = global.cur_house, stage = global.cur_stage;
    for (int played = 0; played < rooms; ++played) {
        const int room = rt().room();
        if (room == rm_g1_assemble && (global.cur_house != house || global.cur_stage != stage))
            return;
        if (!play_current_room()) return;
        if (::testing::Test::HasFatalFailure()) return;
        // The next room, after the transition.
        ASSERT_TRUE(bot_.wait_until([&] { return rt().room() != room || rt().ended(); }, 120));
        // left() also accepts an ended game, so a room player can finish normally on one; here it
        // becomes a failure.
        ASSERT_FALSE(rt().ended()) << "the game ended after room " << room;
    }
}

}  // namespace wy::test
