// Where the sun's shadow map looks: an orthographic box along the light that
// covers a sphere in front of the camera, the near view where shadows show.
// Its centre moves in whole texels of the map, so that shadows stand still
// while the camera moves instead of crawling at their edges.
#pragma once

#include "app/render/mat4.h"
#include "engine/core/math.h"

namespace quarnel::render {

struct ShadowView {
    Mat4 view_projection;
    engine::Vec3 center;
    float radius = 0;
};

struct ShadowSettings {
    float radius = 40;      // metres around the centre that take shadows
    float reach = 150;      // metres towards the light that may still cast into it
    int resolution = 1024;  // texels along each side of the map
};

// `towards_light` points at the sun and must not be zero.
ShadowView fit_shadow(engine::Vec3 camera_position, engine::Vec3 camera_forward, engine::Vec3 towards_light,
                      const ShadowSettings& settings);

}  // namespace quarnel::render
