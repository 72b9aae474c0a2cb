/*
 * Lists the enabled renderers of a world and works out whether a camera can see one. is_visible
 * takes the world box from bounds and asks the enabled cameras in turn, stopping at the first that
 * sees it. Each renderer carries its place in the list in listed_at_, which both add and remove
 * are given.
 */
#include "engine/render/renderer.h"

#include "engine/core/enabled_list.h"
#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace engine {

const std::vector<Renderer*>& Renderer::all(const World& world) { return EnabledList<Renderer>::of(world); }

void Renderer::on_enable() { EnabledList<Renderer>::add(world(), *this, listed_at_); }

void Renderer::on_disable() { EnabledList<Renderer>::remove(world(), *this, listed_at_); }

Bounds Renderer::bounds() const {
    const Transform& t = transform();
    Vec3 extent = engine::scale(t.lossy_scale(), size);
    // A plane has no thickness, whatever its size.y says.
    if (shape == RenderShape::plane) extent.y = 0;
    Quat q = t.rotation();
    Vec3 half_x = q * Vec3{extent.x * 0.5f, 0, 0};
    Vec3 half_y = q * Vec3{0, extent.y * 0.5f, 0};
    Vec3 half_z = q * Vec3{0, 0, extent.z * 0.5f};
    auto abs3 = [](Vec3 v) { return Vec3{std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; };
    // Summing the absolute half axes gives the box around the rotated one: a 4 x 2 x 2 box turned
    // 45 degrees about y reaches 1.41 + 0.71 = 2.12 along x.
    Vec3 half = abs3(half_x) + abs3(half_y) + abs3(half_z);
    // The center is scaled and rotated too, so an offset box swings around the object's position.
    return Bounds::around(t.position() + q * engine::scale(t.lossy_scale(), center), half);
}

bool Renderer::is_visible() const {
    if (!active_and_enabled()) return false;
    Bounds b = bounds();
    for (const Camera* camera : Camera::all(world()))
        if (camera->sees(b)) return true;
    return false;
}

namespace {

void not_negative_size(const Vec3& v) {
    if (v.x < 0 || v.y < 0 || v.z < 0) throw DataError("must not be negative, found " + to_string(v));
}

void known_model(const std::string& name) {
    if (name.empty()) return;
    for (const char* known : model_names)
        if (name == known) return;
    std::string all;
    for (const char* known : model_names) all += std::string(all.empty() ? "" : " ") + known;
    throw DataError("unknown model '" + name + "'; known: " + all);
}

const Registration<Renderer> registration("Renderer", [](auto& c) {
    c.field("size", &Renderer::size, not_negative_size);
    c.field("center", &Renderer::center);
    c.field("color", &Renderer::color);
    c.field("shape", &Renderer::shape);
    c.field("model", &Renderer::model, known_model);
    c.field("material", &Renderer::material);
});

}  // namespace

}  // namespace engine
