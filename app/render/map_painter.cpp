#include "app/render/map_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/render/icon_glyphs.h"

namespace quarnel::render {

namespace {

using engine::Color;
using engine::MapView;
using engine::Rect;
using engine::Vec2;

constexpr Color background{0.16f, 0.2f, 0.17f, 0.9f};
constexpr Color frame_colour{0.05f, 0.05f, 0.06f, 0.9f};
constexpr Color layer_colours[] = {
    {0.33f, 0.55f, 0.3f, 1},   // grass
    {0.22f, 0.45f, 0.72f, 1},  // water
    {0.62f, 0.61f, 0.58f, 1},  // sidewalk
    {0.3f, 0.3f, 0.33f, 1},    // road
    {0.8f, 0.72f, 0.6f, 1},    // building
};
constexpr float marker_pixels = 7;
constexpr float route_dot_pixels = 3;
constexpr float route_dot_spacing = 4;  // pixels from one dot of a route's line to the next
constexpr float shop_pixels = 16;       // a shop's badge: big enough for its icon to read
constexpr float border_pixels = 2;
constexpr float building_gap = 0.5f;  // pixels each building is drawn short of its footprint, so neighbours part

// The world's x and z over the rectangle, keeping the proportions: the
// shown area fits inside, centred.
struct Projection {
    Vec2 centre;
    float scale;  // pixels a world unit
    Rect rect;

    Projection(std::pair<Vec2, Vec2> shown, Rect r) : rect(r) {
        const Vec2 size = shown.second - shown.first;
        centre = (shown.first + shown.second) * 0.5f;
        // The smaller scale lets both sides fit: 50 by 50 units in 200 by 100 pixels get min(4, 2)
        // = 2, leaving 50 pixels free left and right. The floor of 1e-3 keeps an area without size
        // from dividing by zero.
        scale = std::min(r.width / std::max(size.x, 1e-3f), r.height / std::max(size.y, 1e-3f));
    }
    Vec2 at(Vec2 world) const {
        return {rect.x + rect.width / 2 + (world.x - centre.x) * scale,
                rect.y + rect.height / 2 + (world.y - centre.y) * scale};
    }
};

// The overlap of the two; rectangles that lie apart give a width or height of 0 rather than a
// negative one.
Rect clipped(Rect r, Rect to) {
    const float x0 = std::max(r.x, to.x), y0 = std::max(r.y, to.y);
    const float x1 = std::min(r.x + r.width, to.x + to.width), y1 = std::min(r.y + r.height, to.y + to.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void fill_clipped(UiPainter& painter, Rect r, Rect to, Color colour) {
    const Rect c = clipped(r, to);
    if (c.width > 0 && c.height > 0) painter.panel(c, colour, 0);
}

void dot(UiPainter& painter, Vec2 at, float size, Rect to, Color colour) {
    fill_clipped(painter, {at.x - size / 2, at.y - size / 2, size, size}, to, colour);
}

bool inside(Vec2 at, float size, Rect r) {
    return at.x - size / 2 >= r.x && at.y - size / 2 >= r.y && at.x + size / 2 <= r.x + r.width &&
           at.y + size / 2 <= r.y + r.height;
}

// A badge with the shop icon, whole or not at all: a clipped icon would read as noise.
void shop_badge(UiPainter& painter, Vec2 at, Rect to, Color colour) {
    if (!inside(at, shop_pixels + 2, to)) return;
    const float s = shop_pixels;
    painter.panel({at.x - s / 2 - 1, at.y - s / 2 - 1, s + 2, s + 2}, {1, 1, 1, 1}, 4);
    painter.panel({at.x - s / 2, at.y - s / 2, s, s}, colour, 3);
    painter.icon(icon_glyph("shop"), {at.x - s / 2 + 2, at.y - s / 2 + 2, s - 4, s - 4}, {0.05f, 0.1f, 0.05f, 1});
}

// A route as a dotted line along its points, its end a square of its own colour.
void route_line(UiPainter& painter, const engine::MapRoute& route, const Projection& p, Rect to) {
    if (route.points.empty()) return;
    auto flat = [&](engine::Vec3 v) { return p.at({v.x, v.z}); };
    for (std::size_t k = 0; k + 1 < route.points.size(); ++k) {
        const Vec2 a = flat(route.points[k]), b = flat(route.points[k + 1]);
        const Vec2 d = b - a;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        const int dots = std::max(1, static_cast<int>(length / route_dot_spacing));
        for (int i = 0; i < dots; ++i)
            dot(painter, a + d * (static_cast<float>(i) / dots), route_dot_pixels, to, route.color);
    }
    const Vec2 end = flat(route.points.back());
    dot(painter, end, marker_pixels + 3, to, {0.05f, 0.05f, 0.06f, 1});
    dot(painter, end, marker_pixels + 1, to, route.end_color);
}

}  // namespace

void paint_map(UiPainter& painter, MapView& map, Rect rect) {
    painter.panel(rect, frame_colour, 4);
    const Rect inner{rect.x + border_pixels, rect.y + border_pixels, rect.width - 2 * border_pixels,
                     rect.height - 2 * border_pixels};
    painter.panel(inner, background, 2);
    const Projection p(map.shown(), inner);
    for (const MapView::Area& a : map.ground()) {
        const Vec2 lo = p.at(a.min), hi = p.at(a.max);
        const float gap = a.layer == MapView::Layer::building ? building_gap : 0;
        fill_clipped(painter, {lo.x + gap, lo.y + gap, hi.x - lo.x - 2 * gap, hi.y - lo.y - 2 * gap}, inner,
                     layer_colours[static_cast<int>(a.layer)]);
    }
    for (const engine::MapRoute* route : map.shown_routes()) route_line(painter, *route, p, inner);
    // Shops each nearer on the map than a badge's width to one before them
    // share its badge: the parking lot's three are one shop, not a smudge.
    std::vector<Vec2> shops;
    for (const MapView::Marker& m : map.markers()) {
        const Vec2 at = p.at(m.at);
        if (!m.shop) {
            dot(painter, at, marker_pixels, inner, m.color);
            continue;
        }
        const bool shared =
            std::any_of(shops.begin(), shops.end(), [&](Vec2 b) { return (b - at).length() < shop_pixels; });
        shops.push_back(at);
        if (!shared) shop_badge(painter, at, inner, m.color);
    }
    Vec2 at, heading;
    if (map.player_pose(at, heading)) {
        const Vec2 centre = p.at(at);
        dot(painter, centre, marker_pixels + 2, inner, {1, 1, 1, 1});
        dot(painter, centre, marker_pixels, inner, map.player_color);
        dot(painter, centre + heading * (marker_pixels + 1), marker_pixels / 2, inner, map.player_color);
    }
}

}  // namespace quarnel::render
