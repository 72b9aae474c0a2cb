/*
 * Gives physics, camera and renderer functions bodies that compute nothing: queries find no hit,
 * counts are zero and changes are dropped. Code that calls them can link and run with no geometry,
 * simulation or drawing behind it. Several are the same functions that collider.cpp,
 * collision.cpp, geometry.cpp and layer_mask_codec.cpp define, so one program can link only one
 * set of them.
 */
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/layer_mask_codec.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_size.h"

namespace engine {
// Adding leaves the corners alone, so bounds that start empty stay empty.
void Bounds::add(Vec3) {}
void Bounds::add(const Bounds&) {}
bool Bounds::contains(Vec3) const { return false; }
bool Bounds::overlaps(const Bounds&) const { return false; }
Bounds Bounds::expanded(float) const { return *this; }
// A negative distance is the miss value, so callers treat each box as not entered.
float ray_enters_bounds(const Ray&, const Bounds&, float) { return -1; }
WorldShape WorldShape::make_box(Vec3, Quat, Vec3) { return {}; }
WorldShape WorldShape::make_capsule(Vec3, Vec3, float) { return {}; }
Bounds WorldShape::bounds() const { return {}; }
std::optional<ShapeRayHit> ray_cast(const WorldShape&, const Ray&, float) { return {}; }
std::optional<ShapeContact> contact(const WorldShape&, const WorldShape&, float, bool) { return {}; }
std::string to_string(const ContactPoint&) { return {}; }
// This follows the pointer like the full definition does, so collider must be set even here.
SceneObject& Collision::object() const { return collider->object(); }
int Collision::layer() const { return 0; }
// The value is not looked at and the mask has no bits, so bad scene data raises no error and a
// mask does not survive decoding and encoding.
LayerMask FieldCodec<LayerMask>::decode(const Value&, Resolver&) { return {}; }
Value FieldCodec<LayerMask>::encode(LayerMask) { return {}; }
// shape_at is not called from here, so the box, sphere and capsule overrides play no part in the
// result.
WorldShape Collider::world_shape() const { return {}; }
Rigidbody* Collider::attached_rigidbody() const { return nullptr; }
int Collider::layer() const { return 0; }
std::optional<RayHit> Collider::ray_cast(const Ray&, float) const { return {}; }
// Enabling does not ask the world for a Physics service, so it works in a world that has none.
void Collider::on_enable() {}
void Collider::on_disable() {}
WorldShape BoxCollider::shape_at(Vec3, Quat, Vec3) const { return {}; }
WorldShape SphereCollider::shape_at(Vec3, Quat, Vec3) const { return {}; }
WorldShape CapsuleCollider::shape_at(Vec3, Quat, Vec3) const { return {}; }
// Forces and impulses are dropped; a velocity assigned directly to the body stays as assigned.
void Rigidbody::add_force(Vec3) {}
void Rigidbody::add_impulse(Vec3) {}
void Rigidbody::on_enable() {}
void Rigidbody::on_disable() {}
SceneObject& RayHit::object() const { return collider->object(); }
Rigidbody* RayHit::rigidbody() const { return nullptr; }
// The nested type is completed ahead of the destructor, which an owning smart pointer to it would
// require.
struct Physics::State {};
Physics::Physics(World& world) : world_(world) {}
Physics::~Physics() = default;
std::optional<RayHit> Physics::ray_cast(Vec3, Vec3, float, LayerMask, TriggerQuery) { return {}; }
std::optional<RayHit> Physics::ray_cast(const Ray&, float, LayerMask, TriggerQuery) { return {}; }
std::vector<RayHit> Physics::ray_cast_all(const Ray&, float, LayerMask, TriggerQuery) { return {}; }
void Physics::physics_step(float) {}
std::size_t Physics::collider_count() const { return 0; }
std::size_t Physics::static_count() const { return 0; }
void Physics::add(Collider&) {}
void Physics::remove(Collider&) {}
void Physics::body_changed(Rigidbody&) {}
Vec2 camera_screen_size(const World&) { return default_screen_size; }
// There is no main camera, so callers have to take their null path.
Camera* Camera::main(const World&) { return nullptr; }
// The list is returned by reference, so it is static; a local one would be gone when the caller
// read it.
const std::vector<Camera*>& Camera::all(const World&) { static std::vector<Camera*> none; return none; }
// One keeps divisions by the aspect finite, and set_aspect does not change it.
float Camera::aspect() const { return 1; }
void Camera::set_aspect(float) {}
void Camera::reset_aspect() {}
Vec2 Camera::pixel_size() const { return {}; }
Ray Camera::screen_point_to_ray(Vec2) const { return {}; }
Vec3 Camera::world_to_screen_point(Vec3) const { return {}; }
Vec3 Camera::screen_to_world_point(Vec3) const { return {}; }
// Together with is_visible below, this sends code that depends on being seen down its unseen path.
bool Camera::sees(const Bounds&) const { return false; }
void Camera::on_enable() {}
void Camera::on_disable() {}
Bounds Renderer::bounds() const { return {}; }
bool Renderer::is_visible() const { return false; }
}  // namespace engine
