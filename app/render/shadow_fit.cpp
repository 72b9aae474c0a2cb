#include "app/render/shadow_fit.h"

#include <cmath>

#include "engine/core/invariant.h"

namespace quarnel::render {

ShadowView fit_shadow(engine::Vec3 camera_position, engine::Vec3 camera_forward, engine::Vec3 towards_light,
                      const ShadowSettings& settings) {
    using engine::Vec3;
    const float r = settings.radius;
    // Most of the sphere ahead of the camera, where the player looks, but
    // reaching a little behind for what stands beside it.
    const Vec3 ahead = Vec3{camera_forward.x, 0, camera_forward.z};
    const Vec3 wanted = camera_position + (ahead.length() > 1e-4f ? ahead.normalized() * (r * 0.6f) : Vec3{});
    QUARNEL_INVARIANT(towards_light.length_squared() > 0);
    // The light's frame: it looks along -towards_light.
    const engine::Quat facing = engine::Quat::look_rotation(
        -towards_light.normalized(), std::fabs(towards_light.normalized().y) > 0.99f ? Vec3::forward() : Vec3::up());
    const Vec3 right = facing * Vec3::right(), up = facing * Vec3::up(), along = facing * Vec3::forward();
    const float texel = 2 * r / static_cast<float>(settings.resolution);
    auto snap = [&](float v) { return std::floor(v / texel) * texel; };
    const Vec3 center = right * snap(dot(wanted, right)) + up * snap(dot(wanted, up)) + along * dot(wanted, along);
    const Vec3 eye = center - along * settings.reach;
    return {Mat4::orthographic_box(r, r, 0, settings.reach + r) * view_matrix(eye, facing), center, r};
}

}  // namespace quarnel::render
