#pragma once
// The repair room entered directly for a stage on the built asset tree, and the bot's way of
// working every spot with a tool: press the tool, bring its working point onto the spot, let go
// as soon as the tool has taken over.
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/workshop/g5_repair/spot.h"
#include "game/workshop/g5_repair/tools.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {

class RepairRoom : public GameTest {
protected:
    void enter_repair(int house, int stage, const std::function<void(GameOptions&)>& adjust = {}) {
        start_game([&](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            if (adjust) adjust(o);
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_room(rm_langsel, 300));
        global.cur_house = house;
        global.cur_stage = stage;
        room_goto_f(rm_g5_repair);
        ASSERT_TRUE(bot->wait_room(rm_g5_repair, 120));
        ASSERT_TRUE(
            bot->wait_until([this] { return rt().first<obj_g5_grinder>() != nullptr; }, 30));
    }

    // Inside the tool's current pose.
    static Point tool_press_point(Instance& tool) {
        Rect b = skeleton_get_bounds(tool);
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }

    // The finger point that puts the tool's working point on the spot.
    static Point finger_for(const obj_g5_tool& tool, const obj_g5_damage& spot) {
        const ToolKind& k = tool.kind();
        return {spot.x - k.work_dx + obj_g5_tool::finger_dx,
                spot.y - k.work_dy + obj_g5_tool::finger_dy};
    }

    // Works every spot the tool takes until each reaches `done`, one touch per spot.
    template <class Tool>
    void work_every_spot(int done) {
        Tool* tool = nullptr;
        ASSERT_TRUE(bot->wait_until(
            [&] {
                tool = rt().first<Tool>();
                return tool && tool->mt_enable && !tool->moveIn;
            },
            120));
        for (obj_g5_damage* spot : rt().all<obj_g5_damage>()) {
            ASSERT_TRUE(bot->wait_until([&] { return tool->mt_enable && !tool->moveIn; }, 120));
            Point at = tool_press_point(*tool);
            bot->press(at.x, at.y);
            ASSERT_TRUE(tool->md) << "press at " << at.x << "," << at.y;
            Point to = finger_for(*tool, *spot);
            bot->drag({{(at.x + to.x) / 2, (at.y + to.y) / 2}, to});
            ASSERT_TRUE(bot->wait_until([&] { return tool->moveAction; }, 60))
                << "spot " << spot->ind << " at " << spot->x << "," << spot->y;
            bot->release(to.x, to.y);
            ASSERT_TRUE(bot->wait_until([&] { return spot->state == done; }, 400));
        }
    }

    std::unique_ptr<wy::test::PlayBot> bot;
};

}  // namespace wy::game::test
