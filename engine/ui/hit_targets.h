// HitTargets: the UI's raycast targets (images and texts that are enabled on
// active objects under an enabled canvas) with their screen rectangles, in
// drawing order, so that the topmost one under a point is the last that holds
// it: a later sibling over an earlier one, a child over its parent, a canvas
// of higher sort order over a lower one.
//
// Working the rectangles out walks the canvases' trees and lays out every
// target up its parent chain, so the list is kept and worked out again only
// when something it depends on changed: the structure of the canvases' trees
// (activation, enabling, parents, sibling order: World::structure_version,
// which the canvases' objects listen to), the canvases taking part, the screen's
// size, or a value read on the way (the fields, local position and scale of
// every rectangle layout read, the canvases' fields, the graphics'
// raycast_target). Those are public fields that anyone may write, so they are
// compared, one small record each, rather than reported.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;
class Graphic;
class RectLayout;
class SceneObject;
class World;

class HitTargets {
public:
    explicit HitTargets(World& world) : world_(world) {}

    // The object of the topmost target at a screen point, if any.
    SceneObject* hit(const std::vector<Canvas*>& canvases, Vec2 screen_point);
    // The list stands as it was last worked out.
    bool current() const;
    // Forgets the list (the canvases taking part changed).
    void invalidate() { valid_ = false; }

private:
    struct Target {
        SceneObject* object;
        Rect rect;
    };
    struct LayoutInput {
        RectLayout* layout;
        Vec2 anchor_min, anchor_max, offset_min, offset_max, pivot;
        Vec3 local_position, local_scale;
        friend bool operator==(const LayoutInput&, const LayoutInput&) = default;
    };
    struct CanvasInput {
        Canvas* canvas;
        Vec2 reference_resolution;
        float match_width_or_height;
        int sort_order;
        friend bool operator==(const CanvasInput&, const CanvasInput&) = default;
    };
    struct GraphicInput {
        Graphic* graphic;
        bool raycast_target;
        friend bool operator==(const GraphicInput&, const GraphicInput&) = default;
    };

    static LayoutInput read(RectLayout& layout);
    static CanvasInput read(Canvas& canvas);
    static GraphicInput read(Graphic& graphic);
    void rebuild(const std::vector<Canvas*>& canvases);
    void collect(SceneObject& object, bool is_root);
    void note_chain(SceneObject& object);

    World& world_;
    std::vector<Target> targets_;
    std::vector<LayoutInput> layouts_;
    std::vector<CanvasInput> canvases_;
    std::vector<GraphicInput> graphics_;
    std::vector<Canvas*> order_;  // the canvases taking part, in drawing order
    std::uint64_t structure_version_ = 0;
    int screen_width_ = 0, screen_height_ = 0;
    bool valid_ = false;
};

}  // namespace engine
