// The offscreen picture each frame is drawn into before it is shown, so that
// a screenshot taken while the next frame's logic runs reads the frame the
// player sees.
#pragma once

#include "app/render/gl.h"

#include "engine/platform/png.h"

namespace quarnel::render {

class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Binds it for drawing, sized to the window's drawable pixels, with
    // `samples` a pixel (above 1 it is multisampled: it is shown or copied at
    // its own size only, and not read).
    void bind(int width, int height, int samples = 1);
    // Copies it to the window's own buffer.
    void show() const;
    // Copies it stretched over `framebuffer`'s lower left width x height
    // pixels, blending neighbours where the sizes differ; leaves `framebuffer`
    // bound.
    void copy_to(GLuint framebuffer, int width, int height) const;
    GLuint framebuffer() const { return framebuffer_; }
    // The last frame, rows from the top.
    engine::Picture read() const;

private:
    void release();

    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 1;
};

}  // namespace quarnel::render
