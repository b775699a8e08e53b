#pragma once
// The music: one looping track chosen by the room at each room start (menu music on the map,
// the house menu and the comic, game music through a stage's mini-games, silence elsewhere),
// lowered while any voice line exists. One instance lives for the whole run; a second one
// removes itself.
#include "engine/runtime/instance.h"

namespace wy::game {

constexpr int snd_game_music = 644;
constexpr int snd_menu_music = 646;

class obj_music_1 : public Instance {
    WY_OBJECT(obj_music_1, Instance)
public:
    static constexpr int music_priority = 1;
    static constexpr int duck_ms = 10;
    static constexpr int rise_ms = 300;

    int soundId = -1;       // the track now chosen
    int sound = -1;         // the playing music, -1 when none
    double fadeVol = 0.08;  // while voice lines exist
    double normVol = 0.15;
    int preIC = 0;  // voice lines at the last step
    int pre_room = -1;

    void create() override;
    void room_start() override;
    void room_end() override;
    void step() override;

private:
    void start_track(int track);
    void stop_track();
    // Keeps the music that plays when the remembered room is one of `from`, else starts it.
    void keep_or_start(int track, std::initializer_list<int> from);
};

}  // namespace wy::game
