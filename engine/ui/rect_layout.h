// RectLayout: the rectangle of a UI object inside its parent's rectangle.
//
// Anchors are normalised corners (0..1) within the parent's rectangle; offset
// min is the lower-left corner of this rectangle relative to the min anchor,
// offset max the upper-right corner relative to the max anchor, both in
// canvas units. The pivot (normalised within this rectangle) is the point the
// object's Transform places: the Transform's local position is the pivot's
// place relative to the parent's pivot, and its local scale scales the
// rectangle about the pivot. The fields place the object when it wakes;
// afterwards moving the Transform moves the rectangle (its offsets follow),
// and changing the fields moves the Transform, the fields winning when both
// changed. Layout is worked out when it is read. Rotation is not part of UI
// layout.
//
// A canvas's own RectLayout is the canvas rectangle. The parent rectangle of
// an object is that of its nearest ancestor with a RectLayout or a Canvas.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;

class RectLayout : public Behaviour {
public:
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 offset_min{-50, -50};
    Vec2 offset_max{50, 50};
    Vec2 pivot{0.5f, 0.5f};

    void on_wake() override;

    // offset_max - offset_min: the size when both anchors meet at one point.
    Vec2 size_delta() const { return offset_max - offset_min; }
    // Resizes about the pivot.
    void set_size_delta(Vec2 size);
    // The pivot's place relative to the point the anchors give it.
    Vec2 anchored_position() const;
    void set_anchored_position(Vec2 position);

    // This object's rectangle in its own canvas units, relative to its pivot.
    Rect rect();
    // Its rectangle on the screen, in pixels from the lower-left corner.
    Rect screen_rect();
    // The canvas this object is laid out in, if any.
    Canvas* canvas() const;

    // Where a rectangle is drawn: its screen place and pixels per unit.
    struct Frame {
        Vec2 origin;  // the pivot, in screen pixels
        Vec2 scale;   // screen pixels per own unit, on each axis
        Rect rect;    // in own units, relative to the pivot
        Rect screen_rect() const;
    };
    Frame frame();
    // What frame() gives, worked out without syncing the Transform or the
    // offsets: for whoever only looks (drawing, a script aiming the pointer),
    // so that looking never changes the world.
    Frame peek_frame() const;

private:
    struct Snapshot {
        Vec2 anchor_min, anchor_max, offset_min, offset_max, pivot;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    Snapshot snapshot() const;
    // This rectangle in the parent's units, relative to the parent's pivot.
    Rect area_in(const Rect& parent) const;
    Vec2 pivot_in(const Rect& area) const;
    // How far the Transform moved since the last sync, when the fields did
    // not change meanwhile: the move the offsets are still to follow.
    Vec2 unsynced_move() const;
    // Folds a move of the Transform into the offsets, then writes the pivot's
    // place back to the Transform.
    void sync(const Frame& parent);
    // The frame inside the parent's with the offsets shifted by `move`.
    Frame frame_in(const Frame& parent, Vec2 move) const;

    Vec2 written_position_;
    Snapshot written_fields_;
    bool has_written_ = false;
};

// The frame of the rectangle that holds `object`'s children: its RectLayout's
// or Canvas's, else the nearest laid-out ancestor's, else the whole screen.
RectLayout::Frame layout_frame(SceneObject& object);
// The same, read with peek_frame: nothing is synced.
RectLayout::Frame peek_layout_frame(const SceneObject& object);

}  // namespace engine
