#pragma once
// Looking for a sprite file across the packs without loading it. Nothing calls it yet.
#include <string>

namespace wy::game {

// Looks for the normal-display file ("sd/" and the lower-cased path) in the pack's folder,
// then in the folders of "pack_fountain", "pack_forge", "pack_water_mill" and
// "pack_hospital", then in the built-in tree, logging each place it looks; stops at the first
// place that has it and loads nothing. The name and the force flag only go into the log.
void load_sprite_new(const std::string& name, const std::string& file, bool force,
                     const std::string& pack);

}  // namespace wy::game
