// Smooths the stair-stepped edges of a picture where multisampling costs too
// much (a software rasteriser): the view is drawn into a texture, then one
// pass over the screen finds where the brightness steps between a pixel's
// neighbours and blends it with them across the step.
#pragma once

#include "app/render/gl_program.h"

namespace quarnel::render {

class EdgeSmoothing {
public:
    EdgeSmoothing();
    ~EdgeSmoothing();
    EdgeSmoothing(const EdgeSmoothing&) = delete;
    EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;

    // The framebuffer to draw the view into, width x height, with a depth buffer.
    GLuint picture(int width, int height);
    // Draws the smoothed picture over `target`'s lower left width x height pixels.
    void draw_to(GLuint target) const;

private:
    void release();

    GlProgram program_;
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0, array_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace quarnel::render
