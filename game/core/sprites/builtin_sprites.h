#pragma once
// The game's built-in pictures, found by name (the close button, the button plate, the
// countdown digits, the hint hand, the download bar). Each lies in both built-in trees; the
// "HD/" one is registered as the "HD_" twin that hd_sprites swaps in on HD devices.
#include <span>
#include <string>

namespace wy::game {

struct BuiltinSprite {
    const char* name;  // the name code looks the sprite up by
    const char* file;  // path inside "sd/" and "HD/", lower-case as the trees store it
    int frames;
};

std::span<const BuiltinSprite> builtin_sprites();

// Loads every built-in picture of the asset folder, origin at its centre, under its name and
// its "HD_" twin; returns how many loaded (twice the table when the tree is whole).
int register_builtin_sprites(const std::string& asset_dir);

}  // namespace wy::game
