/*
 * Runs all passes within the frame in which F7 goes down, so the game stands still until the
 * result is logged.
 */
#include "game/core/touch/timing_aid.h"

#include <chrono>

#include "engine/runtime/runtime.h"
#include "game/core/touch/mt_obj.h"
#include "game/core/util/dlog.h"

namespace wy::game {

void timing_aid() {
    Runtime& r = rt();
    if (!r.options().dev || !r.input().key_pressed(vk_f7)) return;
    // A steady clock, so a change of the system time can't distort the result.
    auto start = std::chrono::steady_clock::now();
    double count = 0;
    for (int pass = 0; pass < timing_passes; ++pass) {
        // The pool's own test of each instance: is it touchable and enabled.
        for (Instance* i : r.all_instances()) {
            auto* m = dynamic_cast<mtObj*>(i);
            if (i->alive() && (!m || m->mt_enable)) ++count;
        }
    }
    // Taken before logging, so the cost of the log isn't measured.
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    dlog(count, "TIME: " + number_text(elapsed.count()));
}

}  // namespace wy::game
