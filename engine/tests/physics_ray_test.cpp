#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_file.h"
#include "engine/physics/layer_mask_codec.h"
#include "engine/tests/physics_fixture.h"

using namespace physics_test;

namespace {

// Along +z from the origin: a trigger at z = 3, a wall at 5 (layer 0), a box
// on the no-ray-cast layer at 7 and a wall at 10 on layer 8. Each is a unit
// box, so the ray meets its face half a unit before its centre.
struct Lane {
    World world;
    Physics& physics = world.service<Physics>();
    SceneObject& trigger = add("Trigger", 3, 0, true);
    SceneObject& wall = add("Wall", 5, 0, false);
    SceneObject& hidden = add("Hidden", 7, ignore_ray_cast_layer, false);
    SceneObject& far_wall = add("FarWall", 10, 8, false);

    SceneObject& add(const char* name, float z, int layer, bool is_trigger) {
        SceneObject& o = make(world, name, {0, 0, z});
        o.set_layer(layer);
        box(o, {1, 1, 1}, is_trigger);
        return o;
    }
    const SceneObject* first(Vec3 origin, float max_distance = INFINITY, LayerMask mask = default_ray_mask,
                             TriggerQuery triggers = TriggerQuery::global_setting) {
        auto hit = physics.ray_cast(origin, {0, 0, 1}, max_distance, mask, triggers);
        return hit ? &hit->object() : nullptr;
    }
};

}  // namespace

TEST(PhysicsRay, MasksLayersAndTriggers) {
    Lane s;
    EXPECT_EQ(s.first({0, 0, 0}), &s.trigger);
    EXPECT_EQ(s.first({0, 0, 0}, INFINITY, default_ray_mask, TriggerQuery::ignore), &s.wall);
    s.physics.queries_hit_triggers = false;
    EXPECT_EQ(s.first({0, 0, 0}), &s.wall);
    EXPECT_EQ(s.first({0, 0, 0}, INFINITY, default_ray_mask, TriggerQuery::hit), &s.trigger);
    EXPECT_EQ(s.first({0, 0, 0}, INFINITY, LayerMask::of({8})), &s.far_wall);
    EXPECT_EQ(s.first({0, 0, 0}, INFINITY, LayerMask::none()), nullptr);
    // Layer 2 is left out unless a mask names it.
    EXPECT_EQ(s.first({0, 0, 6}), &s.far_wall);
    EXPECT_EQ(s.first({0, 0, 6}, INFINITY, LayerMask::all()), &s.hidden);
    EXPECT_FALSE(default_ray_mask.contains(ignore_ray_cast_layer));
}

TEST(PhysicsRay, NearestHitWithPointNormalAndDistance) {
    Lane s;
    auto hit = s.physics.ray_cast({0, 0, 0}, {0, 0, 2}, INFINITY, default_ray_mask, TriggerQuery::ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, s.wall.get_component<BoxCollider>());
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
    EXPECT_EQ(hit->point, (Vec3{0, 0, 4.5f}));
    EXPECT_EQ(hit->normal, (Vec3{0, 0, -1}));
    EXPECT_EQ(s.first({0, 0, 0}, 2.4f), nullptr);
    EXPECT_EQ(s.first({0, 0, 0}, 2.5f), &s.trigger);

    auto all = s.physics.ray_cast_all({{0, 0, 0}, {0, 0, 1}}, INFINITY, LayerMask::all());
    std::vector<std::string> names;
    for (const RayHit& h : all) names.push_back(h.object().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Trigger", "Wall", "Hidden", "FarWall"}));
}

TEST(PhysicsRay, DegenerateRaysMeetNothing) {
    Lane s;
    struct Case {
        const char* name;
        Vec3 origin, direction;
        float max_distance;
    };
    const std::vector<Case> cases = {
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 100},  {"negative distance", {0, 0, 0}, {0, 0, 1}, -1},
        {"NaN distance", {0, 0, 0}, {0, 0, 1}, NAN},    {"NaN origin", {NAN, 0, 0}, {0, 0, 1}, 100},
        {"NaN direction", {0, 0, 0}, {0, NAN, 1}, 100}, {"infinite direction", {0, 0, 0}, {0, 0, INFINITY}, 100},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(s.physics.ray_cast(c.origin, c.direction, c.max_distance, LayerMask::all())) << c.name;
        EXPECT_TRUE(s.physics.ray_cast_all({c.origin, c.direction}, c.max_distance, LayerMask::all()).empty())
            << c.name;
    }
}

TEST(PhysicsRay, StartingInsideAColliderSkipsIt) {
    Lane s;
    EXPECT_EQ(s.first({0, 0, 5}), &s.far_wall);  // from the wall's centre; 7 is on layer 2
}

// One rule for every shape: a collider whose shape holds the origin, its
// surface included, is not hit; from a hair outside it is.
TEST(PhysicsRay, AnOriginInsideOrOnTheSurfaceSkipsTheCollider) {
    struct Case {
        const char* what;
        float origin_z;  // the shape's surface is at z = 4.5 and 5.5 on the ray's line
        bool hit;
    };
    const Case cases[] = {
        {"at the centre", 5, false},
        {"on the near face, heading in", 4.5f, false},
        {"on the far face, heading out", 5.5f, false},
        {"a hair before the near face", 4.499f, true},
        {"past the far face", 5.501f, false},
    };
    for (const char* shape : {"box", "sphere", "capsule"}) {
        World world;
        Physics& physics = world.service<Physics>();
        SceneObject& o = make(world, shape, {0, 0, 5});
        if (shape == std::string("box"))
            box(o, {1, 1, 1});
        else if (shape == std::string("sphere"))
            sphere(o, 0.5f);
        else
            o.add_component<CapsuleCollider>();  // upright, radius 0.5
        for (const Case& c : cases) {
            auto hit = physics.ray_cast({0, 0, c.origin_z}, {0, 0, 1});
            EXPECT_EQ(hit.has_value(), c.hit) << shape << ", " << c.what;
            if (hit) {
                EXPECT_NEAR(hit->distance, 4.5f - c.origin_z, 1e-5f) << shape << ", " << c.what;
            }
            EXPECT_EQ(physics.ray_cast_all({{0, 0, c.origin_z}, {0, 0, 1}}).size(), c.hit ? 1u : 0u) << shape;
        }
    }
}

TEST(PhysicsRay, EachShape) {
    World world;
    Physics& physics = world.service<Physics>();
    SceneObject& turned = make(world, "Turned", {0, 0, 5});
    turned.transform().set_euler_angles({0, 45, 0});
    box(turned, {1, 1, 1});
    SceneObject& ball = make(world, "Ball", {3, 0, 5});
    sphere(ball, 1);
    SceneObject& pipe = make(world, "Pipe", {6, 0, 5});
    auto& capsule = pipe.add_component<CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 4;
    capsule.direction = Axis::z;  // lies along the ray
    capsule.shape_changed();
    SceneObject& post = make(world, "Post", {9, 0, 5});
    post.add_component<CapsuleCollider>();  // upright, radius 0.5

    struct Case {
        float x;
        const SceneObject* expected;
        float distance;
        Vec3 normal;
    };
    const float corner = 5 - std::sqrt(0.5f);
    const std::vector<Case> cases = {
        {0, &turned, corner, {0, 0, -1}},
        {3, &ball, 4, {0, 0, -1}},
        {6, &pipe, 3, {0, 0, -1}},
        {9, &post, 4.5f, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        auto hit = physics.ray_cast({c.x, 0, 0}, {0, 0, 1});
        ASSERT_TRUE(hit) << c.x;
        EXPECT_EQ(&hit->object(), c.expected) << c.x;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.x;
        // A box edge has no single normal; either face meeting there will do.
        if (c.expected != &turned)
            EXPECT_NEAR(distance(hit->normal, c.normal), 0, 1e-4f) << c.x;
        else
            EXPECT_NEAR(dot(hit->normal, c.normal), std::sqrt(0.5f), 1e-4f);
    }
    auto off_centre = physics.ray_cast({9.3f, 0, 0}, {0, 0, 1});  // meets the round side at z = 4.6
    ASSERT_TRUE(off_centre);
    EXPECT_NEAR(off_centre->distance, 4.6f, 1e-4f);
    EXPECT_NEAR(off_centre->normal.x, 0.6f, 1e-4f);
}

TEST(PhysicsRay, ManyStaticCollidersAndOnesThatMove) {
    World world;
    Physics& physics = world.service<Physics>();
    // A field of posts a few cells wide, a ground plate larger than the grid
    // keeps in cells, and one post that a script moves.
    for (int x = -50; x < 50; x += 2)
        for (int z = -50; z < 50; z += 2) box(make(world, "Post", {float(x), 1, float(z)}), {0.5f, 2, 0.5f});
    box(make(world, "Ground", {0, -1, 0}), {4000, 1, 4000});
    SceneObject& mover = make(world, "Mover", {0.5f, 1, 200});
    box(mover, {1, 1, 1});
    EXPECT_EQ(physics.static_count(), 2502u);

    auto hit = physics.ray_cast({-60, 1, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->point.x, -50.25f);
    auto down = physics.ray_cast({1, 50, 1}, {0, -1, 0});
    ASSERT_TRUE(down);
    EXPECT_EQ(down->object().name(), "Ground");
    EXPECT_FLOAT_EQ(down->point.y, -0.5f);

    auto gap = physics.ray_cast({1, 1, 300}, {0, 0, -1}, 150);
    ASSERT_TRUE(gap);
    EXPECT_EQ(&gap->object(), &mover);
    mover.transform().set_position({0.5f, 1, 500});  // no step between: the cast sees it anyway
    EXPECT_FALSE(physics.ray_cast({1, 1, 300}, {0, 0, -1}, 150));
    auto back = physics.ray_cast({1, 1, 300}, {0, 0, 1});
    ASSERT_TRUE(back);
    EXPECT_EQ(&back->object(), &mover);
    EXPECT_FLOAT_EQ(back->distance, 199.5f);
}

TEST(PhysicsRay, InactiveAndDisabledCollidersAreNotHit) {
    Lane s;
    s.trigger.set_active(false);
    s.wall.get_component<BoxCollider>()->set_enabled(false);
    EXPECT_EQ(s.first({0, 0, 0}), &s.far_wall);
    s.trigger.set_active(true);
    EXPECT_EQ(s.first({0, 0, 0}), &s.trigger);
}

TEST(PhysicsRay, LayerMasksFromSceneData) {
    struct Case {
        const char* text;
        std::uint32_t bits;
    };
    const std::vector<Case> good = {
        {"[0, 10, 13]", 1u | 1u << 10 | 1u << 13}, {"-1", 0xFFFFFFFFu}, {"256", 256}, {"[]", 0}};
    struct NoIds : Resolver {
        SceneObject* object(const std::string&) override { return nullptr; }
        Behaviour* component(const std::string&) override { return nullptr; }
    } resolver;
    for (const Case& c : good)
        EXPECT_EQ(FieldCodec<LayerMask>::decode(parse_value(c.text), resolver).bits, c.bits) << c.text;
    for (const char* bad : {"[32]", "[-1]", "[1.5]", "-2", "\"all\"", "4294967296"})
        EXPECT_THROW(FieldCodec<LayerMask>::decode(parse_value(bad), resolver), DataError) << bad;
    LayerMask m = LayerMask::of({0, 10, 13});
    EXPECT_EQ(FieldCodec<LayerMask>::decode(FieldCodec<LayerMask>::encode(m), resolver), m);
}

// The grid keeps its cells in a flat array while they lie close together and
// in a map once they spread too far for one: rays find colliders either way,
// and the ones added after the change.
TEST(PhysicsRay, CollidersFarApartAreFoundAsNearOnes) {
    World world;
    Physics& physics = world.service<Physics>();
    const Vec3 places[] = {{0, 0, 0}, {40, 0, 16}, {-24, 8, 0}, {100000, 0, 0}, {0, 0, -100000}, {8, 0, 8}};
    const std::size_t count = std::size(places);
    for (std::size_t added = 0; added < count; ++added) {
        box(make(world, "Block", places[added]), {1, 1, 1});
        for (std::size_t i = 0; i < count; ++i) {
            auto hit = physics.ray_cast(places[i] + Vec3{0, 10, 0}, {0, -1, 0}, 20);
            ASSERT_EQ(hit.has_value(), i <= added) << to_string(places[i]) << " once " << added + 1 << " are in";
            if (hit) {
                EXPECT_FLOAT_EQ(hit->point.y, places[i].y + 0.5f);
            }
        }
    }
}

// A ray whose reach ends inside a turned box's bounds but short of its face
// meets nothing, by every way of casting; one that reaches the face hits it.
TEST(PhysicsRay, ShortReachIntoATurnedBoxsBoundsMisses) {
    World world;
    Physics& physics = world.service<Physics>();
    SceneObject& turned = make(world, "Turned", {0, 0, 0});
    turned.transform().set_euler_angles({0, 45, 0});
    BoxCollider& collider = box(turned, {2, 2, 2});
    // Along x at z = 1 the bounds begin at x = -1.414, the face at x = -0.414.
    const Ray ray{{-3, 0, 1}, {1, 0, 0}};
    struct Case {
        float reach;
        bool hits;
    };
    for (Case c : {Case{2.0f, false}, Case{2.5f, false}, Case{2.6f, true}}) {
        EXPECT_EQ(physics.ray_cast(ray, c.reach).has_value(), c.hits) << c.reach;
        EXPECT_EQ(physics.ray_cast_all(ray, c.reach).size(), c.hits ? 1u : 0u) << c.reach;
        EXPECT_EQ(collider.ray_cast(ray, c.reach).has_value(), c.hits) << c.reach;
    }
    auto hit = collider.ray_cast(ray, 3);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 2.5858f, 1e-3f);
}
