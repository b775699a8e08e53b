#include "tools/assets/room_walk.h"

#include "game/content/content_tables.h"
#include "game/core/house_lists.h"
#include "game/core/state/global_state.h"
#include "game/core/state/language_codes.h"
#include "game/core/state/room_table.h"

namespace wy::assets {
namespace {

// Sets the global state for one visit and puts the old state back when it goes.
class GlobalScope {
public:
    explicit GlobalScope(const RoomVisit& visit, bool new_year = false) : saved_(game::global) {
        game::GlobalState& g = game::global;
        // Every house of the map order: the tutorial's and both event positions.
        g.is_tutorial_on = 1;
        g.events_enable = new_year ? 0 : 1;
        g.events_numb = new_year ? new_year_position : -1;
        game::houses_lists_creation_func();
        g.cur_house = visit.house;
        g.cur_stage = visit.stage;
        g.current_mod = visit.language;
    }
    ~GlobalScope() { game::global = saved_; }
    GlobalScope(const GlobalScope&) = delete;
    GlobalScope& operator=(const GlobalScope&) = delete;

private:
    // The map position of the New Year house while its event runs.
    static constexpr int new_year_position = 1;
    game::GlobalState saved_;
};

void visit_rooms(RoomVisit visit, const RoomListVisitor& visitor, bool new_year = false) {
    const GlobalScope scope(visit, new_year);
    for (int room = 0; room < game::room_count; ++room) {
        const std::vector<SpriteEntry> list = game::room_sprite_list(room);
        if (list.empty()) continue;
        visit.room = room;
        visitor(visit, list);
    }
}

}  // namespace

void walk_room_lists(const RoomListVisitor& visitor) {
    for (const game::House& h : game::content_tables().houses) {
        for (int stage = 0; stage < static_cast<int>(h.transports.size()); ++stage) {
            visit_rooms({0, h.house, stage}, visitor);
        }
    }
    for (std::string_view code : game::language_codes) {
        if (code != "en") visit_rooms({0, 0, 0, std::string(code)}, visitor);
    }
    visit_rooms({}, visitor, true);
}

std::vector<SpriteEntry> room_list(int room, int house, int stage) {
    const GlobalScope scope({room, house, stage});
    return game::room_sprite_list(room);
}

std::string room_label(int room) { return game::room_name(room); }

}  // namespace wy::assets
