#pragma once
// Run-time sprites by global name (global.sprites). Files lie in the built-in trees "sd/" and
// "HD/" of the asset folder, or in the same layout inside a pack's folder in the save folder;
// ".json" files are skeletal animations. Sprites loaded with load_sprite, load_sprite_pack and
// the room lists go on the free queue global.loaded_resources and are freed at the next room
// change. A file that does not load is retried with blocking pauses; after the last try the
// game ends and the name holds a built-in placeholder.
#include <string>

#include "engine/render/renderer.h"

namespace wy::game {

// "sd/" or "HD/" followed by the file path in lower case; the tree of the HD mode by default.
std::string sprite_tree_path(const std::string& file, bool hd);
std::string sprite_tree_path(const std::string& file);

// Where a loader finds a file: the path its log lines name and the file on disk.
struct SpriteFile {
    std::string path;  // "sd/menu/game7_back_0.png", "house/pack_forge/sd/..."
    std::string disk;  // that path in the asset folder, or a pack's in the save folder
};
SpriteFile builtin_sprite_file(const std::string& file);
// Inside the pack's folder; an empty folder (pack not present) names no file.
SpriteFile pack_sprite_file(const std::string& pack_dir, const std::string& file);

// Loads a picture strip (or a ".json" animation); -1 when it can't be loaded.
SpriteId sprite_file_add(const std::string& disk_path, int frames);
// Puts the sprite's origin at its centre (the run-time sprites are drawn around their centre).
void set_centre_origin(SpriteId s);

// How a failing file is retried: the name of the loader in the fatal log line, whether the
// first failure is logged, the pause before the first retry (-1: a random one like the
// others) and the number of retries.
struct RetryRule {
    const char* loader;
    bool log_first_failure = false;
    int first_pause_ms = -1;
    int retries = 6;
};
// A room list's file: once more after 400 ms, then six times after random pauses.
inline constexpr RetryRule list_retry = {"load_res", true, 400, 7};

// Loads the file with its retries. After the last failed try: the fatal log line, the end of
// the game and the placeholder of the file's kind (-1 for a kind without one). A game that
// has ended already gets no retries.
SpriteId load_with_retries(const SpriteFile& file, int frames, const RetryRule& rule);
// The built-in stand-in for a file that failed: one for pictures, one for animations.
SpriteId placeholder_sprite(const std::string& path);
bool is_placeholder(SpriteId sprite);
// A new plain white picture of the size, origin at its centre; -1 when it can't be made.
SpriteId blank_sprite(int width, int height);

// Stores the sprite under the global name and queues it for freeing (a placeholder is not).
void keep_sprite(const std::string& name, SpriteId sprite);

// The sprite held under the name when it still exists (unless forced), else the file from
// the built-in tree, with its origin at its centre; queued.
SpriteId load_sprite(const std::string& name, const std::string& file, bool force = false);
// The file from the pack's folder, or from the built-in tree when it is not there; always
// loads; queued.
SpriteId load_sprite_pack(const std::string& name, const std::string& file,
                          const std::string& pack = "default");
// Like load_sprite but not queued: the caller frees it. -1 at once when there is no file.
SpriteId load_sprite_u(const std::string& name, const std::string& file, bool force = false);

// Frees every queued sprite that still exists; the globals keep their stale handles.
void free_loaded_resources();

// A sprite of the calling object is missing: reports "assets_fatal_error" and ends the game.
void sprite_error();

// In the "HD" build configuration, every built-in sprite with an "HD_" twin shows the twin.
void hd_sprites();

// A hook some objects call after setting their scale; it does nothing.
inline void fix_scale() {}

}  // namespace wy::game
