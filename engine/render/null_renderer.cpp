/*
 * Answers questions about sprites, surfaces, text, shaders and vertex buffers from small records,
 * without real pixels or a graphics device. Sprites, surfaces, shaders and buffers take their ids
 * from one shared counter, so an id given to one kind is not handed out again for another.
 * Creation that fails returns -1, and size queries for unknown ids return 0. Results depend only
 * on the calls made and the picture files read.
 */
#include "engine/render/null_renderer.h"

#include <algorithm>
#include <fstream>

#include "engine/render/picture_header.h"

namespace wy {

NullRenderer::NullRenderer() { app_surface_ = surface_create(1024, 576); }

SpriteId NullRenderer::add_sprite(const SpriteInfo& info) {
    SpriteId id = next_id_++;
    sprites_[id] = info;
    // At least one frame, because sprite_get_uvs() divides by this count.
    if (sprites_[id].frames < 1) sprites_[id].frames = 1;
    return id;
}

SpriteId NullRenderer::sprite_add(const std::string& path, int frames, int xorig, int yorig) {
    // Only the picture's size is used; one that cannot be read gives no sprite.
    auto size = read_picture_size(path);
    if (!size) return -1;
    int n = frames < 1 ? 1 : frames;
    // Frames lie side by side in the picture, so the width is shared out and any remainder
    // dropped: 100 pixels in 3 frames makes each 33 wide.
    return add_sprite({size->first / n, size->second, n, xorig, yorig, nullptr});
}

SpriteId NullRenderer::sprite_add_custom(std::shared_ptr<CustomSprite> sprite, int xorig,
                                         int yorig) {
    if (!sprite) return -1;
    // Width and height are copied now, so later changes in the custom sprite do not show in the
    // size queries. The frame count is different: sprite_get_number() asks the sprite each time.
    SpriteInfo info{sprite->width(), sprite->height(), sprite->frame_count(), xorig, yorig, sprite};
    return add_sprite(info);
}

// The caller gets a plain pointer without ownership. The sprite's record shares ownership, so do
// not keep the pointer past sprite_delete() unless something else holds the sprite.
CustomSprite* NullRenderer::sprite_custom(SpriteId s) const {
    const SpriteInfo* i = find(s);
    return i ? i->custom.get() : nullptr;
}

// The surface must exist, but the three unnamed arguments have no effect and nothing is copied
// from it; only the requested size and origin are recorded.
SpriteId NullRenderer::sprite_create_from_surface(SurfaceId surf, int, int, int w, int h, int xorig,
                                                  int yorig) {
    if (!surface_exists(surf) || w <= 0 || h <= 0) return -1;
    return add_sprite({w, h, 1, xorig, yorig, nullptr});
}

// The result points into the stored record, so it must not be used once that sprite is deleted.
const NullRenderer::SpriteInfo* NullRenderer::find(SpriteId s) const {
    auto it = sprites_.find(s);
    return it == sprites_.end() ? nullptr : &it->second;
}

void NullRenderer::sprite_delete(SpriteId s) {
    sprites_.erase(s);
    // The name goes with the record, so that a lookup by name does not lead to a deleted sprite.
    names_.forget(s);
}
bool NullRenderer::sprite_exists(SpriteId s) const { return find(s) != nullptr; }
int NullRenderer::sprite_get_number(SpriteId s) const {
    const SpriteInfo* i = find(s);
    if (!i) return 0;
    return i->custom ? i->custom->frame_count() : i->frames;
}
int NullRenderer::sprite_get_width(SpriteId s) const { return find(s) ? find(s)->width : 0; }
int NullRenderer::sprite_get_height(SpriteId s) const { return find(s) ? find(s)->height : 0; }
int NullRenderer::sprite_get_xoffset(SpriteId s) const { return find(s) ? find(s)->xorig : 0; }
int NullRenderer::sprite_get_yoffset(SpriteId s) const { return find(s) ? find(s)->yorig : 0; }
void NullRenderer::sprite_set_offset(SpriteId s, int xorig, int yorig) {
    auto it = sprites_.find(s);
    if (it == sprites_.end()) return;
    it->second.xorig = xorig;
    it->second.yorig = yorig;
}

Rect NullRenderer::sprite_get_uvs(SpriteId s, int frame) const {
    const SpriteInfo* i = find(s);
    if (!i || i->custom) return {};
    // Each frame takes an equal share of the strip's width: with 4 frames, frame 1 runs from 0.25
    // to 0.5.
    double w = 1.0 / i->frames;
    return {w * frame, 0, w * (frame + 1), 1};
}

// Every pixel is fully opaque, so a mask built from this with a tolerance below 255 is solid over
// the whole frame. Custom sprites and unknown ids give no data, and hence an empty mask.
std::vector<std::uint8_t> NullRenderer::sprite_get_alpha(SpriteId s, int) const {
    const SpriteInfo* i = find(s);
    if (!i || i->custom) return {};
    return std::vector<std::uint8_t>(static_cast<std::size_t>(i->width * i->height), 255);
}

void NullRenderer::sprite_set_name(SpriteId s, const std::string& name) {
    // Names are kept only for sprites that exist.
    if (sprite_exists(s)) names_.set(s, name);
}
SpriteId NullRenderer::sprite_find(const std::string& name) const { return names_.find(name); }
std::string NullRenderer::sprite_get_name(SpriteId s) const { return names_.name_of(s); }

namespace {

// Lines of a text, split at "\n".
std::vector<std::string> lines_of(const std::string& text) {
    // Begins with one empty line, so an empty text counts as one line and a text ending in a line
    // break has an empty last line.
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

}  // namespace

// Ten units for each byte of the longest line, whatever the characters: "ab\nabcd" is 40 wide.
int NullRenderer::string_width(const std::string& text) {
    std::size_t widest = 0;
    for (const std::string& line : lines_of(text)) widest = std::max(widest, line.size());
    return static_cast<int>(widest) * 10;
}

// Twenty units a line, so an empty text is still 20 high.
int NullRenderer::string_height(const std::string& text) {
    return static_cast<int>(lines_of(text).size()) * 20;
}

SpriteId NullRenderer::text_to_sprite(const std::string& text, const TextStyle& style) {
    // Half the text size for each byte, line breaks included: 5 bytes at size 12 make 30. An empty
    // text still gets a sprite one pixel wide.
    int w = static_cast<int>(text.size()) * style.size / 2;
    return add_sprite({w > 0 ? w : 1, style.size, 1, 0, 0, nullptr});
}

SurfaceId NullRenderer::surface_create(int w, int h) {
    // A surface without area is refused before an id is used up.
    if (w <= 0 || h <= 0) return -1;
    SurfaceId id = next_id_++;
    surfaces_[id] = {w, h};
    return id;
}

void NullRenderer::surface_free(SurfaceId s) {
    // The application surface has to outlive such calls, since app_surface_ goes on naming it.
    if (s != app_surface_) surfaces_.erase(s);
}
bool NullRenderer::surface_exists(SurfaceId s) const { return surfaces_.count(s) > 0; }
int NullRenderer::surface_get_width(SurfaceId s) const {
    return surface_exists(s) ? surfaces_.at(s).first : 0;
}
int NullRenderer::surface_get_height(SurfaceId s) const {
    return surface_exists(s) ? surfaces_.at(s).second : 0;
}

std::vector<std::uint8_t> NullRenderer::surface_read_pixels(SurfaceId s) const {
    if (!surface_exists(s)) return {};
    auto [w, h] = surfaces_.at(s);
    // Four zero bytes a pixel, so a 2 by 3 surface gives 24 bytes. Drawing leaves no trace here.
    return std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 0);
}

void NullRenderer::application_surface_resize(int w, int h) {
    // Replaces the size under the same id, so ids held by callers stay good. A size without area
    // is ignored and the old one stays.
    if (w > 0 && h > 0) surfaces_[app_surface_] = {w, h};
}

// The two source texts are ignored, so this cannot fail. Adding a name again makes shader_find()
// return the newer id.
ShaderId NullRenderer::shader_add(const std::string& name, const std::string&, const std::string&) {
    ShaderId id = next_id_++;
    shaders_[name] = id;
    return id;
}

ShaderId NullRenderer::shader_find(const std::string& name) const {
    auto it = shaders_.find(name);
    return it == shaders_.end() ? -1 : it->second;
}

VertexBufferId NullRenderer::vertex_buffer_create(const std::vector<Vertex>& strip) {
    VertexBufferId id = next_id_++;
    // Only the number of vertices is kept, not the vertices themselves.
    buffers_[id] = strip.size();
    return id;
}

void NullRenderer::vertex_buffer_delete(VertexBufferId vb) { buffers_.erase(vb); }

}  // namespace wy
