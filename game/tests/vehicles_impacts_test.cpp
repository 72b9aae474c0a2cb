/*
 * Checks two reactions to being hit: the sparks of the player's car and street props that fall
 * over. Crash mostly sends made-up collisions, so that speed, layer, driver and contacts can be
 * varied one by one, and finds the spark clones by name in the loaded scenes. Prop sends trigger
 * events to a bin and then lets physics and time run. Its camera matters as much as the hit, since
 * a fallen prop returns to its place only when no camera sees it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/packages/traffic/ai_vehicle.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/tests/vehicles_fixture.h"
#include "game/vehicles/add_rig.h"
#include "game/vehicles/col_calculate.h"

using namespace engine;

namespace {

// A traffic car the player drives, with a spark template and something to hit.
struct Crash : Street {
    SceneObject& spark = object("Spark", {0, -100, 0});
    SceneObject& car = object("Car");
    Rigidbody& body = car.add_component<Rigidbody>();
    AiVehicle& ai = car.add_component<AiVehicle>();
    ColCalculate& sparks = car.add_component<ColCalculate>();
    BoxCollider& wall = object("Wall", {0, 0, 5}).add_component<BoxCollider>();

    Crash() {
        body.use_gravity = false;
        ai.status = VehicleStatus::player;
        sparks.spark = spark;
        frame();
    }

    // The collision carries no speed, so a test sets body.velocity beforehand. Every contact is
    // moved to the same place, which lets the number of contacts vary without changing where a
    // spark is expected; {{}} is one contact and {} is none.
    void hit(Vec3 at, std::vector<ContactPoint> contacts = {{}}) {
        Collision c;
        c.collider = &wall;
        for (ContactPoint& p : contacts) p.point = at;
        c.contacts = contacts;
        world.send_collision(car, c);
    }

    // Where the spark clones stand.
    std::vector<Vec3> spark_places() {
        std::vector<Vec3> out;
        // Clones keep the template's name, so the template itself is told apart by address. Older
        // clones are expected first in the result.
        for (Scene* scene : world.loaded_scenes())
            for (SceneObject* root : scene_roots(*scene))
                if (root->name() == "Spark" && root != &spark) out.push_back(root->transform().position());
        return out;
    }
};

}  // namespace

TEST(ColCalculate, OnlyAHardEnoughImpactOfThePlayersCarOnTheRightLayersSparks) {
    struct Case {
        const char* name;
        float speed;
        int layer;
        VehicleStatus status;
        bool with_contact;
        bool sparks;
    };
    // Each row differs from a sparking hit in one respect. The speed limit of 3 is inclusive, and
    // layers 0, 10 and 13 spark while 9 does not.
    const Case cases[] = {
        {"at exactly 3", 3, 0, VehicleStatus::player, true, true},
        {"just below 3", 2.99f, 0, VehicleStatus::player, true, false},
        {"layer 10", 8, 10, VehicleStatus::player, true, true},
        {"layer 13", 8, 13, VehicleStatus::player, true, true},
        {"layer 9", 8, 9, VehicleStatus::player, true, false},
        {"driven by the traffic", 8, 0, VehicleStatus::traffic, true, false},
        {"empty and on", 8, 0, VehicleStatus::empty_on, true, false},
        {"no contact points", 8, 0, VehicleStatus::player, false, false},
    };
    for (const Case& c : cases) {
        // A fresh scene for each row keeps sparks and log lines of earlier rows out of the counts.
        Crash s;
        s.body.velocity = {0, 0, c.speed};
        s.wall.object().set_layer(c.layer);
        s.ai.status = c.status;
        s.hit({1, 2, 3}, c.with_contact ? std::vector<ContactPoint>{{}} : std::vector<ContactPoint>{});
        const std::vector<Vec3> expected = c.sparks ? std::vector<Vec3>{{1, 2, 3}} : std::vector<Vec3>{};
        EXPECT_EQ(s.spark_places(), expected) << c.name;
        EXPECT_EQ(s.world.log().count("contact (1, 2, 3)"), c.sparks ? 1u : 0u) << c.name;
    }
}

TEST(ColCalculate, TwoImpactsInOneFrameLeaveTheNewerSparkAfterTheNextFrame) {
    Crash s;
    s.body.velocity = {0, 0, 10};
    s.hit({1, 0, 0});
    // Two contacts in one collision still give a single spark.
    s.hit({2, 0, 0}, {{}, {}});
    EXPECT_EQ(s.spark_places(), (std::vector<Vec3>{{1, 0, 0}, {2, 0, 0}}));
    // Both sparks live until the next frame, which removes the older one at {1, 0, 0}. The same
    // happens again below, where the spark at {3, 0, 0} replaces the one at {2, 0, 0}.
    s.frame();
    EXPECT_EQ(s.spark_places(), (std::vector<Vec3>{{2, 0, 0}}));
    s.hit({3, 0, 0});
    s.frame();
    EXPECT_EQ(s.spark_places(), (std::vector<Vec3>{{3, 0, 0}}));
}

TEST(ColCalculate, SparksStayWhenThePlayerGetsOut) {
    Crash s;
    s.body.velocity = {0, 0, 10};
    s.hit({1, 0, 0});
    s.hit({2, 0, 0});
    s.ai.status = VehicleStatus::empty_on;
    // The frame that would have left one spark now leaves both, since the clean-up also depends on
    // the player driving.
    s.frame();
    EXPECT_EQ(s.spark_places().size(), 2u);
}

TEST(ColCalculate, ACarDrivenIntoAWallSparksWhereItTouches) {
    Crash s;
    // Only this test gives the car a collider, so the contact comes from physics. The car's front
    // starts at 0.5 and the wall's face is at 4.5, so at 10 units per second they meet after about
    // 0.4 s, well within the second.
    s.car.add_component<BoxCollider>();
    s.body.velocity = {0, 0, 10};
    s.run_seconds(1);
    const auto places = s.spark_places();
    ASSERT_EQ(places.size(), 1u);
    EXPECT_NEAR(places[0].z, 4.5f, 0.1f);  // the wall's near face
    EXPECT_EQ(s.errors(), 0u);
}

namespace {

// A street prop 10 units in front of a camera, 2 units above the ground, and
// a car to run into it.
struct Prop : Street {
    SceneObject& eye = object("Eye");
    Camera& camera = eye.add_component<Camera>();
    SceneObject& prop = object("Bin", {0, 0, 10});
    AddRig& rig = make_prop();
    BoxCollider& car = touching("Car", "Vehicle");

    // The ground's top is at -3 + 0.5 = -2.5, so the prop, half a unit from centre to base, comes
    // to rest at -2.
    Prop() { object("Ground", {0, -3, 10}).add_component<BoxCollider>().size = {20, 1, 20}; }

    AddRig& make_prop() {
        // Turned before AddRig is added, so that the 20 degrees belong to the pose the prop must
        // return to.
        prop.transform().set_euler_angles({0, 20, 0});
        prop.add_component<Renderer>();
        prop.add_component<BoxCollider>();
        return prop.add_component<AddRig>();
    }

    std::size_t bodies() const { return prop.get_components<Rigidbody>().size(); }
};

}  // namespace

TEST(AddRig, AHitPropFallsForFiveSecondsAndIsPutBackOnceUnseen) {
    Prop s;
    s.frame();
    s.touch(s.rig, s.car, Street::enter);
    s.run_seconds(1);
    s.touch(s.rig, s.car, Street::enter);  // hit again while physical
    ASSERT_EQ(s.bodies(), 1u);
    EXPECT_EQ(s.prop.get_component<Rigidbody>()->mass, 50);
    EXPECT_NEAR(s.prop.transform().position().y, -2, 0.05f) << "fallen to the ground";

    // This makes 5.1 s since the first hit but only 4.1 s since the second. The body is gone, so a
    // hit during the fall neither adds a second body nor restarts the five seconds.
    s.run_seconds(4.1f);
    EXPECT_EQ(s.bodies(), 0u);
    const Vec3 fallen = s.prop.transform().position();
    s.run_seconds(1);
    EXPECT_EQ(s.prop.transform().position(), fallen) << "lies where it fell while in view";
    EXPECT_FALSE(s.world.log().contains("aaaaaa"));

    // Disabling the only camera makes the prop unseen, and the next frame restores its position
    // and yaw. The log line marks that moment, so its count staying at 1 shows that the return
    // happens once.
    s.camera.set_enabled(false);
    s.frame();
    EXPECT_EQ(s.prop.transform().position(), (Vec3{0, 0, 10}));
    EXPECT_NEAR(s.prop.transform().euler_angles().y, 20, 1e-3f);
    EXPECT_EQ(s.world.log().count("aaaaaa"), 1u);
    s.frame();
    EXPECT_EQ(s.world.log().count("aaaaaa"), 1u);
}

TEST(AddRig, PutBackAtOnceWhenNobodySeesItAndCanFallAgain) {
    Prop s;
    s.camera.set_enabled(false);
    s.frame();
    s.touch(s.rig, s.car, Street::enter);
    // One frame is enough here: an unseen prop does not wait out the five seconds.
    s.frame();
    EXPECT_EQ(s.bodies(), 0u);
    EXPECT_EQ(s.prop.transform().position(), (Vec3{0, 0, 10}));

    // A new body shows that the return also reset the state that ignores further hits.
    s.touch(s.rig, s.car, Street::enter);
    EXPECT_EQ(s.bodies(), 1u);
}

TEST(AddRig, OnlyAVehicleKnocksItOver) {
    Prop s;
    s.frame();
    s.touch(s.rig, s.touching("Walker", "Player"), Street::enter);
    s.run_seconds(0.5f);
    EXPECT_EQ(s.bodies(), 0u);
    EXPECT_EQ(s.prop.transform().position(), (Vec3{0, 0, 10}));
}
