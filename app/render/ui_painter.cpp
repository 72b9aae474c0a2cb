#include "app/render/ui_painter.h"

#include <cstddef>
#include <cstdint>

#include "app/render/bitmap_font.h"
#include "app/render/mat4.h"
#include "app/render/shader_source.h"

namespace quarnel::render {

namespace {

const char* const vertex_shader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;
uniform mat4 projection;
out vec2 uv;
out vec4 colour;
void main() {
    uv = texel;
    colour = tint;
    gl_Position = projection * vec4(position, 0.0, 1.0);
}
)";

const char* const fragment_shader = R"(
in vec2 uv;
in vec4 colour;
uniform sampler2D atlas;
out vec4 fragment;
void main() {
    fragment = vec4(colour.rgb, colour.a * texture(atlas, uv).r);
}
)";

// The atlas holds the glyphs from ' ' to '~', 16 cells a row, then the box
// that stands for any other character, then one solid cell that filled
// rectangles sample.
constexpr int atlas_columns = 16;
constexpr int atlas_rows = 7;
constexpr int atlas_width = atlas_columns * cell_width;
constexpr int atlas_height = atlas_rows * cell_height;
constexpr int unknown_cell = 95;  // the font's glyph for '\x7f', its unknown box
constexpr int solid_cell = 96;

std::vector<std::uint8_t> atlas_pixels() {
    std::vector<std::uint8_t> pixels(atlas_width * atlas_height);
    for (int cell = 0; cell <= solid_cell; ++cell)
        for (int y = 0; y < cell_height; ++y)
            for (int x = 0; x < cell_width; ++x) {
                const bool set = cell == solid_cell || glyph_pixel(static_cast<char>(' ' + cell), x, y);
                const int px = cell % atlas_columns * cell_width + x;
                const int py = cell / atlas_columns * cell_height + y;
                pixels[py * atlas_width + px] = set ? 255 : 0;
            }
    return pixels;
}

// The texture corner of a cell, rows counted from the top of the atlas.
engine::Vec2 cell_corner(int cell) {
    return {static_cast<float>(cell % atlas_columns * cell_width) / atlas_width,
            static_cast<float>(cell / atlas_columns * cell_height) / atlas_height};
}

}  // namespace

UiPainter::UiPainter() : program_(shader_source(vertex_shader).c_str(), shader_source(fragment_shader).c_str()) {
    const std::vector<std::uint8_t> pixels = atlas_pixels();
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_width, atlas_height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, colour)));
    for (GLuint i = 0; i < 3; ++i) glEnableVertexAttribArray(i);
    glBindVertexArray(0);
}

UiPainter::~UiPainter() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &array_);
    glDeleteTextures(1, &atlas_);
}

void UiPainter::begin(int width, int height) {
    width_ = width;
    height_ = height;
    batch_.clear();
}

void UiPainter::fill(engine::Rect rect, engine::Color colour) {
    // The middle of the solid cell, away from its edges.
    engine::Vec2 c = cell_corner(solid_cell);
    const float u = c.x + 0.5f * cell_width / atlas_width;
    const float v = c.y + 0.5f * cell_height / atlas_height;
    quad(rect, u, v, u, v, colour);
}

void UiPainter::text(std::string_view line, engine::Vec2 top_left, float pixel, engine::Color colour) {
    const float w = cell_width * pixel;
    const float h = cell_height * pixel;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ' ') continue;
        const int index = static_cast<unsigned char>(line[i]) - ' ';
        const int cell = index >= 0 && index < unknown_cell ? index : unknown_cell;
        const engine::Rect box{top_left.x + w * static_cast<float>(i), top_left.y - h, w, h};
        engine::Vec2 c = cell_corner(cell);
        // The texture's rows run down from the top, the screen's up.
        quad(box, c.x, c.y + static_cast<float>(cell_height) / atlas_height, c.x + static_cast<float>(cell_width) / atlas_width,
             c.y, colour);
    }
}

void UiPainter::end() {
    if (batch_.empty()) return;
    glViewport(0, 0, width_, height_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    const Mat4 projection = Mat4::orthographic(static_cast<float>(width_), static_cast<float>(height_));
    glUniformMatrix4fv(program_.uniform("projection"), 1, GL_FALSE, projection.m.data());
    glUniform1i(program_.uniform("atlas"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void UiPainter::quad(engine::Rect r, float u0, float v0, float u1, float v1, engine::Color colour) {
    const Vertex a{r.x, r.y, u0, v0, colour}, b{r.x + r.width, r.y, u1, v0, colour},
        c{r.x + r.width, r.y + r.height, u1, v1, colour}, d{r.x, r.y + r.height, u0, v1, colour};
    batch_.insert(batch_.end(), {a, b, c, a, c, d});
}

}  // namespace quarnel::render
