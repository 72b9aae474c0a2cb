// Camera: a perspective view from its object along the object's forward axis.
// Screen points are in pixels, (0, 0) at the lower left, y up; their z is the
// distance in world units in front of the camera.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/geometry.h"

namespace engine {

class Camera : public Behaviour {
public:
    float field_of_view = 60;  // vertical, degrees
    float near_clip = 0.3f;
    float far_clip = 1000;
    float depth = 0;  // cameras draw in increasing depth

    // The first enabled camera on an object tagged "MainCamera", or null.
    static Camera* main(const World& world);
    // Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& all(const World& world);

    // Width over height of the screen, unless set for this camera.
    float aspect() const;
    void set_aspect(float aspect);
    void reset_aspect();
    Vec2 pixel_size() const;  // the screen's

    Ray screen_point_to_ray(Vec2 pixel) const;
    Vec3 world_to_screen_point(Vec3 world_point) const;
    Vec3 screen_to_world_point(Vec3 screen_point) const;
    // Whether any part of `bounds` may lie inside the view volume.
    bool sees(const Bounds& bounds) const;

    void on_enable() override;
    void on_disable() override;

private:
    std::optional<float> aspect_;
};

}  // namespace engine
