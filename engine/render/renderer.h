// Renderer: draws a shaded shape filling a box of `size` around `center`, in
// the object's local space. The window and the headless picture draw it; the
// game asks whether any camera sees it.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/field_codecs.h"
#include "engine/physics/geometry.h"

namespace engine {

enum class RenderShape { box, sphere, capsule, plane };

template <>
struct EnumNames<RenderShape> {
    static constexpr std::array<std::pair<RenderShape, const char*>, 4> names{
        {{RenderShape::box, "box"}, {RenderShape::sphere, "sphere"}, {RenderShape::capsule, "capsule"},
         {RenderShape::plane, "plane"}}};
};

class Renderer : public Behaviour {
public:
    Vec3 size = Vec3::one();
    Vec3 center;
    Color color;
    RenderShape shape = RenderShape::box;

    Bounds bounds() const;  // world axis-aligned bounds of the shape
    // Enabled, on an active object, and inside the view volume of an enabled camera.
    bool is_visible() const;

    // The renderers enabled on active objects, in no set order: what a
    // picture of the world draws, without a walk of it.
    static const std::vector<Renderer*>& all(const World& world);

    void on_enable() override;
    void on_disable() override;

private:
    std::size_t listed_at_ = 0;  // its place in the world's list while enabled
};

}  // namespace engine
