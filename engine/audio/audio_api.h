#pragma once
// The game's sound calls, acting on the current runtime's audio (see Audio for what a "sound"
// is). Without an audio backend every call does nothing and every query answers "silent".
#include <string>

#include "engine/audio/audio.h"

namespace wy {

bool audio_add_sound(int number, const std::string& name, const std::string& path);
int audio_get_index(const std::string& name);  // -1 for an unknown name
std::string audio_get_name(int sound);
bool audio_exists(int sound);
int audio_create_stream(const std::string& path);  // -1 when the file can't be opened
bool audio_destroy_stream(int stream);

int audio_play_sound(int sound, int priority, bool loop);  // -1 when it can't play
void audio_stop_sound(int sound);
void audio_stop_all();
bool audio_is_playing(int sound);
bool audio_is_paused(int sound);
void audio_pause_sound(int sound);
void audio_resume_sound(int sound);
void audio_pause_all();
void audio_resume_all();

void audio_sound_gain(int sound, double gain, double ms);
double audio_sound_get_gain(int sound);
double audio_sound_get_track_position(int sound);
double audio_sound_length(int sound);

}  // namespace wy
