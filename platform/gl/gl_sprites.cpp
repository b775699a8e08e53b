// Sprites of the OpenGL ES renderer: loading, frames, queries and read-back.
#include <algorithm>
#include <cstring>

#include "platform/gl/gl_renderer.h"

namespace wy::gl {
namespace {

// Turns images and surface regions into sprites made of GL textures, and answers queries about
// them by id. Frames of a strip share one padded texture if it fits the GPU's limit and get a
// texture each if not; sprite_part hides the difference by turning a frame number into a texture
// and coordinates. Custom sprites hold neither textures nor frames, so sprite_part yields nothing
// for them. Frame numbers wrap both ways: of 4 frames, 5 means 1 and -1 means 3.
int wrap_frame(int frame, int count) { return count > 0 ? ((frame % count) + count) % count : 0; }

// Columns x .. x + w of an image.
Image crop_columns(const Image& image, int x, int w) {
    Image out{w, image.height,
              std::vector<std::uint8_t>(static_cast<std::size_t>(w) * image.height * 4)};
    // Copied row by row because the source rows are image.width pixels long and the result's only
    // w. The columns x to x + w must lie inside the image.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * w * 4,
                    image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4,
                    static_cast<std::size_t>(w) * 4);
    return out;
}

// The frames of a strip, each in a cell one pixel larger on every side that repeats the frame's
// edge, so filtering at a frame's edge never picks up its neighbour.
Image padded_strip(const Image& image, int frames, int fw) {
    // Four frames 16 pixels wide give cells of 18 and a strip 72 wide, where frame 2 starts at 2 *
    // 18 + 1 = 37.
    int fh = image.height, cell = fw + 2;
    Image out{frames * cell, fh + 2, {}};
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int i = 0; i < frames; ++i) {
        // Both loops run one step past the frame on either side to cover the border.
        for (int y = -1; y <= fh; ++y) {
            for (int x = -1; x <= fw; ++x) {
                // Clamping makes the border: x = -1 reads column 0 and x = fw reads column fw - 1
                // of the same frame, never of the next one.
                int sx = i * fw + std::clamp(x, 0, fw - 1), sy = std::clamp(y, 0, fh - 1);
                std::memcpy(
                    out.rgba.data() +
                        (static_cast<std::size_t>(y + 1) * out.width + i * cell + x + 1) * 4,
                    image.rgba.data() + (static_cast<std::size_t>(sy) * image.width + sx) * 4, 4);
            }
        }
    }
    return out;
}

}  // namespace

SpriteId GlRenderer::sprite_add(const std::string& path, int frames, int xorig, int yorig) {
    std::string error;
    auto image = load_image(path, error);
    if (!image) {
        if (log_) log_("sprite_add: can't load " + path + ": " + error);
        return -1;
    }
    return sprite_from_image(*image, frames, xorig, yorig);
}

SpriteId GlRenderer::sprite_from_image(const Image& image, int frames, int xorig, int yorig) {
    // Zero or negative frame counts are taken as one frame.
    int n = std::max(frames, 1);
    // Whole pixels only: 100 columns in 3 frames give 33 each, and the last column is left out.
    int fw = image.width / n, fh = image.height;
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    // The width is 0 when there are more frames than columns. The limit applies to one frame here,
    // as a strip that is too wide can still be split.
    if (fw <= 0 || fh <= 0 || fw > most || fh > most) {
        if (log_)
            log_("sprite_add: a frame of " + std::to_string(fw) + " x " + std::to_string(fh) +
                 " pixels can't be a texture");
        return -1;
    }
    flush();
    Sprite sprite;
    sprite.width = fw;
    sprite.height = fh;
    sprite.xorig = xorig;
    sprite.yorig = yorig;
    if (n == 1) {
        // A single frame has no neighbour to bleed in, so it is stored without a border.
        sprite.textures.emplace_back(image.width, image.height, image.rgba.data());
        sprite.frames.push_back({0, 0, 0});
    } else if (n * (fw + 2) <= most && fh + 2 <= most) {
        Image strip = padded_strip(image, n, fw);
        sprite.textures.emplace_back(strip.width, strip.height, strip.rgba.data());
        // The position skips the border: 16-pixel frames start at x = 1, 19, 37 and so on, all at
        // y = 1.
        for (int i = 0; i < n; ++i) sprite.frames.push_back({0, i * (fw + 2) + 1, 1});
    } else {
        // A strip wider than the GPU allows: one texture per frame.
        for (int i = 0; i < n; ++i) {
            // With a limit of 4096, 100 frames of 40 pixels would need 100 * 42 = 4200 and end up
            // here. Each frame then starts at 0, 0 of its own texture.
            Image frame = crop_columns(image, i * fw, fw);
            sprite.textures.emplace_back(fw, fh, frame.rgba.data());
            sprite.frames.push_back({static_cast<std::size_t>(i), 0, 0});
        }
    }
    SpriteId id = next_id();
    sprites_.emplace(id, std::move(sprite));
    return id;
}

SpriteId GlRenderer::sprite_add_custom(std::shared_ptr<CustomSprite> custom, int xorig, int yorig) {
    if (!custom) return -1;
    Sprite sprite;
    sprite.xorig = xorig;
    sprite.yorig = yorig;
    // Width, height and frames stay empty in the Sprite; the size and count queries ask the custom
    // object instead.
    sprite.custom = std::move(custom);
    SpriteId id = next_id();
    sprites_.emplace(id, std::move(sprite));
    return id;
}

CustomSprite* GlRenderer::sprite_custom(SpriteId s) const {
    const Sprite* sprite = find_sprite(s);
    // The sprite keeps its share of the ownership, so the plain pointer must not be relied on
    // after sprite_delete.
    return sprite ? sprite->custom.get() : nullptr;
}

SpriteId GlRenderer::sprite_create_from_surface(SurfaceId surf, int x, int y, int w, int h,
                                                int xorig, int yorig) {
    auto it = surfaces_.find(surf);
    if (it == surfaces_.end()) return -1;
    const RenderTarget& source = it->second;
    // The region is cut to the surface: x = -10 with w = 50 gives columns 0 to 40 and a sprite 40
    // wide. The origin is stored as given and isn't shifted by the cut.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, source.width()), y1 = std::min(y + h, source.height());
    if (x1 <= x0 || y1 <= y0) return -1;
    // Draws still queued may be aimed at this surface and have to be in it before the copy.
    flush();
    Sprite sprite;
    sprite.width = x1 - x0;
    sprite.height = y1 - y0;
    sprite.xorig = xorig;
    sprite.yorig = yorig;
    // Made without pixels, because glCopyTexSubImage2D only fills storage that already exists.
    sprite.textures.emplace_back(sprite.width, sprite.height, nullptr);
    sprite.frames.push_back({0, 0, 0});
    glBindFramebuffer(GL_FRAMEBUFFER, source.framebuffer());
    glBindTexture(GL_TEXTURE_2D, sprite.textures[0].id());
    // Reads from the framebuffer bound above. Surfaces are kept top row first, so y0 counts from
    // the top and no flip is needed.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x0, y0, sprite.width, sprite.height);
    bind_target();
    SpriteId id = next_id();
    sprites_.emplace(id, std::move(sprite));
    return id;
}

const GlRenderer::Sprite* GlRenderer::find_sprite(SpriteId s) const {
    auto it = sprites_.find(s);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::optional<GlRenderer::TexturePart> GlRenderer::sprite_part(SpriteId s, int frame) const {
    const Sprite* sprite = find_sprite(s);
    // Unknown and custom sprites both end here, and callers must handle the empty result.
    if (!sprite || sprite->frames.empty()) return std::nullopt;
    const Frame& f = sprite->frames[wrap_frame(frame, static_cast<int>(sprite->frames.size()))];
    const Texture& t = sprite->textures[f.texture];
    float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
    // In a padded strip of 72 x 18, frame 2 at x = 37 and 16 wide gets u from 37/72 to 53/72,
    // leaving the border out.
    return TexturePart{t.id(), f.x / w, f.y / h, (f.x + sprite->width) / w,
                       (f.y + sprite->height) / h};
}

void GlRenderer::sprite_delete(SpriteId s) {
    if (!sprites_.count(s)) return;
    // Must precede both removals: the queued batch may use the sprite's textures directly or
    // through a shader's samplers.
    flush();
    // Samplers that name the sprite are dropped from all shaders, not just the current one. Ids
    // aren't reused, so such an entry could never find a sprite again.
    for (auto& [id, shader] : shaders_) {
        std::erase_if(shader.samplers, [&](const auto& entry) {
            const auto* sprite = std::get_if<SpriteSampler>(&entry.second);
            return sprite && sprite->sprite == s;
        });
    }
    sprites_.erase(s);
    names_.forget(s);
}

bool GlRenderer::sprite_exists(SpriteId s) const { return find_sprite(s) != nullptr; }

int GlRenderer::sprite_get_number(SpriteId s) const {
    const Sprite* sprite = find_sprite(s);
    if (!sprite) return 0;
    // A custom sprite is asked on each call, so its count may change over time; its own frames
    // list is empty.
    return sprite->custom ? sprite->custom->frame_count() : static_cast<int>(sprite->frames.size());
}

int GlRenderer::sprite_get_width(SpriteId s) const {
    const Sprite* sprite = find_sprite(s);
    if (!sprite) return 0;
    return sprite->custom ? sprite->custom->width() : sprite->width;
}

int GlRenderer::sprite_get_height(SpriteId s) const {
    const Sprite* sprite = find_sprite(s);
    if (!sprite) return 0;
    return sprite->custom ? sprite->custom->height() : sprite->height;
}

int GlRenderer::sprite_get_xoffset(SpriteId s) const {
    const Sprite* sprite = find_sprite(s);
    return sprite ? sprite->xorig : 0;
}

int GlRenderer::sprite_get_yoffset(SpriteId s) const {
    const Sprite* sprite = find_sprite(s);
    return sprite ? sprite->yorig : 0;
}

void GlRenderer::sprite_set_offset(SpriteId s, int xorig, int yorig) {
    auto it = sprites_.find(s);
    if (it == sprites_.end()) return;
    it->second.xorig = xorig;
    it->second.yorig = yorig;
}

Rect GlRenderer::sprite_get_uvs(SpriteId s, int frame) const {
    auto part = sprite_part(s, frame);
    if (!part) return {};
    return {part->u0, part->v0, part->u1, part->v1};
}

std::vector<std::uint8_t> GlRenderer::sprite_get_alpha(SpriteId s, int frame) const {
    const Sprite* sprite = find_sprite(s);
    // Custom sprites have no texture to read, so they give an empty result too.
    if (!sprite || sprite->frames.empty()) return {};
    const Frame& f = sprite->frames[wrap_frame(frame, static_cast<int>(sprite->frames.size()))];
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(sprite->width) * sprite->height * 4);
    // OpenGL ES can't read a texture's pixels directly, so the texture is attached to a spare
    // framebuffer and read through that.
    glBindFramebuffer(GL_FRAMEBUFFER, scratch_framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           sprite->textures[f.texture].id(), 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Starting at the frame's place in the texture leaves out the border and the other frames.
    glReadPixels(f.x, f.y, sprite->width, sprite->height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // Detached so that the spare framebuffer holds no reference to a texture that may be deleted
    // later.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    const_cast<GlRenderer*>(this)->bind_target();
    std::vector<std::uint8_t> alpha(rgba.size() / 4);
    // Alpha is the fourth byte of each pixel: pixel 2 takes rgba[11].
    for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = rgba[i * 4 + 3];
    return alpha;
}

void GlRenderer::sprite_set_name(SpriteId s, const std::string& name) {
    // Names for unknown ids are ignored, so names_ gets no entry that sprite_delete couldn't
    // clear.
    if (sprite_exists(s)) names_.set(s, name);
}

SpriteId GlRenderer::sprite_find(const std::string& name) const { return names_.find(name); }

std::string GlRenderer::sprite_get_name(SpriteId s) const { return names_.name_of(s); }

}  // namespace wy::gl
