#pragma once
// Sprites: loading at run time, built-in sprites by name, and the queries the game makes.
#include <string>

#include "engine/render/renderer.h"

namespace wy {

// A PNG strip of `frames` frames side by side, or a JPEG picture; -1 when it can't load.
SpriteId sprite_add(const std::string& path, int frames, int xorig, int yorig);
void sprite_delete(SpriteId s);
bool sprite_exists(SpriteId s);
int sprite_get_number(SpriteId s);
int sprite_get_width(SpriteId s);
int sprite_get_height(SpriteId s);
int sprite_get_xoffset(SpriteId s);
int sprite_get_yoffset(SpriteId s);
void sprite_set_offset(SpriteId s, int xorig, int yorig);
// The frame's place in its texture, in texture coordinates 0-1.
Rect sprite_get_uvs(SpriteId s, int frame);
void sprite_set_name(SpriteId s, const std::string& name);
SpriteId sprite_find(const std::string& name);
std::string sprite_get_name(SpriteId s);
// A text set into a new sprite with its origin at the top left; -1 when it can't be made.
SpriteId text_to_sprite(const std::string& text, const TextStyle& style);

}  // namespace wy
