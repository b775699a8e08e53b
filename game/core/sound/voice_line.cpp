/*
 * Plays voice lines, each as an obj_sound that watches its own stream. sndPlay turns a name into a
 * file and sndPlay_file creates the object; step then waits for silence, the extra steps and the
 * pause, and finish fires the callback and removes the object. fade_out is the other way to end:
 * it drops the callback first. The stream belongs to the object, and the handle is set to -1 once
 * freed so that it is not freed twice.
 */
#include "game/core/sound/voice_line.h"

#include <cmath>

#include "engine/audio/audio_api.h"
#include "engine/files/fs.h"
#include "engine/runtime/runtime.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/state/global_state.h"
#include "game/core/state/save_path.h"

namespace wy::game {
namespace {

constexpr int fade_out_event = 0;
constexpr int loop_stop_alarm = 0;

}  // namespace

std::string builtin_file(const std::string& path) {
    const std::string& dir = rt().options().asset_dir;
    return dir.empty() ? path : dir + "/" + path;
}

std::string language_folder(const std::string& code) {
    if (code == "en") return builtin_file("voice_en/en");
    // The pack's path is relative to the save folder, so the prefix is added only when there is a
    // pack; otherwise the result would be a real-looking folder.
    std::string pack = assets_packs_get_path("voice_" + code);
    return pack.empty() ? "" : save_path(pack + "/" + code);
}

std::string voice_file(const std::string& name) {
    std::string folder = language_folder(global.current_mod);
    if (!folder.empty()) {
        std::string file = folder + "/sound/" + name + ".ogg";
        if (files::file_exists(file)) return file;
    }
    std::string fallback = builtin_file("sound/" + name + ".ogg");
    return files::file_exists(fallback) ? fallback : "";
}

InstanceId sndPlay(const std::string& name, bool loop, int pla_cnt, int cb_obj, int cb_num,
                   int end_pause, bool exclusive) {
    return sndPlay_file(name, voice_file(name), loop, pla_cnt, cb_obj, cb_num, end_pause,
                        exclusive);
}

InstanceId sndPlay_file(const std::string& name, const std::string& file, bool loop, int pla_cnt,
                        int cb_obj, int cb_num, int end_pause, bool exclusive) {
    if (exclusive) {
        // Runs before the new line is created, which would otherwise be faded out along with the
        // rest.
        for (obj_sound* line : rt().all<obj_sound>()) rt().event_user(line, fade_out_event);
    }
    auto* line = rt().instance_create<obj_sound>(0, 0);
    line->_name = name;
    line->loop = loop;
    line->cbObj = cb_obj;
    line->cbNum = cb_num;
    line->plaCnt = pla_cnt;
    line->pause = end_pause;
    if (global.sound && !file.empty()) {
        line->stream = audio_create_stream(file);
        if (line->stream != -1) line->sound = audio_play_sound(line->stream, voice_priority, loop);
    }
    // Without a playing sound the caller gets noone, yet the object stays: for a line that does
    // not loop, its steps still lead to the callback. A stream that was opened but did not play is
    // freed at once.
    if (line->sound != no_sound) return line->id;
    if (line->stream != -1) audio_destroy_stream(line->stream);
    line->stream = -1;
    return noone;
}

void obj_sound::create() {
    persistent = true;  // finishes silently across a room change
    visible = false;
}

void obj_sound::user_event(int n) {
    if (n == fade_out_event) fade_out();
}

void obj_sound::fade_out() {
    audio_sound_gain(sound, 0, fade_ms);
    cbObj = noone;
    cbNum = -1;
    if (loop) {
        // A silent loop would never end: stop it once the fade is over.
        loop = false;
        // Rounded up so that the stop does not cut the fade short: at 60 steps a second, 40 ms is
        // 2.4 steps and the alarm is set to 3.
        alarm[loop_stop_alarm] = static_cast<int>(std::ceil(fade_ms * Runtime::fps / 1000.0));
    }
}

void obj_sound::alarm_event(int n) {
    if (n == loop_stop_alarm) audio_stop_sound(sound);
}

void obj_sound::step() {
    if (loop) return;
    guard_stall();
    if (audio_is_playing(sound)) return;
    // With plaCnt 2, the first two silent steps return here and the third goes on; a pause of 1
    // then uses up that step, and the line finishes on the fourth.
    if (++curCnt <= plaCnt) return;
    if (pause > 0) {
        --pause;
        return;
    }
    finish();
}

void obj_sound::guard_stall() {
    double pos = audio_sound_get_track_position(sound);
    if (pos == pre_pos) {
        // The count is tested before it is raised, so 26 still steps are let pass and the 27th in
        // a row stops the sound; any movement starts the count again. Step then sees silence and
        // ends the line the usual way.
        if (err_pos >= stall_steps) audio_stop_sound(sound);
        ++err_pos;
    } else {
        err_pos = 0;
    }
    pre_pos = pos;
}

void obj_sound::finish() {
    if (stream != -1) audio_destroy_stream(stream);
    stream = -1;
    // Fired before the object is destroyed and after its stream is freed, so a callback that
    // starts the next line does not overlap with this stream.
    if (cbNum >= 0) rt().event_user(cbObj, cbNum);  // a none or dead object fires nothing
    rt().instance_destroy(this);
}

void obj_sound::room_end() {
    if (rt().room_persistent(rt().room())) {
        // Stays, paused, with a room kept alive behind the pause screen.
        persistent = false;
        frozen_with_room_ = true;
        return;
    }
    fade_out();
}

void obj_sound::room_start() {
    if (!frozen_with_room_) return;
    frozen_with_room_ = false;
    persistent = true;
}

// Covers lines destroyed without passing through finish, which would otherwise leave their stream
// open.
void obj_sound::clean_up() {
    if (stream != -1) audio_destroy_stream(stream);
    stream = -1;
}

}  // namespace wy::game
