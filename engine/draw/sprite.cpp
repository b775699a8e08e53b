/*
 * Passes sprite loading, lookup and measurements to the running game's renderer, which holds the
 * sprites; callers keep only a SpriteId.
 */
#include "engine/draw/sprite.h"

#include "engine/runtime/runtime.h"

namespace wy {
namespace {

Renderer& ren() { return rt().renderer(); }

}  // namespace

SpriteId sprite_add(const std::string& path, int frames, int xorig, int yorig) {
    return ren().sprite_add(path, frames, xorig, yorig);
}
// The id is passed by value, so the caller's copy keeps its old number after the delete.
void sprite_delete(SpriteId s) { ren().sprite_delete(s); }
bool sprite_exists(SpriteId s) { return ren().sprite_exists(s); }
int sprite_get_number(SpriteId s) { return ren().sprite_get_number(s); }
int sprite_get_width(SpriteId s) { return ren().sprite_get_width(s); }
int sprite_get_height(SpriteId s) { return ren().sprite_get_height(s); }
int sprite_get_xoffset(SpriteId s) { return ren().sprite_get_xoffset(s); }
int sprite_get_yoffset(SpriteId s) { return ren().sprite_get_yoffset(s); }
// Sets the origin of the sprite itself, not of one draw, so it holds for every user of that id.
void sprite_set_offset(SpriteId s, int xorig, int yorig) {
    ren().sprite_set_offset(s, xorig, yorig);
}
Rect sprite_get_uvs(SpriteId s, int frame) { return ren().sprite_get_uvs(s, frame); }
void sprite_set_name(SpriteId s, const std::string& name) { ren().sprite_set_name(s, name); }
SpriteId sprite_find(const std::string& name) { return ren().sprite_find(name); }
std::string sprite_get_name(SpriteId s) { return ren().sprite_get_name(s); }
// Returns an ordinary SpriteId, so the result goes to the same draw and query functions as a
// loaded sprite.
SpriteId text_to_sprite(const std::string& text, const TextStyle& style) {
    return ren().text_to_sprite(text, style);
}

}  // namespace wy
