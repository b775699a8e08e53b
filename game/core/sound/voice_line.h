#pragma once
// Voice lines: recorded lines of the current language, streamed from files, each in its own
// obj_sound that calls its caller back when the line has ended. A line always ends: also with
// the sound off, a missing file or a stream that stalls.
#include <string>

#include "engine/runtime/instance.h"

namespace wy::game {

constexpr int voice_priority = 10;

class obj_sound : public Instance {
    WY_OBJECT(obj_sound, Instance)
public:
    static constexpr int fade_ms = 40;
    static constexpr int stall_steps = 26;  // the next still step stops the line

    std::string _name;
    bool loop = false;  // repeats and never ends by itself
    int stream = -1;
    int sound = -1;  // the playing sound, -1 when nothing plays
    int cbObj = noone, cbNum = -1;
    int plaCnt = 0;  // further silent steps before the end counts
    int curCnt = 0;  // silent steps so far
    int pause = 0;   // steps to wait after the end counts, before the callback
    double pre_pos = 0;
    int err_pos = 0;  // steps in a row without progress

    // Silent within 40 ms, no callback, no longer looping (user event 0).
    void fade_out();

    void create() override;
    void step() override;
    void alarm_event(int n) override;
    void room_end() override;
    void room_start() override;
    void clean_up() override;
    void user_event(int n) override;

private:
    void guard_stall();
    void finish();
    bool frozen_with_room_ = false;
};

// A path among the game's own files (in the asset folder).
std::string builtin_file(const std::string& path);
// The folder of the language's lines; empty while its voice pack is not downloaded, so that
// no file is looked for outside the save folder.
std::string language_folder(const std::string& code);

// The file of a voice line in the current language, falling back to the game's own "sound/"
// folder; empty when neither exists.
std::string voice_file(const std::string& name);

// Plays a voice line; the id of its obj_sound, or noone when nothing plays. Either way the
// object exists and performs user event cb_num on cb_obj after the line (both must be given).
InstanceId sndPlay(const std::string& name, bool loop = false, int pla_cnt = 0, int cb_obj = noone,
                   int cb_num = -1, int end_pause = 0, bool exclusive = false);
// The same with the file given (empty: none, so the line ends at its first step).
InstanceId sndPlay_file(const std::string& name, const std::string& file, bool loop = false,
                        int pla_cnt = 0, int cb_obj = noone, int cb_num = -1, int end_pause = 0,
                        bool exclusive = false);

}  // namespace wy::game
