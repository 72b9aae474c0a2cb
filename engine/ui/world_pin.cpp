/*
 * Projects the target's raised point through the main camera after each frame and moves, scales
 * and shows the pin to match. Each failed test hides the children and returns early, leaving the
 * last scale and position as they were.
 */
#include "engine/ui/world_pin.h"

#include <algorithm>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_layout.h"

namespace engine {

static const Registration<WorldPin> registration("WorldPin", [](auto& c) {
    c.field("target", &WorldPin::target);
    c.field("lift", &WorldPin::lift);
    c.field("max_distance", &WorldPin::max_distance);
    c.field("near_distance", &WorldPin::near_distance);
    c.field("far_scale", &WorldPin::far_scale);
});

void WorldPin::on_start() { on_after_frame(); }

void WorldPin::on_after_frame() {
    const SceneObject* aim = target.try_get();
    const Camera* camera = Camera::main(world());
    RectLayout* layout = object().get_component<RectLayout>();
    if (!aim || !camera || !layout || !object().parent()) return show_children(false);
    const Vec3 screen = camera->world_to_screen_point(aim->transform().position() + lift);
    if (screen.z <= camera->near_clip || screen.z > max_distance) return show_children(false);
    const RectLayout::Frame parent = layout_frame(*object().parent());
    const Rect area = parent.screen_rect();
    if (!area.contains({screen.x, screen.y})) return show_children(false);
    // The floor keeps the division valid when both distances are equal. With the default fields, a
    // depth of 67.5 gives t = 52.5 / 105 = 0.5 and a scale of 0.8.
    const float reach = std::max(max_distance - near_distance, 1e-3f);
    const float t = std::clamp((screen.z - near_distance) / reach, 0.0f, 1.0f);
    const float scale = 1 + (far_scale - 1) * t;
    transform().set_local_scale({scale, scale, 1});
    layout->anchor_min = layout->anchor_max = {0, 0};
    // Screen pixels become the parent's units here, measured from its lower-left corner, where
    // both anchors were just put.
    const Vec2 at{(screen.x - area.x) / parent.scale.x, (screen.y - area.y) / parent.scale.y};
    layout->set_anchored_position(at);
    // Near an edge the whole pin stays on the screen, short of its point.
    const Rect r = layout->screen_rect();
    // Measured on the rectangle already scaled and placed. In an area from 0 to 1000, a left edge
    // at -20 gives 20 and a right edge at 1030 gives -30.
    const float dx = std::max(0.0f, area.x - r.x) - std::max(0.0f, r.x + r.width - area.x - area.width);
    const float dy = std::max(0.0f, area.y - r.y) - std::max(0.0f, r.y + r.height - area.y - area.height);
    layout->set_anchored_position(at + Vec2{dx / parent.scale.x, dy / parent.scale.y});
    show_children(true);
}

void WorldPin::show_children(bool show) {
    shown_ = show;
    for (const auto& child : object().children()) child->set_active(show);
}

}  // namespace engine
