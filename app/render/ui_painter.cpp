/*
 * Gathers rounded boxes and glyphs as coloured triangles in one CPU-side list and draws the list
 * with a single call. A frame runs begin(), then panel(), text() and icon(), then end(). The
 * painting calls all reach quad(), which appends six vertices, so the order of calls is the order
 * of painting. Glyphs are asked of the atlas while the list is built, which is why end() brings
 * the texture up to date before it draws. The members need the GL context current from
 * construction to destruction.
 */
#include "app/render/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "app/render/mat4.h"
#include "app/render/shader_source.h"

namespace quarnel::render {

namespace {

// The locations here must match the attribute() calls in the constructor. A shape's size is the
// same at its six vertices, so it reaches the fragments unchanged, while the local point is
// interpolated and tells each fragment how many pixels it lies from the centre.
const char* const vertex_shader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;
layout(location = 3) in vec2 local_point;
layout(location = 4) in vec3 shape_size;
uniform mat4 projection;
out vec2 uv;
out vec4 colour;
out vec2 local;
out vec3 shape;
void main() {
    uv = texel;
    colour = tint;
    local = local_point;
    shape = shape_size;
    gl_Position = projection * vec4(position, 0.0, 1.0);
}
)";

// A glyph takes its coverage from the atlas; a shape is a rounded box whose
// edge is smoothed over one pixel by its signed distance.
const char* const fragment_shader = R"(
in vec2 uv;
in vec4 colour;
in vec2 local;
in vec3 shape;
uniform sampler2D atlas;
out vec4 fragment;
void main() {
    float coverage;
    if (shape.z < 0.0) {
        coverage = texture(atlas, uv).r;
    } else {
        vec2 q = abs(local) - shape.xy + shape.z;
        float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - shape.z;
        coverage = clamp(0.5 - distance, 0.0, 1.0);
    }
    fragment = vec4(colour.rgb, colour.a * coverage);
}
)";

// Sent in place of a corner radius, it selects the shader's atlas branch. panel() clamps its
// radius to 0 or more, so a box cannot take that branch.
constexpr float glyph_shape = -1;

}  // namespace

UiPainter::UiPainter(GlyphAtlas atlas)
    : atlas_(std::move(atlas)), program_(shader_source(vertex_shader).c_str(), shader_source(fragment_shader).c_str()) {
    // No storage is given to the texture here; end() does that when the atlas reports a change.
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Each pointer call records the buffer bound at that moment, so buffer_ has to be bound before
    // these run.
    const auto attribute = [](GLuint index, GLint count, std::size_t offset) {
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
        glEnableVertexAttribArray(index);
    };
    attribute(0, 2, offsetof(Vertex, x));
    attribute(1, 2, offsetof(Vertex, u));
    // Reads engine::Color as four packed floats in the order r, g, b, a.
    attribute(2, 4, offsetof(Vertex, colour));
    attribute(3, 2, offsetof(Vertex, local_x));
    attribute(4, 3, offsetof(Vertex, half_width));
    glBindVertexArray(0);
}

UiPainter::~UiPainter() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &array_);
    glDeleteTextures(1, &texture_);
}

void UiPainter::begin(int width, int height) {
    width_ = width;
    height_ = height;
    // Clearing keeps the vector's capacity, so a steady UI stops allocating after its first
    // frames.
    batch_.clear();
    atlas_.start_frame();
}

void UiPainter::panel(engine::Rect rect, engine::Color colour, float radius) {
    // Besides saving work, this keeps the clamp's upper limit above its lower one.
    if (rect.width <= 0 || rect.height <= 0 || colour.a <= 0) return;
    const engine::Vec2 solid = atlas_.solid_texel();
    quad(rect, solid.x, solid.y, solid.x, solid.y, colour,
         std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2));
}

void UiPainter::text(const TextBlock& block, engine::Color colour) {
    for (const PlacedLine& line : block.lines)
        glyphs(Face::text, line.text, {line.left, line.baseline}, block.pixel_size, colour);
}

engine::Rect UiPainter::icon(char32_t code, engine::Rect box, engine::Color colour) {
    const Font& icons = atlas_.font(Face::icons);
    // An icon's glyph spans ascent to descent at most: as tall as the box,
    // narrowed to its width.
    const float unit = icons.ascent(1) + icons.descent(1);
    // Width over height of the icon's line, a ratio that holds at each size.
    const float wide = icons.advance(code, 1) / unit;
    // The glyph's line takes 80% of the box in the tighter direction. With a 50 by 50 box, unit
    // 1.25 and wide 2, the height is limited to 25, and 25 * 0.8 / 1.25 gives size 16, whose
    // advance is 40 pixels. The 0.01 keeps a glyph without advance from dividing by zero.
    const int size =
        static_cast<int>(std::floor(std::min(box.height, box.width / std::max(wide, 0.01f)) * 0.8f / unit));
    if (size < 4) return {};
    // The reference is read again after glyphs() has run, so it must stay valid across that call.
    const AtlasGlyph& g = atlas_.glyph(Face::icons, code, size);
    // Centred on what it covers, not on its advance.
    const engine::Vec2 pen{std::round(box.center().x - g.box.x - g.box.width / 2),
                           std::round(box.center().y - g.box.y - g.box.height / 2)};
    glyphs(Face::icons, std::u32string(1, code), pen, size, colour);
    return {pen.x + g.box.x, pen.y + g.box.y, g.box.width, g.box.height};
}

void UiPainter::glyphs(Face face, std::u32string_view line, engine::Vec2 pen, int pixel_size, engine::Color colour) {
    const Font& font = atlas_.font(face);
    const float size = static_cast<float>(pixel_size);
    // The pen keeps its fraction and only the drawn position is rounded, so rounding errors do not
    // add up: with advances of 7.4 the glyphs start at 0, 7 and 15.
    for (std::size_t i = 0; i < line.size(); ++i) {
        const AtlasGlyph& g = atlas_.glyph(face, line[i], pixel_size);
        // A glyph without width, such as a space, adds no quad but still moves the pen. The v
        // values go in swapped because quad() puts its first v on the lower edge.
        if (g.box.width > 0)
            quad({std::round(pen.x) + g.box.x, pen.y + g.box.y, g.box.width, g.box.height}, g.u0, g.v1, g.u1, g.v0,
                 colour, glyph_shape);
        pen.x += font.advance(line[i], size);
        if (i + 1 < line.size()) pen.x += font.kerning(line[i], line[i + 1], size);
    }
}

void UiPainter::end() {
    // Comes ahead of the return for an empty batch, so a changed atlas is uploaded even in a frame
    // that paints nothing.
    if (atlas_.take_changed()) {
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Rows of one-byte texels are tightly packed; this tells GL to expect no padding between
        // them.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::side, GlyphAtlas::side, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas_.pixels().data());
    }
    if (batch_.empty()) return;
    glViewport(0, 0, width_, height_);
    glEnable(GL_BLEND);
    // Matches the shader, which leaves the colour unmultiplied by its alpha.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    const Mat4 projection = Mat4::orthographic(static_cast<float>(width_), static_cast<float>(height_));
    glUniformMatrix4fv(program_.uniform("projection"), 1, GL_FALSE, projection.m.data());
    glUniform1i(program_.uniform("atlas"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// The first u and v belong to the lower left corner, the second to the upper right. A 100 by 40
// box gets local points from (-50, -20) to (50, 20), and on its edge the shader's distance is 0,
// which gives half coverage.
void UiPainter::quad(engine::Rect r, float u0, float v0, float u1, float v1, engine::Color colour, float radius) {
    const float hw = r.width / 2, hh = r.height / 2;
    const auto corner = [&](float x, float y, float u, float v, float lx, float ly) {
        return Vertex{x, y, u, v, colour, lx, ly, hw, hh, radius};
    };
    const Vertex a = corner(r.x, r.y, u0, v0, -hw, -hh), b = corner(r.x + r.width, r.y, u1, v0, hw, -hh),
                 c = corner(r.x + r.width, r.y + r.height, u1, v1, hw, hh),
                 d = corner(r.x, r.y + r.height, u0, v1, -hw, hh);
    batch_.insert(batch_.end(), {a, b, c, a, c, d});
}

}  // namespace quarnel::render
