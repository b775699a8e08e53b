#pragma once
// The game being put together: the 21 rooms that the core and then each subsystem's entry point
// fill with placed instances and creation code, and the core's hooks they fill, before the
// runtime gets them.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/room.h"
#include "game/core/setup/core_hooks.h"

namespace wy::game {

class GameSetup;

// A subsystem folder's one entry point: it registers the folder's object classes
// (register_objects) and adds what its rooms hold.
struct Subsystem {
    std::string_view name;
    void (*enter)(GameSetup&);
};

class GameSetup {
public:
    GameSetup();  // every room number, named, at the default size, empty

    // Throws std::out_of_range for a number that names no room.
    RoomDef& room(int number);
    // Places an instance of obj in the room, after those placed before.
    void place(int room_number, ObjectIndex obj, double x, double y, double depth = 0);
    // Adds creation code to the room; it runs after the code added before.
    void add_creation_code(int room_number, std::function<void()> code);

    // Runs the subsystem's entry point; a subsystem already entered is skipped.
    void enter(const Subsystem& subsystem);
    bool entered(std::string_view name) const;

    std::vector<RoomDef>& rooms() { return rooms_; }
    // What the core calls of the subsystems; the game keeps it for the run.
    CoreHooks& hooks() { return hooks_; }

private:
    std::vector<RoomDef> rooms_;
    CoreHooks hooks_;
    std::set<std::string, std::less<>> entered_;
};

}  // namespace wy::game
