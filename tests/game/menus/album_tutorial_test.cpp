// The album tutorial played by the bot: the hand places the newest machine, the child places
// the next one, turns the page, taps the machine the pointer shows, and the card starts its
// stage by itself.
#include <gtest/gtest.h>

#include "game/core/touch/hint_hand.h"
#include "game/menus/album/album_page.h"
#include "game/menus/album/album_tutorial.h"
#include "game/menus/album/machine_card.h"
#include "tests/game/menus/album_fixture.h"

namespace wy::game::test {
namespace {

class AlbumTutorial : public AlbumTest {
protected:
    bool progress_is(int progress, int limit) {
        return bot->wait_until([&] { return global.collection_tutorial_progress == progress; },
                               limit);
    }
    // The tutorial's events in the order they were sent.
    std::vector<std::string> tutorial_lines() const {
        std::vector<std::string> lines;
        for (const std::string& l : game->runtime().log().lines())
            if (l.starts_with("$$ collection->tutorial_")) lines.push_back(l);
        return lines;
    }
    // The page's silhouette the pointer's hand shows: the only touchable one.
    obj_collection_machine* pointed_silhouette() {
        obj_collection_machine* found = nullptr;
        for (auto* m : rt().all<obj_collection_machine>()) {
            if (m->in_bar || !m->mt_enable) continue;
            if (found) return nullptr;
            found = m;
        }
        return found;
    }
};

TEST_F(AlbumTutorial, FourStepsLeadThroughTheCardIntoItsStage) {
    tutorial_progress = 0;
    ASSERT_NO_FATAL_FAILURE(enter(3));
    constexpr int step_frames = 20 * 30;

    // 1: the hand carries the newest machine onto its silhouette, the child only watches.
    const std::string newest = bar_machine(0)->name_;
    for (auto* m : rt().all<obj_collection_machine>()) EXPECT_FALSE(m->mt_enable) << m->name_;
    ASSERT_TRUE(progress_is(1, step_frames));
    EXPECT_EQ(bot->collection_map()[newest], 2);

    // 2: the hand shows the way and the child drags the next machine there.
    obj_collection_machine* next = nullptr;
    ASSERT_TRUE(bot->wait_until(
        [&] {
            next = bar_machine(0);
            return next && next->mt_enable && !next->glide.on &&
                   rt().first<obj_collection_hand>() != nullptr;
        },
        step_frames));
    const std::string next_name = next->name_;
    bot->press(next->x, next->y);
    bot->step(40);  // the page with its silhouette slides in if it was not shown
    obj_collection_machine* silhouette = next->twin();
    ASSERT_NE(silhouette, nullptr) << next_name;
    const double tx = silhouette->x, ty = silhouette->y;
    bot->drag({{(next->x + tx) / 2, (next->y + ty) / 2}, {tx, ty}});
    bot->release(tx, ty);
    EXPECT_EQ(global.collection_tutorial_progress, 2);
    EXPECT_EQ(bot->collection_map()[next_name], 2);

    // 3: a hand on the right arrow; the child turns the page.
    auto* arrow = dynamic_cast<obj_collection_page_arrow*>(rt().find(album->right_arrow));
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(bot->wait_until(
        [&] { return arrow->mt_enable && rt().first<obj_g4_hand>() != nullptr; }, step_frames));
    const int page = album->cur_page;
    bot->tap(*arrow);
    ASSERT_TRUE(progress_is(3, 30));
    EXPECT_NE(album->cur_page, page);

    // 4: the pointer shows the next machine to win; its card presses itself into its stage.
    obj_collection_machine* pointed = nullptr;
    ASSERT_TRUE(bot->wait_until(
        [&] {
            pointed = pointed_silhouette();
            return pointed && rt().first<obj_g4_hand>() != nullptr;
        },
        step_frames));
    EXPECT_EQ(pointed->name_, tutorial_pointer_machine());
    EXPECT_EQ(pointed->type, 0);
    bot->tap(pointed->x, pointed->y);
    auto* card = rt().first<obj_collection_dlg>();
    ASSERT_NE(card, nullptr);
    const int house = card->house, stage = card->stage;
    EXPECT_EQ(house, 0);
    EXPECT_EQ(stage, 3);  // the house's next stage
    ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 7 * 30));
    EXPECT_EQ(global.cur_house, house);
    EXPECT_EQ(global.cur_stage, stage);
    EXPECT_EQ(global.collection_tutorial_progress, 4);
    EXPECT_EQ(global.collection_tutorial_on, 0);
    EXPECT_EQ(bot->player_map()["collection_tutorial_progress"], "4");

    std::vector<std::string> expected;
    for (const std::vector<std::string>& e :
         std::vector<std::vector<std::string>>{{"collection", "tutorial_1", "start"},
                                               {"collection", "tutorial_1", "success"},
                                               {"collection", "tutorial_2", "start"},
                                               {"collection", "tutorial_2", "success"},
                                               {"collection", "tutorial_3", "start"},
                                               {"collection", "tutorial_3", "success"},
                                               {"collection", "tutorial_4", "start"},
                                               {"collection", "tutorial_4", "start_hint"},
                                               {"collection", "tutorial_4", "tap_silhouette"},
                                               {"collection", "tutorial_4", "exit_type", "auto"},
                                               {"collection", "tutorial_4", "success"}})
        expected.push_back(event_line(e));
    EXPECT_EQ(tutorial_lines(), expected);
}

}  // namespace
}  // namespace wy::game::test
