#pragma once
// GPU textures and render targets (a texture with its framebuffer). Rows are kept top row first,
// in textures loaded from pictures and in targets alike (targets are drawn upside down in GL's
// terms), so sampling, copying and reading back never flip.
#include <cstdint>

#include "platform/gl/gl.h"

namespace wy::gl {

class Texture {
public:
    Texture() = default;
    // RGBA bytes, top row first; null leaves the texture transparent black.
    Texture(int width, int height, const std::uint8_t* rgba);
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint id_ = 0;
    int width_ = 0, height_ = 0;
};

class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(int width, int height);  // cleared to transparent black
    ~RenderTarget();
    RenderTarget(RenderTarget&& other) noexcept;
    RenderTarget& operator=(RenderTarget&& other) noexcept;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool valid() const { return framebuffer_ != 0; }
    GLuint framebuffer() const { return framebuffer_; }
    const Texture& texture() const { return texture_; }
    int width() const { return texture_.width(); }
    int height() const { return texture_.height(); }

private:
    Texture texture_;
    GLuint framebuffer_ = 0;
};

}  // namespace wy::gl
