/*
 * Chooses the looping music at each room start and lowers it while voice lines exist. room_start
 * compares the new room with pre_room to decide whether the playing track carries on or a fresh
 * one starts, then remembers the new room. step watches the number of obj_sound instances and
 * moves the volume between normVol and fadeVol.
 */
#include "game/core/sound/music.h"

#include <algorithm>

#include "engine/audio/audio_api.h"
#include "engine/runtime/runtime.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sound/voice_line.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"

namespace wy::game {

void obj_music_1::create() {
    // The newcomer finds the older instance and destroys itself, so the playing music and the
    // remembered room stay with the first one.
    for (obj_music_1* other : rt().all<obj_music_1>()) {
        if (other != this) {
            rt().instance_destroy(this);
            return;
        }
    }
    persistent = true;
    visible = false;
}

void obj_music_1::start_track(int track) {
    // The old track has to stop first: its handle is overwritten here, and a looping sound without
    // a handle could no longer be stopped by stop_track.
    stop_track();
    soundId = track;
    sound = snd(soundId, true, music_priority);
    audio_sound_gain(sound, normVol, 0);
}

void obj_music_1::stop_track() {
    audio_stop_sound(sound);
    sound = -1;
}

void obj_music_1::keep_or_start(int track, std::initializer_list<int> from) {
    if (std::find(from.begin(), from.end(), pre_room) == from.end()) start_track(track);
}

void obj_music_1::room_start() {
    int room = rt().room();
    // Returning before pre_room is set makes the pause screen invisible to the choice: going from
    // rm_g4_building to rm_pause and back still finds rm_g4_building remembered, so the game music
    // is kept.
    if (room == rm_pause) return;
    fadeVol = 0.08;
    normVol = 0.15;
    if (!global.music) return;
    switch (room) {
        case rm_loading:
            break;
        case rm_menu:
            keep_or_start(snd_menu_music, {rm_menu_map});
            break;
        case rm_menu_map:
        case rm_premenu_cards:
            // room_end paused all sounds on leaving the pit stop; they are dropped here, and since
            // that room is not in the list below, the menu music starts afresh.
            if (pre_room == rm_g6_pit_stop) audio_stop_all();
            keep_or_start(snd_menu_music, {rm_loading, rm_menu});
            break;
        case rm_g1_assemble:
        case rm_g3_fueling:
        case rm_g4_building:
        case rm_g5_repair:
        case rm_g2_wash:
            keep_or_start(snd_game_music, {rm_g1_assemble, rm_g3_fueling, rm_g4_building,
                                           rm_g5_repair, rm_g2_wash});
            break;
        case rm_comics:
            start_track(snd_menu_music);
            break;
        default:  // the language screen, the album, the parent corner and the rest are silent
            stop_track();
            break;
    }
    pre_room = room;
}

void obj_music_1::room_end() {
    if (rt().room() == rm_g6_pit_stop) audio_pause_all();
}

void obj_music_1::step() {
    int lines = rt().instance_number(object_of<obj_sound>());
    // The gain is set only when the count changes, so a running fade is not restarted at every
    // step.
    if (lines == preIC) return;
    if (lines > 0) {
        audio_sound_gain(sound, fadeVol, duck_ms);
    } else {
        audio_sound_gain(sound, normVol, rise_ms);
    }
    preIC = lines;
}

}  // namespace wy::game
