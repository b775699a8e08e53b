#pragma once
// A whole game on the built asset tree past the language screen, with the collection on, that
// records machines of house 0 and enters the album as the map's button does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/content/stages.h"
#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/menus/album/album_controller.h"
#include "game/menus/album/album_machine.h"
#include "game/menus/collection/collection_store.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {

class AlbumTest : public GameTest {
protected:
    // Starts the game, builds and records the first `stages` stages of house 0 and enters
    // the album; the tutorial is over unless `tutorial_progress` was set below 4 before.
    void enter(int stages, bool damage_store = false) {
        start_game([](GameOptions& o) { o.runtime.asset_dir = WY_ASSETS_DIR; });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_room(rm_langsel, 300));
        global.collection_on = 1;
        global.collection_tutorial_on = tutorial_progress < 4 ? 1 : 0;
        global.collection_tutorial_progress = tutorial_progress;
        set_progress(0, stages);
        for (int s = 0; s < stages; ++s)
            collection_set_prog(get_stage_tran_name(0, s).value(), 0, s);
        if (damage_store) write_text(save_file(collection_file), "not a map");
        global.collection_previous_room = rm_menu_map;
        global.collection_self_enter = 1;
        room_goto_f(rm_collection);
        ASSERT_TRUE(bot->wait_room(rm_collection, 120));
        album = rt().first<obj_collection_controller>();
        ASSERT_NE(album, nullptr);
        bot->step(30);  // the room transition ends
    }

    obj_collection_machine* bar_machine(std::size_t index) {
        const auto& list = album->opened_machine_in_bar_list;
        return index < list.size() ? dynamic_cast<obj_collection_machine*>(rt().find(list[index]))
                                   : nullptr;
    }

    // The event's debug log line: "$$ name->p1->p2: p3".
    static std::string event_line(const std::vector<std::string>& event) {
        std::string line = "$$ " + event[0];
        for (std::size_t i = 1; i + 1 < event.size(); ++i) line += "->" + event[i];
        line += event.size() == 4 ? ":  " : ": ";
        return line + event.back();
    }
    bool sent(const std::vector<std::string>& event) const { return logged(event_line(event)); }

    int tutorial_progress = 4;
    std::unique_ptr<wy::test::PlayBot> bot;
    obj_collection_controller* album = nullptr;
};

}  // namespace wy::game::test
