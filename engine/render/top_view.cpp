/*
 * Draws the loaded scenes from above, with world x to the right and z up the picture. collect
 * walks the object trees and takes each shape from the registered sources, or else a rectangle
 * from the object's scale; draw_top_view then sorts the shapes by height, fits their joint extent
 * into the picture and fills them from lowest to highest. The sources are shared by all worlds.
 */
#include "engine/render/top_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"

namespace engine {

namespace {

// The list is created on first use, so a source can be added even while other files' globals are
// being initialised.
std::vector<TopViewSource>& sources() {
    static std::vector<TopViewSource> list;
    return list;
}

struct Placed {
    TopViewShape shape;
    float height;  // higher objects are drawn over lower ones
};

// An FNV-1a hash, so a name keeps its colour from run to run. The mask 0x9f allows at most 159,
// which puts each channel between 96 and 255, lighter than the background.
Color colour_of_name(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    auto channel = [&](int shift) { return (96 + ((h >> shift) & 0x9f)) / 255.0f; };
    return {channel(0), channel(8), channel(16), 1};
}

TopViewShape shape_of(const SceneObject& object) {
    // The first source to return a shape wins, in the order they were added.
    for (const auto& source : sources())
        if (auto shape = source(object)) return *shape;
    Vec3 p = object.transform().position();
    Vec3 s = object.transform().lossy_scale();
    Vec2 half{std::abs(s.x) / 2, std::abs(s.z) / 2};
    return {{p.x - half.x, p.z - half.y}, {p.x + half.x, p.z + half.y}, colour_of_name(object.name())};
}

// Active objects with components, leaving out UI trees and bare groups.
void collect(const SceneObject& object, std::vector<Placed>& out) {
    // Returning here leaves out the children as well.
    if (!object.active_in_hierarchy() || object.get_component<Canvas>() || object.get_component<RectLayout>()) return;
    if (!object.components().empty()) out.push_back({shape_of(object), object.transform().position().y});
    for (const auto& child : object.children()) collect(*child, out);
}

std::uint8_t byte(float channel) { return static_cast<std::uint8_t>(std::lround(clamp01(channel) * 255)); }

// x1 and y1 are exclusive. Clipping keeps the index inside rgb, and a rectangle wholly outside
// draws nothing.
void fill(Picture& picture, int x0, int y0, int x1, int y1, Color c) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, picture.width), y1 = std::min(y1, picture.height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            std::uint8_t* px = &picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3];
            px[0] = byte(c.r), px[1] = byte(c.g), px[2] = byte(c.b);
        }
}

}  // namespace

void add_top_view_source(TopViewSource source) { sources().push_back(std::move(source)); }

Picture draw_top_view(const World& world, int width, int height) {
    Picture picture(width, height);
    fill(picture, 0, 0, width, height, Color{0.16f, 0.17f, 0.2f, 1});

    std::vector<Placed> placed;
    for (Scene* scene : world.loaded_scenes())
        for (SceneObject* root : scene_roots(*scene)) collect(*root, placed);
    if (placed.empty()) return picture;
    // A stable sort keeps objects of equal height in the order they were collected, so the later
    // one is drawn on top.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.height < b.height; });

    Vec2 lo = placed.front().shape.min, hi = placed.front().shape.max;
    for (const auto& p : placed) {
        lo = {std::min(lo.x, p.shape.min.x), std::min(lo.y, p.shape.min.y)};
        hi = {std::max(hi.x, p.shape.max.x), std::max(hi.y, p.shape.max.y)};
    }
    // Fit the extent into 90% of the picture, keeping its proportions.
    Vec2 extent{std::max(hi.x - lo.x, 1e-3f), std::max(hi.y - lo.y, 1e-3f)};
    // The tighter side decides: an extent of 20 x 10 in a 1000 x 1000 picture gives 0.9 * 50 = 45
    // pixels a unit.
    float scale = 0.9f * std::min(width / extent.x, height / extent.y);
    Vec2 centre = (lo + hi) * 0.5f;
    auto column = [&](float x) { return static_cast<int>(std::floor((x - centre.x) * scale + width / 2.0f)); };
    auto row = [&](float z) { return static_cast<int>(std::floor(height / 2.0f - (z - centre.y) * scale)); };
    for (const auto& p : placed) {
        int x0 = column(p.shape.min.x), x1 = std::max(column(p.shape.max.x), x0 + 1);
        // Rows count downward while z grows upward, so the largest z gives the first row. The + 1
        // keeps a thin shape at least one pixel high.
        int y0 = row(p.shape.max.y), y1 = std::max(row(p.shape.min.y), y0 + 1);
        fill(picture, x0, y0, x1, y1, p.shape.color);
    }
    return picture;
}

}  // namespace engine
