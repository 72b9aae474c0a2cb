#include "engine/physics/physics.h"

#include <algorithm>
#include <map>

#include "engine/core/invariant.h"
#include "engine/core/node_pool.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/static_grid.h"

namespace engine {

namespace {

enum class PairKind : std::uint8_t { trigger, collision };

std::uint64_t pair_key(std::uint32_t lo_id, std::uint32_t hi_id) {
    return static_cast<std::uint64_t>(lo_id) << 32 | hi_id;
}

// Whether `rider`'s object sits below `carrier`'s, as a driver in its seat.
bool carries(const Rigidbody* carrier, const Rigidbody* rider) {
    return carrier && rider && carrier != rider && rider->object().is_descendant_of(carrier->object());
}

}  // namespace

// A pair that has entered and not yet ended. `hi_told` stays false while a
// handler of `lo` runs before `hi` has heard of the enter.
struct Physics::TouchingPair {
    PairKind kind = PairKind::trigger;
    Collider* lo = nullptr;
    Collider* hi = nullptr;
    bool hi_told = true;
    // The contact of the last step and what it was worked out from: a pair
    // at rest is not worked out again.
    bool cached = false;
    std::uint32_t lo_shape = 0, hi_shape = 0;
    float tolerance = 0;
    ShapeContact contact;

    static TouchingPair of(PairKind kind, Collider* lo, Collider* hi, bool hi_told) {
        TouchingPair t;
        t.kind = kind;
        t.lo = lo;
        t.hi = hi;
        t.hi_told = hi_told;
        return t;
    }
};

// A pair of colliders as found in one step; `lo` has the smaller id. The
// contact normal points from `hi` towards `lo`.
struct Physics::FoundPair {
    std::uint64_t key = 0;
    PairKind kind = PairKind::trigger;
    Collider* lo = nullptr;
    Collider* hi = nullptr;
    ShapeContact contact;

    // Both colliders still take part, as the same ones (a handler may have
    // switched one off, or off and on again).
    bool stands() const { return lo_stands() && hi_stands(); }
    bool lo_stands() const { return lo->physics_id() == static_cast<std::uint32_t>(key >> 32); }
    bool hi_stands() const { return hi->physics_id() == static_cast<std::uint32_t>(key); }
};

struct Physics::State {
    // A moving body to push out of what blocks it.
    struct Push {
        Collider* moving;
        Collider* blocker;
        Rigidbody* body;
    };
    struct Entry {
        Collider* collider = nullptr;  // null: a free slot
        Rigidbody* body = nullptr;
        WorldShape shape;
        Bounds bounds;
        bool is_static = true;
        std::uint64_t shaped_at = 0;      // the sync that last read the shape
        std::uint32_t shape_version = 0;  // counts the changes of `shape`
        std::uint32_t touching = 0;       // the pairs of `touching` it is in

        void reshape(const WorldShape& now) {
            if (now == shape) return;
            shape = now;
            bounds = shape.bounds();
            ++shape_version;
        }
    };

    std::vector<Entry> entries;
    std::vector<std::uint32_t> free_slots;
    std::vector<std::uint32_t> movers;  // slots of colliders with a rigid body
    StaticGrid grid;
    std::vector<Rigidbody*> bodies;     // live ones, in the order they came
    std::vector<AnchorPtr> to_refresh;  // objects whose subtree gained or lost a body
    // Its nodes come back to a pool of their own as pairs end, so that pairs
    // starting and ending in a steady crowd allocate nothing.
    NodePool pair_nodes;
    std::map<std::uint64_t, TouchingPair, std::less<>, NodePoolAllocator<std::pair<const std::uint64_t, TouchingPair>>>
        touching{NodePoolAllocator<std::pair<const std::uint64_t, TouchingPair>>(pair_nodes)};
    std::vector<TouchingPair> ended;  // the trigger pairs a step ended, kept for their exits
    // Buffers of a step and of a ray cast, kept so that a steady step allocates nothing.
    std::vector<FoundPair> found;
    // The movers by the low x of their bounds (sweep and prune), and the widest
    // of them along x: a ray tests only the movers whose x span it crosses.
    std::vector<std::uint32_t> sorted_movers;
    std::vector<Bounds> sorted_bounds;  // theirs, in the same order, read one after another
    float widest_mover = 0;
    bool movers_sorted = false;
    bool movers_joined_or_left = true;  // sorted_movers no longer holds the movers
    std::vector<Push> pushes;
    std::vector<RayHit> nearest;
    std::vector<AnchorPtr> moved;

    void count_pair(const TouchingPair& p, int change) {
        entries[p.lo->physics_slot_].touching += change;
        entries[p.hi->physics_slot_].touching += change;
    }
    std::uint32_t next_id = 1;
    std::size_t count = 0;
    std::uint64_t syncs = 0;
};

Physics::Physics(World& world) : world_(world), state_(std::make_unique<State>()) {
    world_.take_moved_objects(state_->moved);  // starts the tracking; what exists now is read as it is added
}

Physics::~Physics() {
    for (auto& e : state_->entries)
        if (e.collider) e.collider->physics_id_ = 0;
}

Rigidbody* Physics::body_of(const Collider& collider) const { return state_->entries[collider.physics_slot_].body; }

std::size_t Physics::collider_count() const { return state_->count; }
std::size_t Physics::static_count() const { return state_->grid.size(); }
std::size_t Physics::touching_pair_count() const { return state_->touching.size(); }

// ---- membership ----

void Physics::add(Collider& collider) {
    if (collider.physics_id_) return;
    State& s = *state_;
    std::uint32_t slot;
    if (!s.free_slots.empty()) {
        slot = s.free_slots.back();
        s.free_slots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(s.entries.size());
        s.entries.emplace_back();
    }
    s.entries[slot] = {};
    s.entries[slot].collider = &collider;
    collider.physics_id_ = s.next_id++;
    collider.physics_slot_ = slot;
    collider.transform().listen_to_moves(true);
    ++s.count;
    refresh(collider);
}

void Physics::refresh(Collider& collider) {
    if (!collider.physics_id_) return;
    State& s = *state_;
    std::uint32_t slot = collider.physics_slot_;
    State::Entry& e = s.entries[slot];
    e.body = collider.attached_rigidbody();
    e.reshape(collider.world_shape());
    e.shaped_at = s.syncs;
    bool now_static = e.body == nullptr;
    if (!now_static || !e.is_static) s.movers_sorted = false;
    if (now_static) {
        if (!e.is_static) {
            std::erase(s.movers, slot);
            s.movers_joined_or_left = true;
        }
        s.grid.update(slot, e.bounds);
    } else if (e.is_static) {  // a new entry counts as static until here, in neither list
        s.grid.erase(slot);
        s.movers.push_back(slot);
        s.movers_joined_or_left = true;
    }
    e.is_static = now_static;
}

void Physics::remove(Collider& collider) {
    const std::uint32_t id = collider.physics_id_;
    if (!id) return;
    State& s = *state_;
    std::uint32_t slot = collider.physics_slot_;
    QUARNEL_INVARIANT(slot < s.entries.size() && s.entries[slot].collider == &collider);
    std::uint32_t pairs = s.entries[slot].touching;
    if (s.entries[slot].is_static) {
        s.grid.erase(slot);
    } else {
        std::erase(s.movers, slot);
        s.movers_sorted = false;
        s.movers_joined_or_left = true;
    }
    s.entries[slot] = {};
    s.free_slots.push_back(slot);
    collider.physics_id_ = 0;
    collider.transform().listen_to_moves(false);
    --s.count;

    // The pairs end now; the trigger pairs say so to whoever is still active.
    // A collider in none (most of them) looks at none.
    std::vector<TouchingPair> ended;
    for (auto it = s.touching.begin(); pairs > 0 && it != s.touching.end();) {
        if (it->second.lo == &collider || it->second.hi == &collider) {
            Collider* partner = it->second.lo == &collider ? it->second.hi : it->second.lo;
            --s.entries[partner->physics_slot_].touching;
            --pairs;
            if (it->second.kind == PairKind::trigger) ended.push_back(it->second);
            it = s.touching.erase(it);
        } else {
            ++it;
        }
    }
    QUARNEL_INVARIANT(pairs == 0);  // the entry counted exactly the pairs it is in
    for (const TouchingPair& p : ended) send_exit(p);
}

// Inactive objects hear nothing; a disabled collider's object still does.
void Physics::send_exit(const TouchingPair& p) {
    if (p.lo->object().active_in_hierarchy()) world_.send_trigger(p.lo->object(), *p.hi, TriggerPhase::exit);
    if (p.hi_told && p.hi->object().active_in_hierarchy())
        world_.send_trigger(p.hi->object(), *p.lo, TriggerPhase::exit);
}

void Physics::body_changed(Rigidbody& body) {
    State& s = *state_;
    std::erase(s.bodies, &body);
    if (body.active_and_enabled()) {
        s.bodies.push_back(&body);
    } else {
        // The body may be freed before the next refresh.
        for (std::uint32_t slot : s.movers)
            if (s.entries[slot].body == &body) s.entries[slot].body = nullptr;
    }
    s.to_refresh.push_back(body.object().anchor());
}

// Re-reads the colliders that moved since the last time (the world hands
// over the objects whose colliders take part), and those below an object
// that gained or lost a body.
void Physics::sync() {
    State& s = *state_;
    ++s.syncs;
    auto refresh_own = [&](SceneObject& o) {
        for (const auto& component : o.components())
            if (auto* c = component_cast<Collider>(component.get()); c && c->physics_id_) refresh(*c);
    };
    world_.take_moved_objects(s.moved);
    for (const AnchorPtr& anchor : s.moved)
        if (SceneObject* o = anchor->object; o && o->active_in_hierarchy()) refresh_own(*o);
    auto refresh_tree = [&](auto& self, SceneObject& o) -> void {
        if (!o.active_in_hierarchy()) return;
        refresh_own(o);
        for (const auto& child : o.children()) self(self, *child);
    };
    for (const AnchorPtr& anchor : s.to_refresh)
        if (anchor->object) refresh_tree(refresh_tree, *anchor->object);
    s.to_refresh.clear();
}

// ---- the step ----

void Physics::physics_step(float dt) {
    integrate(dt);
    sync();
    // Scripts may reshape a moving collider without moving it.
    for (std::uint32_t slot : state_->movers) {
        State::Entry& e = state_->entries[slot];
        if (e.shaped_at == state_->syncs) continue;
        e.reshape(e.collider->world_shape());
    }
    state_->movers_sorted = false;
    find_pairs();
    report(state_->found);
    resolve(state_->found);
}

void Physics::integrate(float dt) {
    for (Rigidbody* body : state_->bodies) {
        Vec3 force = body->force_;
        body->force_ = {};
        if (body->is_kinematic) continue;
        Vec3 v = body->velocity;
        if (body->use_gravity) v += gravity * dt;
        v += force * (dt / std::max(body->mass, 1e-7f));
        v *= 1.0f / (1.0f + std::max(body->drag, 0.0f) * dt);
        Vec3 w = body->angular_velocity * (1.0f / (1.0f + std::max(body->angular_drag, 0.0f) * dt));
        if (!is_finite(v) || !is_finite(w)) {
            world_.log().error("Rigidbody on '" + body->object().path() + "': velocity is not finite; stopped");
            v = {};
            w = {};
        }
        body->velocity = v;
        body->angular_velocity = w;
        Transform& t = body->transform();
        if (v.length_squared() > 0) t.set_position(t.position() + v * dt);
        if (float speed = w.length(); speed > 0) t.set_rotation(Quat::angle_axis(speed * dt, w / speed) * t.rotation());
    }
}

void Physics::find_pairs() {
    State& s = *state_;
    std::vector<FoundPair>& found = s.found;
    found.clear();
    auto consider = [&](std::uint32_t slot_a, std::uint32_t slot_b) {
        const State::Entry& a = s.entries[slot_a];
        const State::Entry& b = s.entries[slot_b];
        if (a.body && a.body == b.body) return;
        PairKind kind;
        if (a.collider->is_trigger || b.collider->is_trigger) {
            kind = PairKind::trigger;
        } else if ((a.body && !a.body->is_kinematic) || (b.body && !b.body->is_kinematic)) {
            if (carries(a.body, b.body) || carries(b.body, a.body)) return;
            kind = PairKind::collision;
        } else {
            return;
        }
        bool a_first = a.collider->physics_id_ < b.collider->physics_id_;
        const State::Entry& lo = a_first ? a : b;
        const State::Entry& hi = a_first ? b : a;
        bool collision = kind == PairKind::collision;
        const std::uint64_t key = pair_key(lo.collider->physics_id_, hi.collider->physics_id_);
        // Contact points go only with a collision's enter.
        auto touching = s.touching.find(key);
        bool entering = touching == s.touching.end() || touching->second.kind != kind;
        const float tolerance = collision ? contact_offset : 0;
        std::optional<ShapeContact> c;
        if (!entering) {
            TouchingPair& t = touching->second;
            if (!t.cached || t.lo_shape != lo.shape_version || t.hi_shape != hi.shape_version ||
                t.tolerance != tolerance) {
                auto now = contact(lo.shape, hi.shape, tolerance, false);
                t.cached = now.has_value();
                if (now) t.contact = *now;
                t.lo_shape = lo.shape_version;
                t.hi_shape = hi.shape_version;
                t.tolerance = tolerance;
            }
            if (t.cached) c = t.contact;
        } else {
            c = contact(lo.shape, hi.shape, tolerance, collision);
        }
        if (!c || (!collision && c->depth <= 0)) return;
        found.push_back({key, kind, lo.collider, hi.collider, std::move(*c)});
    };

    // Movers against each other: sweep along x.
    sort_movers();
    const std::vector<std::uint32_t>& movers = s.sorted_movers;
    for (std::size_t i = 0; i < movers.size(); ++i) {
        Bounds reach = s.entries[movers[i]].bounds.expanded(contact_offset);
        for (std::size_t j = i + 1; j < movers.size(); ++j) {
            const Bounds& other = s.entries[movers[j]].bounds;
            if (other.min.x > reach.max.x) break;
            if (reach.overlaps(other)) consider(movers[i], movers[j]);
        }
    }
    // Movers against the static grid.
    for (std::uint32_t m : movers) {
        Bounds reach = s.entries[m].bounds.expanded(contact_offset);
        s.grid.query(reach, [&](std::uint32_t st) {
            if (reach.overlaps(s.entries[st].bounds)) consider(m, st);
        });
    }
    std::sort(found.begin(), found.end(), [](const FoundPair& a, const FoundPair& b) { return a.key < b.key; });
}

namespace {

Vec3 velocity_of(const Rigidbody* body) { return body ? body->velocity : Vec3{}; }

Collision collision_for(Collider& receiver, Collider& other, Rigidbody* receiver_body, Rigidbody* other_body,
                        const ShapeContact& c, Vec3 normal_to_receiver) {
    Collision out;
    out.collider = &other;
    out.rigidbody = other_body;
    out.relative_velocity = velocity_of(receiver_body) - velocity_of(other_body);
    for (Vec3 p : c.points) out.contacts.push_back({p, normal_to_receiver, -c.depth, &receiver, &other});
    return out;
}

}  // namespace

// Exits of ended trigger pairs first, then enters and stays, then collision
// enters. Handlers may change anything: every delivery checks again that the
// pair still stands.
void Physics::report(const std::vector<FoundPair>& found) {
    State& s = *state_;
    std::vector<TouchingPair>& ended = s.ended;
    ended.clear();
    for (auto it = s.touching.begin(); it != s.touching.end();) {
        auto f = std::lower_bound(found.begin(), found.end(), it->first,
                                  [](const FoundPair& p, std::uint64_t key) { return p.key < key; });
        bool still = f != found.end() && f->key == it->first && f->kind == it->second.kind;
        if (still) {
            ++it;
            continue;
        }
        if (it->second.kind == PairKind::trigger) ended.push_back(it->second);
        s.count_pair(it->second, -1);
        it = s.touching.erase(it);
    }
    for (const TouchingPair& p : ended) send_exit(p);

    auto still_touching = [&](const FoundPair& p) { return s.touching.count(p.key) != 0; };
    for (const FoundPair& p : found) {
        if (p.kind != PairKind::trigger) continue;
        if (!p.stands()) continue;
        TriggerPhase phase = TriggerPhase::stay;
        if (!still_touching(p)) {
            s.count_pair(s.touching[p.key] = TouchingPair::of(PairKind::trigger, p.lo, p.hi, false), +1);
            phase = TriggerPhase::enter;
        }
        world_.send_trigger(p.lo->object(), *p.hi, phase);
        auto it = s.touching.find(p.key);
        if (it == s.touching.end()) continue;
        it->second.hi_told = true;
        world_.send_trigger(p.hi->object(), *p.lo, phase);
    }

    for (const FoundPair& p : found) {
        if (p.kind != PairKind::collision || still_touching(p)) continue;
        if (!p.stands()) continue;
        s.count_pair(s.touching[p.key] = TouchingPair::of(PairKind::collision, p.lo, p.hi, true), +1);
        Rigidbody* lo_body = body_of(*p.lo);
        Rigidbody* hi_body = body_of(*p.hi);
        Collision for_lo = collision_for(*p.lo, *p.hi, lo_body, hi_body, p.contact, p.contact.normal);
        Collision for_hi = collision_for(*p.hi, *p.lo, hi_body, lo_body, p.contact, -p.contact.normal);
        send_collision(*p.lo, lo_body, for_lo);
        if (p.hi_stands()) send_collision(*p.hi, hi_body, for_hi);
    }
}

// To the collider's object, and to its body's object when that is another.
void Physics::send_collision(Collider& receiver, Rigidbody* body, const Collision& collision) {
    SceneObject& own = receiver.object();
    if (own.active_in_hierarchy()) world_.send_collision(own, collision);
    if (body && &body->object() != &own && body->object().active_in_hierarchy())
        world_.send_collision(body->object(), collision);
}

// Pushes each non-kinematic body out of the static and kinematic colliders it
// overlaps and takes away its velocity into them. Two moving bodies pass
// through each other.
void Physics::resolve(const std::vector<FoundPair>& found) {
    using Push = State::Push;
    std::vector<Push>& pushes = state_->pushes;
    pushes.clear();
    auto movable = [](const Rigidbody* b) { return b && !b->is_kinematic; };
    for (const FoundPair& p : found) {
        if (p.kind != PairKind::collision || !p.stands()) continue;
        Rigidbody* lo_body = body_of(*p.lo);
        Rigidbody* hi_body = body_of(*p.hi);
        if (movable(lo_body) && !movable(hi_body)) pushes.push_back({p.lo, p.hi, lo_body});
        if (movable(hi_body) && !movable(lo_body)) pushes.push_back({p.hi, p.lo, hi_body});
    }
    for (int pass = 0; pass < 4 && !pushes.empty(); ++pass) {
        bool moved = false;
        for (const Push& push : pushes) {
            auto c = contact(push.moving->world_shape(), push.blocker->world_shape(), 0, false);
            if (!c || c->depth <= 0) continue;
            Transform& t = push.body->transform();
            t.set_position(t.position() + c->normal * c->depth);
            float into = dot(push.body->velocity, c->normal);
            if (into < 0) push.body->velocity -= c->normal * into;
            moved = true;
        }
        if (!moved) break;
    }
}

void Physics::sort_movers() {
    State& s = *state_;
    if (s.movers_sorted) return;
    std::vector<std::uint32_t>& movers = s.sorted_movers;
    auto before = [&](std::uint32_t a, std::uint32_t b) {
        return s.entries[a].bounds.min.x < s.entries[b].bounds.min.x;
    };
    // The same movers as last time, each moved a step since: the last order is
    // nearly right, and an insertion sort puts it right in about one pass. One
    // that has to move too much (movers put down far away) gives way to a full sort.
    auto sorted_by_insertion = [&] {
        std::size_t moves_left = 8 * movers.size();
        for (std::size_t i = 1; i < movers.size(); ++i)
            for (std::size_t j = i; j > 0 && before(movers[j], movers[j - 1]); --j) {
                std::swap(movers[j], movers[j - 1]);
                if (--moves_left == 0) return false;
            }
        return true;
    };
    if (s.movers_joined_or_left) movers.assign(s.movers.begin(), s.movers.end());
    if (s.movers_joined_or_left || !sorted_by_insertion()) std::sort(movers.begin(), movers.end(), before);
    s.movers_joined_or_left = false;
    s.widest_mover = 0;
    s.sorted_bounds.clear();
    for (std::uint32_t m : movers) {
        s.widest_mover = std::max(s.widest_mover, s.entries[m].bounds.size().x);
        s.sorted_bounds.push_back(s.entries[m].bounds);
    }
    s.movers_sorted = true;
}

// ---- ray casts ----

std::optional<RayHit> Physics::ray_cast(Vec3 origin, Vec3 direction, float max_distance, LayerMask mask,
                                        TriggerQuery triggers) {
    return ray_cast(Ray{origin, direction}, max_distance, mask, triggers);
}

std::optional<RayHit> Physics::ray_cast(const Ray& ray, float max_distance, LayerMask mask, TriggerQuery triggers) {
    std::vector<RayHit>& hits = state_->nearest;
    cast(ray, max_distance, mask, triggers, false, hits);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RayHit> Physics::ray_cast_all(const Ray& ray, float max_distance, LayerMask mask, TriggerQuery triggers) {
    std::vector<RayHit> hits;
    cast(ray, max_distance, mask, triggers, true, hits);
    return hits;
}

void Physics::cast(Ray ray, float max_distance, LayerMask mask, TriggerQuery triggers, bool all,
                   std::vector<RayHit>& hits) {
    hits.clear();
    float length = ray.direction.length();
    if (!(length > 0) || !std::isfinite(length) || !is_finite(ray.origin) || !(max_distance >= 0)) return;
    ray.direction = ray.direction / length;
    sync();
    State& s = *state_;
    const bool hit_triggers =
        triggers == TriggerQuery::global_setting ? queries_hit_triggers : triggers == TriggerQuery::hit;
    auto nearer = [](const RayHit& a, const RayHit& b) {
        return a.distance < b.distance ||
               (a.distance == b.distance && a.collider->physics_id() < b.collider->physics_id());
    };
    auto test = [&](std::uint32_t slot) {
        const State::Entry& e = s.entries[slot];
        const Collider& c = *e.collider;
        if (!mask.contains(c.layer()) || (c.is_trigger && !hit_triggers)) return;
        float reach = all || hits.empty() ? max_distance : hits.front().distance;
        if (ray_enters_bounds(ray, e.bounds, reach) < 0) return;
        auto h = engine::ray_cast(e.shape, ray, reach);
        if (!h) return;
        RayHit hit{ray.at(h->distance), h->normal, h->distance, e.collider};
        if (all)
            hits.push_back(hit);
        else if (hits.empty())
            hits.push_back(hit);
        else if (nearer(hit, hits.front()))
            hits.front() = hit;
    };
    s.grid.walk_ray(ray, max_distance, test,
                    [&](float at) { return all || hits.empty() || at <= hits.front().distance; });
    // The movers whose x span meets the ray's, within the reach left.
    sort_movers();
    const float reach = all || hits.empty() ? max_distance : hits.front().distance;
    const float end_x = ray.direction.x == 0 ? ray.origin.x : ray.origin.x + ray.direction.x * reach;
    const float lo_x = std::min(ray.origin.x, end_x), hi_x = std::max(ray.origin.x, end_x);
    const std::vector<Bounds>& bounds = s.sorted_bounds;
    auto first = std::lower_bound(bounds.begin(), bounds.end(), lo_x - s.widest_mover,
                                  [](const Bounds& b, float x) { return b.min.x < x; });
    for (auto it = first; it != bounds.end() && it->min.x <= hi_x; ++it)
        if (ray_enters_bounds(ray, *it, reach) >= 0)
            test(s.sorted_movers[static_cast<std::size_t>(it - bounds.begin())]);
    if (all) std::sort(hits.begin(), hits.end(), nearer);
}

// ---- sphere casts ----

std::optional<RayHit> Physics::sphere_cast(const Ray& ray, float radius, float max_distance, LayerMask mask,
                                           TriggerQuery triggers, const SceneObject* ignored) {
    const float length = ray.direction.length();
    if (!(length > 0) || !std::isfinite(length) || !is_finite(ray.origin) || !(max_distance >= 0) || !(radius >= 0))
        return std::nullopt;
    const Ray unit{ray.origin, ray.direction / length};
    max_distance = std::min(max_distance, 1e6f);
    sync();
    State& s = *state_;
    const bool hit_triggers =
        triggers == TriggerQuery::global_setting ? queries_hit_triggers : triggers == TriggerQuery::hit;
    Bounds swept;
    swept.add(unit.origin);
    swept.add(unit.at(max_distance));
    swept = swept.expanded(radius);
    std::optional<RayHit> best;
    auto test = [&](std::uint32_t slot) {
        const State::Entry& e = s.entries[slot];
        const Collider& c = *e.collider;
        if (!mask.contains(c.layer()) || (c.is_trigger && !hit_triggers) || !e.bounds.overlaps(swept)) return;
        if (ignored && c.object().is_descendant_of(*ignored)) return;
        const float reach = best ? best->distance : max_distance;
        if (ray_enters_bounds(unit, e.bounds.expanded(radius), reach) < 0) return;
        auto h = engine::sphere_cast(e.shape, unit, radius, reach);
        if (!h) return;
        if (best && h->distance == best->distance && best->collider->physics_id() < c.physics_id()) return;
        best = RayHit{unit.at(h->distance) - h->normal * radius, h->normal, h->distance, e.collider};
    };
    s.grid.query(swept, test);
    for (std::uint32_t m : s.movers) test(m);
    return best;
}

}  // namespace engine
