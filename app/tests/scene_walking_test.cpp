// Every scene's player walks on the move axes alone, stands on its floor,
// stops when they are let go and at the walls it meets; in the city it swims
// the lake and climbs out.
#include <gtest/gtest.h>

#include "app/tests/bundled_scene.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"

namespace {

struct Floor {
    const char* scene;
    float height;
};

constexpr Floor floors[] = {{"City", 20}, {"ToHome", 20}, {"ToGym", 0}, {"ToHorse", 20}, {"ToGarden", 20}};

// Walking straight on from where a scene puts the player ends at a wall,
// a capsule's radius and half the wall's thickness short of its middle.
struct Wall {
    const char* scene;
    float vertical;  // the way walked, along the camera's heading
    float z;         // where the wall's middle stands
};

constexpr Wall walls[] = {{"ToHome", -1, -10}, {"ToGym", 1, 40}, {"ToHorse", 1, 30}, {"ToGarden", 1, 28}};

float level_distance(engine::Vec3 a, engine::Vec3 b) { return engine::Vec3{a.x - b.x, 0, a.z - b.z}.length(); }

void expect_walks_on_floor(BundledScene& s, float floor) {
    s.frames(10);
    const engine::Vec3 before = s.player_position();
    EXPECT_NEAR(before.y, floor, 0.01f) << "stands on the floor";
    s.walk(0, -1, 1);  // away from the door each scene puts the player in front of
    const engine::Vec3 walked = s.player_position();
    EXPECT_GT(level_distance(before, walked), 3) << "about 4 units a second";
    EXPECT_NEAR(walked.y, floor, 0.01f);
    s.frames(10);
    EXPECT_LT(level_distance(walked, s.player_position()), 0.01f) << "stops when let go";
    EXPECT_EQ(s.player().get_component<engine::Rigidbody>()->velocity, engine::Vec3{});
}

}  // namespace

TEST(SceneWalking, EveryScenesPlayerWalksOnItsFloorAndStops) {
    for (const Floor& f : floors) {
        SCOPED_TRACE(f.scene);
        BundledScene s(f.scene);
        expect_walks_on_floor(s, f.height);
    }
}

// What the camera shows at the start: the player, from above the floor,
// with nothing solid between them.
TEST(SceneWalking, EveryScenesCameraStartsAboveTheFloorWithThePlayerInSight) {
    for (const Floor& f : floors) {
        SCOPED_TRACE(f.scene);
        BundledScene s(f.scene);
        s.frames(10);
        const engine::Camera* camera = engine::Camera::main(s.world);
        ASSERT_NE(camera, nullptr);
        const engine::Vec3 eye = camera->transform().position();
        EXPECT_GT(eye.y, f.height + 0.5f);
        const engine::Vec3 head = s.player_position() + engine::Vec3{0, 1.6f, 0};
        const engine::Vec3 to_head = head - eye;
        auto hit = s.world.service<engine::Physics>().ray_cast(eye, to_head, to_head.length(), engine::default_ray_mask,
                                                               engine::TriggerQuery::ignore);
        if (hit) {
            EXPECT_TRUE(hit->object().is_descendant_of(s.player())) << "in the way: " << hit->object().path();
        }
    }
}

TEST(SceneWalking, TheWallsRoundTheHomeAndTheSideAreasStopThePlayer) {
    for (const Wall& w : walls) {
        SCOPED_TRACE(w.scene);
        BundledScene s(w.scene);
        s.frames(10);
        s.walk(0, w.vertical, 15);
        EXPECT_NEAR(s.player_position().z, w.z - w.vertical * 0.6f, 0.05f);
        EXPECT_NEAR(s.player_position().x, 0, 0.05f) << "straight on, not slid along";
    }
}

TEST(SceneWalking, AWorkoutFreezesTheGymPlayerAndStoppingGivesItsLegsBack) {
    BundledScene s("ToGym");
    s.frames(10);
    s.object("GymHud/BarbellStart").get_component<engine::Button>()->click();
    const engine::Vec3 before = s.player_position();
    s.walk(0, 1, 1);
    EXPECT_LT(level_distance(before, s.player_position()), 0.01f) << "exercising, it stays put";
    s.object("GymHud/BarbellStop").get_component<engine::Button>()->click();
    expect_walks_on_floor(s, 0);
}

TEST(SceneWalking, ThePlayerWalksDownTheSlipwayIntoTheLakeSwimsAndWalksBackOut) {
    BundledScene s("City");
    s.player().transform().set_position({700, 20, 116});  // on the bank, the slipway to the north
    s.frames(10);
    // the move axes go the way the camera looks
    const float north = engine::Camera::main(s.world)->transform().forward().z > 0 ? 1.0f : -1.0f;
    auto& animator = *s.player().get_component<engine::Animator>();
    s.walk(0, north, 5);
    EXPECT_NEAR(s.player_position().y, 17.7f, 1e-4f) << "held at the surface";
    EXPECT_GT(s.player_position().z, 130) << "out in the water";
    EXPECT_EQ(animator.current_state().name, "Swim");
    s.walk(0, -north, 6);
    EXPECT_NEAR(s.player_position().y, 20, 1e-4f) << "up on the bank";
    EXPECT_LT(s.player_position().z, 120);
    EXPECT_EQ(animator.current_state().name, "Walk");
}
