/*
 * Owns an offscreen colour texture with a depth buffer, and a program that redraws that texture
 * with its edges softened. A frame calls picture for the framebuffer, draws the view into it, then
 * calls draw_to, which relies on the size and texture that picture left behind. A GL context must
 * be current from construction to destruction.
 */
#include "app/render/edge_smoothing.h"

#include <stdexcept>

#include "app/render/shader_source.h"

namespace quarnel::render {

namespace {

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3): one triangle that covers the whole
// viewport without any vertex buffer.
const char* const screen_vertex_shader = R"(
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Five reads a pixel, unfiltered, which a software rasteriser does cheaply:
// where the brightness steps across the pixel, it takes in its neighbours
// across the step, so a stair-stepped edge becomes a ramp; flat areas and soft
// gradients stay as they are.
const char* const smoothing_fragment_shader = R"(
uniform sampler2D picture;
out vec4 fragment;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(picture, 0) - 1;
    vec3 m = texelFetch(picture, p, 0).rgb;
    vec3 n = texelFetch(picture, min(p + ivec2(0, 1), last), 0).rgb;
    vec3 s = texelFetch(picture, max(p - ivec2(0, 1), ivec2(0)), 0).rgb;
    vec3 e = texelFetch(picture, min(p + ivec2(1, 0), last), 0).rgb;
    vec3 w = texelFetch(picture, max(p - ivec2(1, 0), ivec2(0)), 0).rgb;
    float across_x = abs(luma(e) - luma(w)), across_y = abs(luma(n) - luma(s));
    // A step up or down takes in the neighbours it runs between.
    vec3 neighbours = across_y > across_x ? (n + s) * 0.5 : (e + w) * 0.5;
    float step_size = max(across_x, across_y);
    float blend = clamp((step_size - 0.04) * 2.5, 0.0, 0.5);
    fragment = vec4(mix(m, neighbours, blend), 1.0);
}
)";

}  // namespace

EdgeSmoothing::EdgeSmoothing()
    : program_(shader_source(screen_vertex_shader).c_str(), shader_source(smoothing_fragment_shader).c_str()) {
    // It holds no attributes, but a core profile refuses to draw with no vertex array bound.
    glGenVertexArrays(1, &array_);
}

EdgeSmoothing::~EdgeSmoothing() {
    release();
    glDeleteVertexArrays(1, &array_);
}

void EdgeSmoothing::release() {
    // GL ignores the name 0 in these calls, so this may run before anything was made. Zeroing the
    // names makes the next picture call build afresh.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
}

GLuint EdgeSmoothing::picture(int width, int height) {
    // On reuse nothing is bound here, so the caller binds the returned framebuffer itself.
    if (framebuffer_ == 0 || width != width_ || height != height_) {
        release();
        width_ = width;
        height_ = height;
        glGenTextures(1, &colour_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps; with just this one level the texture would
        // count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("the picture to smooth cannot be set up");
    }
    return framebuffer_;
}

void EdgeSmoothing::draw_to(GLuint target) const {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width_, height_);
    // Both stay off afterwards, so later drawing that needs them must turn them on again.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // A brightness step up to 0.04 leaves the pixel as it is, 0.14 blends in a quarter of the
    // neighbours' mean, and from 0.24 on it is half.
    program_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glUniform1i(program_.uniform("picture"), 0);
    glBindVertexArray(array_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace quarnel::render
