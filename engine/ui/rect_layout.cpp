/*
 * Works out where a UI rectangle lies by climbing to the nearest canvas, or else the screen, and
 * computing each frame from its parent's on the way back. A frame holds the pivot's screen
 * position, a scale and the rectangle relative to that pivot. frame() also reconciles the offsets
 * with the Transform's local position through sync() and writes both, whereas peek_frame() applies
 * a pending move to its result and writes nothing.
 */
#include "engine/ui/rect_layout.h"

#include <algorithm>

#include "engine/core/registration.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace engine {

static const Registration<RectLayout> registration("RectLayout", [](auto& c) {
    c.field("anchor_min", &RectLayout::anchor_min);
    c.field("anchor_max", &RectLayout::anchor_max);
    c.field("offset_min", &RectLayout::offset_min);
    c.field("offset_max", &RectLayout::offset_max);
    c.field("pivot", &RectLayout::pivot);
});

static Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

static RectLayout::Frame screen_frame(World& world) {
    const Screen& screen = world.service<Screen>();
    // The origin is the middle of the screen: 800 by 600 gives the origin (400, 300) and a
    // rectangle from (-400, -300) to (400, 300).
    Vec2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    return {size * 0.5f, {1, 1}, {-size.x / 2, -size.y / 2, size.x, size.y}};
}

static RectLayout::Frame canvas_frame(const Canvas& canvas) {
    const Screen& screen = canvas.world().service<Screen>();
    Vec2 centre{screen.width() / 2.0f, screen.height() / 2.0f};
    float scale = canvas.scale_factor();
    return {centre, {scale, scale}, canvas.rect()};
}

RectLayout::Frame layout_frame(SceneObject& object) {
    if (Canvas* canvas = object.get_component<Canvas>()) return canvas_frame(*canvas);
    if (RectLayout* layout = object.get_component<RectLayout>()) return layout->frame();
    // An object with neither canvas nor layout is passed over, its Transform included, and the
    // parent's frame stands in for it.
    if (SceneObject* parent = object.parent()) return layout_frame(*parent);
    return screen_frame(object.world());
}

// The cases must keep the order of layout_frame(), or the reading and the writing path would
// disagree about the same object.
RectLayout::Frame peek_layout_frame(const SceneObject& object) {
    if (const Canvas* canvas = object.get_component<Canvas>()) return canvas_frame(*canvas);
    if (const RectLayout* layout = object.get_component<RectLayout>()) return layout->peek_frame();
    if (const SceneObject* parent = object.parent()) return peek_layout_frame(*parent);
    return screen_frame(object.world());
}

// Called for its side effect: the first sync() places the Transform from the fields and records
// both, without which a later move of the Transform couldn't be recognised.
void RectLayout::on_wake() { frame(); }

void RectLayout::set_size_delta(Vec2 size) {
    // The growth is shared out so that the pivot stays put: with pivot x 0.25 and 40 more width,
    // the lower offset falls by 10 and the upper rises by 30.
    Vec2 growth = size - size_delta();
    offset_min = offset_min - times(growth, pivot);
    offset_max = offset_max + times(growth, Vec2{1 - pivot.x, 1 - pivot.y});
}

Vec2 RectLayout::anchored_position() const {
    // The weights add up to 1 on each axis, so moving both offsets by the same amount moves the
    // result by that amount, which set_anchored_position() relies on.
    return times(offset_min, Vec2{1 - pivot.x, 1 - pivot.y}) + times(offset_max, pivot);
}

void RectLayout::set_anchored_position(Vec2 position) {
    Vec2 move = position - anchored_position();
    offset_min = offset_min + move;
    offset_max = offset_max + move;
}

Rect RectLayout::rect() { return frame().rect; }

Rect RectLayout::screen_rect() { return frame().screen_rect(); }

Rect RectLayout::Frame::screen_rect() const {
    Vec2 a = origin + times(rect.min(), scale);
    Vec2 b = origin + times(rect.max(), scale);
    // A negative scale swaps the corners; sorting them keeps width and height from going negative,
    // which Rect::contains() needs.
    return Rect::from_corners({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

Canvas* RectLayout::canvas() const {
    for (SceneObject* o = &object(); o; o = o->parent())
        if (Canvas* c = o->get_component<Canvas>()) return c;
    return nullptr;
}

RectLayout::Frame RectLayout::frame() {
    SceneObject& self = object();
    // A canvas on the same object takes over: the layout's fields are ignored and nothing is
    // synced.
    if (Canvas* canvas = self.get_component<Canvas>()) return canvas_frame(*canvas);
    Frame parent = self.parent() ? layout_frame(*self.parent()) : screen_frame(world());
    sync(parent);
    // No move is passed, because sync() has just added it to the offsets; passing it again would
    // count it twice.
    return frame_in(parent, {});
}

RectLayout::Frame RectLayout::peek_frame() const {
    const SceneObject& self = object();
    if (const Canvas* canvas = self.get_component<Canvas>()) return canvas_frame(*canvas);
    Frame parent = self.parent() ? peek_layout_frame(*self.parent()) : screen_frame(world());
    return frame_in(parent, unsynced_move());
}

RectLayout::Frame RectLayout::frame_in(const Frame& parent, Vec2 move) const {
    Rect inner = area_in(parent.rect);
    Rect area = Rect::from_corners(inner.min() + move, inner.max() + move);
    Vec2 place = pivot_in(area);
    Vec3 scale = transform().local_scale();
    Frame f;
    // The origin uses the parent's scale alone, so the object's own scale shrinks or grows it
    // about its pivot. In a centred parent, both anchors at 0.5, offsets (-50, -20) and (50, 20)
    // and pivot (0, 0) give the place (-50, -20) and a rectangle from (0, 0) to (100, 40).
    f.origin = parent.origin + times(place, parent.scale);
    f.scale = times(parent.scale, Vec2{scale.x, scale.y});
    f.rect = Rect::from_corners(area.min() - place, area.max() - place);
    return f;
}

Rect RectLayout::area_in(const Rect& parent) const {
    // Equal anchors give a size set by the offsets alone; differing ones stretch with the parent.
    // Anchors 0 and 1 with offsets 10 and -10 in a width of 800 give 780.
    Vec2 min = parent.min() + times(anchor_min, parent.size()) + offset_min;
    Vec2 max = parent.min() + times(anchor_max, parent.size()) + offset_max;
    return Rect::from_corners(min, max);
}

Vec2 RectLayout::pivot_in(const Rect& area) const { return area.min() + times(area.size(), pivot); }

RectLayout::Snapshot RectLayout::snapshot() const { return {anchor_min, anchor_max, offset_min, offset_max, pivot}; }

Vec2 RectLayout::unsynced_move() const {
    Vec3 local = transform().local_position();
    Vec2 position{local.x, local.y};
    // Fields written since the last sync win over a moved Transform.
    if (has_written_ && snapshot() == written_fields_ && position != written_position_)
        return position - written_position_;
    return {};
}

void RectLayout::sync(const Frame& parent) {
    // The move must be taken before the offsets change, since it depends on the fields still
    // matching the last snapshot.
    Vec2 move = unsynced_move();
    offset_min = offset_min + move;
    offset_max = offset_max + move;
    // The place is worked out from the fields again, so a resized parent moves the Transform too.
    // Position and snapshot are recorded last, so that a repeat finds no move; z is kept as it
    // was.
    Vec2 place = pivot_in(area_in(parent.rect));
    Vec3 local = transform().local_position();
    transform().set_local_position({place.x, place.y, local.z});
    written_position_ = place;
    written_fields_ = snapshot();
    has_written_ = true;
}

}  // namespace engine
