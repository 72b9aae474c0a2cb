// A trigger volume that runs its bindings for each entry of an object with its tag.
#include <gtest/gtest.h>

#include "engine/core/registration.h"
#include "engine/core/scene.h"
#include "engine/core/scene_file.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

struct Doorbell : Behaviour {
    int rings = 0;
    void ring() { ++rings; }
};

// Gives the scene data the names it uses: the class "TestDoorbell" and its operation "ring". Being
// at namespace scope, it runs before the test loads the scene.
const Registration<Doorbell> registration("TestDoorbell", [](auto& c) { c.op("ring", &Doorbell::ring); });

// The binding finds its target by the id "bell", not by the object's name. The cat differs from
// the visitor only in its name, its starting side and the missing tag.
constexpr const char* porch = R"({"objects": [
    {"id": "bell", "name": "Bell", "components": [{"class": "TestDoorbell"}]},
    {"name": "Porch", "components": [
        {"class": "BoxCollider", "is_trigger": true, "size": [2, 2, 2]},
        {"class": "TriggerBindings", "tag": "Target",
         "on_enter": [{"object": "bell", "class": "TestDoorbell", "operation": "ring"}]}]},
    {"name": "Visitor", "tag": "Target", "position": [10, 0, 0],
     "components": [{"class": "Rigidbody", "is_kinematic": true}, {"class": "SphereCollider"}]},
    {"name": "Cat", "position": [-10, 0, 0],
     "components": [{"class": "Rigidbody", "is_kinematic": true}, {"class": "SphereCollider"}]}]})";

}  // namespace

TEST(TriggerBindings, EachEntryOfTheTaggedObjectRunsTheBindingsAndNothingElseDoes) {
    World world;
    Scene& scene = world.scenes().create_scene("porch");
    for (auto& root : SceneFile::parse(porch, "porch.json")->build(world)) scene.adopt(std::move(root));
    // Three frames after each move let the volume notice an entry or exit before the next move.
    auto step_to = [&](const char* who, Vec3 at) {
        world.find(who)->transform().set_position(at);
        world.run_frames(3, 0.02f);
    };
    const Doorbell& bell = *world.find("Bell")->get_component<Doorbell>();
    step_to("Cat", {0, 0, 0});
    EXPECT_EQ(bell.rings, 0) << "not tagged";
    // The cat is still in the volume, and its presence must neither block the visitor's entry nor
    // add a ring.
    step_to("Visitor", {0, 0, 0});
    EXPECT_EQ(bell.rings, 1);
    step_to("Visitor", {0.5f, 0, 0});
    EXPECT_EQ(bell.rings, 1) << "staying is no new entry";
    // Only a full exit followed by a return counts as a second entry.
    step_to("Visitor", {10, 0, 0});
    step_to("Visitor", {0, 0, 0});
    EXPECT_EQ(bell.rings, 2);
    EXPECT_TRUE(world.log().lines().empty());
}
