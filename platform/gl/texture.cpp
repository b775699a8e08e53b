/*
 * Owns GL textures and the framebuffers that draw into them. Moving an object hands its id over
 * and leaves 0 behind, so each id is deleted once. A RenderTarget holds its Texture as a member,
 * and its framebuffer is deleted before that texture.
 */
#include "platform/gl/texture.h"

#include <utility>

namespace wy::gl {

Texture::Texture(int width, int height, const std::uint8_t* rgba) : width_(width), height_(height) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // GL's default shrinking filter needs mipmaps, and none are made here. GL ES 2 also requires
    // clamped edges for sizes that aren't powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A null rgba reserves storage with undefined contents, which is why RenderTarget clears its
    // texture.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

Texture::Texture(Texture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), width_(other.width_), height_(other.height_) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        if (id_) glDeleteTextures(1, &id_);
        id_ = std::exchange(other.id_, 0);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

RenderTarget::RenderTarget(int width, int height) : texture_(width, height, nullptr) {
    // The caller's framebuffer is remembered and bound again at the end, so a target can be made
    // between draws.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &framebuffer_);
        // An id of 0 marks a target that couldn't be completed.
        framebuffer_ = 0;
    } else {
        // glClear obeys the colour mask, so all channels are opened first. The mask and the clear
        // colour stay changed afterwards.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

RenderTarget::~RenderTarget() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

RenderTarget::RenderTarget(RenderTarget&& other) noexcept
    : texture_(std::move(other.texture_)), framebuffer_(std::exchange(other.framebuffer_, 0)) {}

RenderTarget& RenderTarget::operator=(RenderTarget&& other) noexcept {
    if (this != &other) {
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        texture_ = std::move(other.texture_);
        framebuffer_ = std::exchange(other.framebuffer_, 0);
    }
    return *this;
}

}  // namespace wy::gl
