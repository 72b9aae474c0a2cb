// The physics service, world.service<engine::Physics>(). Each physics step it
// moves the non-kinematic rigid bodies, then reports trigger and collision
// events, then pushes moving bodies out of what they hit.
//
// Which pairs report:
//  - trigger: at least one of the two colliders is a trigger and at least one
//    has a rigid body (on its object or an ancestor). Both objects get the
//    event, each with the other collider: enter on the first step they
//    overlap, stay on each later step, exit on the first step they do not, or
//    at once when either collider stops taking part (disabled, its object
//    deactivated or destroyed).
//  - collision enter: neither collider is a trigger and at least one has a
//    non-kinematic rigid body; once when they come within contact_offset of
//    each other. Each collider's object gets it, and the object of its rigid
//    body too when that is another one.
//  Two colliders of the same rigid body never pair, and a body never
//  collides with one it carries on a descendant object (a seated driver). Colliders of inactive
//  objects and disabled colliders take no part.
//  In one step, ended trigger pairs report exit first, then the others enter
//  or stay in a fixed order, then collisions enter.
//
// Colliders without a rigid body are static: their bounds are kept in a
// uniform grid and refreshed only when the world reports their object (or an
// ancestor) moved. Moving colliders are paired among themselves by sweep and
// prune and against the grid, so a step costs in proportion to what moves.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/geometry.h"
#include "engine/physics/layers.h"

namespace engine {

class Collider;
class Rigidbody;

struct RayHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Collider* collider = nullptr;

    SceneObject& object() const;   // the collider's object
    Rigidbody* rigidbody() const;  // the collider's rigid body, or null
};

enum class TriggerQuery { global_setting, ignore, hit };

class Physics : public Service {
public:
    explicit Physics(World& world);
    ~Physics() override;

    Vec3 gravity{0, -9.81f, 0};
    // Whether ray casts hit trigger colliders unless a cast says otherwise.
    bool queries_hit_triggers = true;
    // Colliders this close count as touching for collision enter.
    float contact_offset = 0.01f;

    // The nearest hit, if any. A zero direction, a negative or NaN distance
    // meet nothing. The direction need not be unit length. A collider whose
    // shape contains the origin, its surface included, is not hit: a ray cast
    // from inside a character's own collider sees past it, and one from a
    // point on a wall's face does not stop at that face.
    std::optional<RayHit> ray_cast(Vec3 origin, Vec3 direction, float max_distance = INFINITY,
                                   LayerMask mask = default_ray_mask,
                                   TriggerQuery triggers = TriggerQuery::global_setting);
    std::optional<RayHit> ray_cast(const Ray& ray, float max_distance = INFINITY, LayerMask mask = default_ray_mask,
                                   TriggerQuery triggers = TriggerQuery::global_setting);
    // Every hit, nearest first.
    std::vector<RayHit> ray_cast_all(const Ray& ray, float max_distance = INFINITY, LayerMask mask = default_ray_mask,
                                     TriggerQuery triggers = TriggerQuery::global_setting);

    // The nearest collider that a sphere of `radius` meets as its centre moves
    // along the ray: `distance` is how far the centre went, `point` where the
    // sphere touches the collider. A collider the sphere touches at the origin
    // is not hit, as a ray from inside sees past, and neither is anything of
    // `ignored`'s hierarchy (the caster's own body). How a camera keeps a
    // clear view: a ray slips past a corner a near plane still cuts.
    std::optional<RayHit> sphere_cast(const Ray& ray, float radius, float max_distance,
                                      LayerMask mask = default_ray_mask,
                                      TriggerQuery triggers = TriggerQuery::global_setting,
                                      const SceneObject* ignored = nullptr);

    void physics_step(float step_seconds) override;

    // Colliders taking part now, and how many of them are static.
    std::size_t collider_count() const;
    std::size_t static_count() const;
    // Trigger and collision pairs touching after the last step.
    std::size_t touching_pair_count() const;

    // Called by colliders and rigid bodies as they start and stop taking part.
    void add(Collider& collider);
    void remove(Collider& collider);
    void body_changed(Rigidbody& body);
    void refresh(Collider& collider);  // its fields changed

private:
    struct State;
    struct FoundPair;
    struct TouchingPair;

    void sync();
    void integrate(float dt);
    void find_pairs();
    void sort_movers();
    void report(const std::vector<FoundPair>& found);
    void resolve(const std::vector<FoundPair>& found);
    void send_exit(const TouchingPair& pair);
    void send_collision(Collider& receiver, Rigidbody* body, const Collision& collision);
    void cast(Ray ray, float max_distance, LayerMask mask, TriggerQuery triggers, bool all, std::vector<RayHit>& hits);
    Rigidbody* body_of(const Collider& collider) const;

    World& world_;
    std::unique_ptr<State> state_;
};

}  // namespace engine
