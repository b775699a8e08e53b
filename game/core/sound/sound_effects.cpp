/*
 * Plays numbered sound assets, with the global sound switch checked in the one function that music
 * and clicks both go through.
 */
#include "game/core/sound/sound_effects.h"

#include "engine/audio/audio_api.h"
#include "game/core/state/global_state.h"

namespace wy::game {

int snd(int sound, bool loop, int priority) {
    if (!global.sound) return no_sound;
    return audio_play_sound(sound, priority, loop);
}

void playClick() { snd(audio_get_index("fx_button"), false, click_priority); }

}  // namespace wy::game
