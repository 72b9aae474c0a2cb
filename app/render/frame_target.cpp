/*
 * Keeps one framebuffer with a colour and a depth renderbuffer, rebuilt by bind() when the size or
 * sample count differs from the last one. A frame goes through bind(), the caller's drawing, then
 * show() or copy_to(). read() can fetch the same pixels afterwards, because they stay in the
 * renderbuffer until something draws over them. The GL context must be current throughout, for the
 * destructor too.
 */
#include "app/render/frame_target.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace quarnel::render {

FrameTarget::~FrameTarget() { release(); }

// OpenGL skips the name 0 when deleting, so this also works before the first bind().
void FrameTarget::release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
}

void FrameTarget::bind(int width, int height, int samples) {
    if (framebuffer_ == 0 || width != width_ || height != height_ || samples != samples_) {
        release();
        width_ = width;
        height_ = height;
        samples_ = samples;
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &colour_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        // Zero samples asks for ordinary single-sampled storage, which glReadPixels and a
        // stretching blit need.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24, width,
                                         height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("the offscreen frame cannot be set up");
        // New storage holds undefined pixels; clearing to black makes a read() before the first
        // drawing predictable.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void FrameTarget::show() const { copy_to(0, width_, height_); }

void FrameTarget::copy_to(GLuint framebuffer, int width, int height) const {
    const GLenum filter = width == width_ && height == height_ ? GL_NEAREST : GL_LINEAR;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

engine::Picture FrameTarget::read() const {
    // Before the first bind() both sizes are 0, so the caller gets a 1 x 1 picture.
    engine::Picture picture(std::max(width_, 1), std::max(height_, 1));
    if (framebuffer_ == 0) return picture;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width_) * height_ * 3);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // Rows are packed tightly: at width 5 a row is 15 bytes, and the default alignment of 4 would
    // space rows 16 apart, past the end of `rows`.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    // OpenGL's rows run up from the bottom.
    const std::size_t row = static_cast<std::size_t>(width_) * 3;
    for (int y = 0; y < height_; ++y)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(row * (height_ - 1 - y)), row,
                    picture.rgb.begin() + static_cast<std::ptrdiff_t>(row * y));
    return picture;
}

}  // namespace quarnel::render
