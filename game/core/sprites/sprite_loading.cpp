/*
 * Turns a file name into a renderer sprite: the path is built for the display tree, the file is
 * tried with pauses in between, the origin is centred and the handle goes into global.sprites. The
 * load_sprite functions share these steps and differ in where they look, when they reuse a held
 * sprite and whether they queue the result. The queue global.loaded_resources carries handles from
 * keep_sprite to free_loaded_resources. A failed load asks for the game to end but still returns
 * to its caller, which goes on with a placeholder or -1.
 */
#include "game/core/sprites/sprite_loading.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/files/fs.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/skeleton_sprite.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/state/global_state.h"
#include "game/core/state/save_path.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"

namespace wy::game {
namespace {

constexpr const char* image_placeholder = "spr_placeholder_image";
constexpr const char* animation_placeholder = "spr_placeholder_animation";
constexpr int placeholder_size = 64;
constexpr int shortest_pause_ms = 100, longest_pause_ms = 500;
constexpr int hd_sprite_ids = 4000;

bool ends_with(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A plain sprite made once per renderer and kept under a built-in name.
SpriteId builtin_placeholder(const char* name) {
    Renderer& r = rt().renderer();
    // Looking the name up first lets all later failures share one sprite instead of making a new
    // one each time.
    SpriteId s = r.sprite_find(name);
    if (s >= 0) return s;
    s = blank_sprite(placeholder_size, placeholder_size);
    if (s >= 0) r.sprite_set_name(s, name);
    return s;
}

// The sprite still held under the name, or -1.
SpriteId held_sprite(const std::string& name) {
    // The map can still hold the handle of a sprite that was freed, so the renderer has to confirm
    // it.
    SpriteId s = global.spr(name);
    return rt().renderer().sprite_exists(s) ? s : -1;
}

// The single-sprite loaders: at most seven loads, the first retry after a random pause.
SpriteId load_one(const SpriteFile& file, const char* loader) {
    SpriteId s = load_with_retries(file, 1, RetryRule{loader});
    set_centre_origin(s);
    return s;
}

}  // namespace

std::string sprite_tree_path(const std::string& file, bool hd) {
    std::string lower = file;
    // Only the file part is lowered: "Menu/Back.PNG" becomes "sd/menu/back.png", while "HD/" keeps
    // its capitals. The unsigned char parameter matters because tolower is undefined for negative
    // values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return (hd ? "HD/" : "sd/") + lower;
}

std::string sprite_tree_path(const std::string& file) {
    // The mode is read at each call, and startupSet sets it only near its end, so a path built
    // earlier follows the previous value.
    return sprite_tree_path(file, global.hd_mode != 0);
}

SpriteFile builtin_sprite_file(const std::string& file) {
    std::string path = sprite_tree_path(file);
    const std::string& assets = rt().options().asset_dir;
    // Without the empty case the path would start with "/" and no longer be relative.
    return {path, assets.empty() ? path : assets + "/" + path};
}

SpriteFile pack_sprite_file(const std::string& pack_dir, const std::string& file) {
    std::string path = pack_dir + "/" + sprite_tree_path(file);
    return {path, pack_dir.empty() ? std::string() : save_path(path)};
}

void set_centre_origin(SpriteId s) {
    Renderer& r = rt().renderer();
    if (r.sprite_exists(s))
        r.sprite_set_offset(s, r.sprite_get_width(s) / 2, r.sprite_get_height(s) / 2);
}

SpriteId sprite_file_add(const std::string& disk_path, int frames) {
    if (disk_path.empty()) return -1;
    Renderer& r = rt().renderer();
    // The test is case-sensitive, which suits the lower-cased names from sprite_tree_path. The
    // frame count is not used for an animation.
    if (ends_with(disk_path, ".json")) return skeleton_sprite_add(r, disk_path, 0, 0);
    return r.sprite_add(disk_path, frames, 0, 0);
}

SpriteId load_with_retries(const SpriteFile& file, int frames, const RetryRule& rule) {
    SpriteId s = sprite_file_add(file.disk, frames);
    if (s >= 0) return s;
    if (rule.log_first_failure) dlog("Sprite load error: " + file.path);
    // The retries come on top of the first load. With list_retry that is 1 + 7 = 8 loads and
    // pauses of at most 400 + 6 * 500 = 3400 ms, all blocking. Once the game has ended, further
    // files fail after one try instead of each pausing again.
    for (int retry = 0; retry < rule.retries && !rt().ended(); ++retry) {
        int pause = retry == 0 && rule.first_pause_ms >= 0
                        ? rule.first_pause_ms
                        : rt().random().irandom_range(shortest_pause_ms, longest_pause_ms);
        rt().device().sleep_ms(pause);
        s = sprite_file_add(file.disk, frames);
        if (s >= 0) return s;
    }
    dlog(std::string(rule.loader) + " SPRITE LOAD FATAL ERROR: " + file.path);
    rt().game_end();
    return placeholder_sprite(file.path);
}

SpriteId placeholder_sprite(const std::string& path) {
    // The kind is read from the text anywhere in the path, and ".png" is tested first.
    if (path.find(".png") != std::string::npos) return builtin_placeholder(image_placeholder);
    if (path.find(".json") != std::string::npos) return builtin_placeholder(animation_placeholder);
    return -1;
}

bool is_placeholder(SpriteId sprite) {
    const Renderer& r = rt().renderer();
    // The sign test comes first because a placeholder not made yet has no valid handle, and a
    // failed -1 must not match that.
    return sprite >= 0 && (sprite == r.sprite_find(image_placeholder) ||
                           sprite == r.sprite_find(animation_placeholder));
}

SpriteId blank_sprite(int width, int height) {
    Renderer& r = rt().renderer();
    SurfaceId surface = r.surface_create(width, height);
    if (surface < 0) return -1;
    // The target has to be reset before the sprite is made, or later drawing would still go to
    // this surface. The surface is temporary and is freed whether or not the sprite could be made.
    r.surface_set_target(surface);
    r.draw_clear(c_white, 1);
    r.surface_reset_target();
    SpriteId s = r.sprite_create_from_surface(surface, 0, 0, width, height, width / 2, height / 2);
    r.surface_free(surface);
    return s;
}

void keep_sprite(const std::string& name, SpriteId sprite) {
    global.sprites[name] = sprite;
    // The name is set even for a failed load. A placeholder stays out of the queue because several
    // names may share it, and freeing it for one would break the others.
    if (sprite >= 0 && !is_placeholder(sprite)) global.loaded_resources.push_back({sprite, name});
}

SpriteId load_sprite(const std::string& name, const std::string& file, bool force) {
    // With force the old handle is overwritten here, but if it was queued it stays in the queue
    // and is still freed later.
    if (SpriteId held = held_sprite(name); held >= 0 && !force) return held;
    SpriteFile f = builtin_sprite_file(file);
    // A missing file is only logged here; the load still runs through its retries and then ends
    // the game, unlike load_sprite_u.
    if (!files::file_exists(f.disk)) dlog("Sprite: " + f.path + " not exists.");
    SpriteId s = load_one(f, "load_sprite");
    keep_sprite(name, s);
    return s;
}

SpriteId load_sprite_pack(const std::string& name, const std::string& file,
                          const std::string& pack) {
    SpriteFile f = pack == "default" ? builtin_sprite_file(file)
                                     : pack_sprite_file(assets_packs_get_path(pack), file);
    if (!files::file_exists(f.disk)) {
        dlog("Sprite: " + f.path + " not exists.", "Try look in other directories");
        // The fallback is not checked for existence, so a file missing in both places goes through
        // the retries and ends the game.
        f = builtin_sprite_file(file);
    }
    SpriteId s = load_one(f, "load_sprite_pack");
    keep_sprite(name, s);
    return s;
}

SpriteId load_sprite_u(const std::string& name, const std::string& file, bool force) {
    if (SpriteId held = held_sprite(name); held >= 0 && !force) return held;
    SpriteFile f = builtin_sprite_file(file);
    // This return leaves the name's earlier entry in global.sprites as it was.
    if (!files::file_exists(f.disk)) return -1;
    SpriteId s = load_one(f, "load_sprite_u");
    global.sprites[name] = s;
    return s;
}

void free_loaded_resources() {
    Renderer& r = rt().renderer();
    while (!global.loaded_resources.empty()) {
        SpriteId s = global.loaded_resources.front().sprite;
        global.loaded_resources.pop_front();
        // The check skips handles that were already deleted elsewhere. The queue does not record
        // the kind of sprite, so pictures and animations go through the same call.
        if (r.sprite_exists(s)) skeleton_sprite_delete(r, s);
    }
}

void sprite_error() {
    Instance* caller = rt().self();
    std::string name = caller ? caller->object_name() : std::string();
    analytics_write("assets_fatal_error", nlohmann::json{{"SNE_onDraw_in", name}}.dump());
    global.spr_error = 0;
    global.spr_error_room = rt().room();
    rt().game_end();
}

void hd_sprites() {
    if (rt().device().build_config() != "HD") return;
    Renderer& r = rt().renderer();
    for (SpriteId s = 0; s < hd_sprite_ids; ++s) {
        std::string name = r.sprite_get_name(s);
        if (name.empty() || name.starts_with("HD_") || name.starts_with("AHD_")) continue;
        SpriteId twin = r.sprite_find("HD_" + name);
        // A twin "HD_car" takes over the name "car". If the loop reaches it later under that name,
        // "HD_car" is no longer found and it is left alone.
        if (twin >= 0) r.sprite_set_name(twin, name);
    }
}

}  // namespace wy::game
