#pragma once
// The numbered sound assets: registered with the audio layer from the asset tree's list
// ("sounds/sounds.json": number, name and file of each), so snd(n) finds its file.
#include <string>

namespace wy {
class Audio;
}

namespace wy::game {

// Registers every listed sound; returns how many. A missing or damaged list registers none and
// says so in the log.
int register_sound_assets(Audio& audio, const std::string& asset_dir);

}  // namespace wy::game
