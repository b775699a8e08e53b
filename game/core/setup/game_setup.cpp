/*
 * Collects room contents before the game runs. Subsystem entry points, each run at most once by
 * enter, call back into this object to add instances and creation code, and both go through the
 * range check in room.
 */
#include "game/core/setup/game_setup.h"

#include <stdexcept>
#include <utility>

#include "game/core/state/room_table.h"

namespace wy::game {

// Each room sits at the index equal to its number, which room() relies on; reordering or shrinking
// rooms_ would break the lookup.
GameSetup::GameSetup() {
    rooms_.resize(room_count);
    for (int n = 0; n < room_count; ++n) {
        rooms_[static_cast<std::size_t>(n)].number = n;
        rooms_[static_cast<std::size_t>(n)].name = room_name(n);
    }
}

RoomDef& GameSetup::room(int number) {
    if (number < 0 || number >= room_count) {
        throw std::out_of_range("no room " + std::to_string(number));
    }
    return rooms_[static_cast<std::size_t>(number)];
}

void GameSetup::place(int room_number, ObjectIndex obj, double x, double y, double depth) {
    room(room_number).instances.push_back({obj, x, y, depth, {}});
}

void GameSetup::add_creation_code(int room_number, std::function<void()> code) {
    std::function<void()>& current = room(room_number).creation_code;
    if (!current) {
        current = std::move(code);
        return;
    }
    // Code is chained by nesting: adding A, B and C gives a function that runs (A, then B), then
    // C. The first piece is stored directly above, because calling an empty std::function throws.
    current = [earlier = std::move(current), later = std::move(code)] {
        earlier();
        later();
    };
}

void GameSetup::enter(const Subsystem& subsystem) {
    // The name is recorded before the entry point runs, so a subsystem that enters itself again,
    // directly or through another, is skipped. One without an entry point still counts as entered.
    if (!entered_.emplace(subsystem.name).second || !subsystem.enter) return;
    subsystem.enter(*this);
}

bool GameSetup::entered(std::string_view name) const { return entered_.count(name) > 0; }

}  // namespace wy::game
