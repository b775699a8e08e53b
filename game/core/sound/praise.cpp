/*
 * Picks a praise line at random without repeating the last one, whose index is kept in
 * global.prev_insp (negative while there is none), and plays it as a voice line.
 */
#include "game/core/sound/praise.h"

#include <string>

#include "engine/runtime/runtime.h"
#include "game/core/sound/voice_line.h"
#include "game/core/state/global_state.h"

namespace wy::game {

void randomInsp() {
    constexpr int count = static_cast<int>(praise_lines.size());
    int pick;
    if (global.prev_insp < 0) {
        pick = rt().random().irandom(count - 1);
    } else {
        // One of the others: skip over the last one.
        pick = rt().random().irandom(count - 2);
        // With nine lines and 3 played last, the draw is 0 to 7: 0 to 2 stay, 3 to 7 become 4 to
        // 8, so the other eight are equally likely.
        if (pick >= global.prev_insp) ++pick;
    }
    global.prev_insp = pick;
    sndPlay(std::string(praise_lines[static_cast<std::size_t>(pick)]));
}

}  // namespace wy::game
