// A prompt shown while a tagged collider is inside a trigger volume, and only then.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/scene_file.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// The player starts inside the zone; its companion and the cat outside.
constexpr const char* prompt_zone_scene = R"({"objects": [
    {"id": "prompt", "name": "Prompt"},
    {"name": "Zone", "components": [
        {"class": "BoxCollider", "is_trigger": true, "size": [2, 2, 2]},
        {"class": "ShowWhileInside", "tag": "Target", "target": "prompt"}]},
    {"name": "Player", "tag": "Target",
     "components": [{"class": "Rigidbody", "is_kinematic": true}, {"class": "SphereCollider"}]},
    {"name": "Friend", "tag": "Target", "position": [10, 0, 0],
     "components": [{"class": "Rigidbody", "is_kinematic": true}, {"class": "SphereCollider"}]},
    {"name": "Cat", "position": [-10, 0, 0],
     "components": [{"class": "Rigidbody", "is_kinematic": true}, {"class": "SphereCollider"}]}]})";

// Loads the scene and runs one frame, so a new PromptZone already shows the state after the first
// frame. The player has no position in the data and starts at the origin, in the middle of the
// zone.
struct PromptZone {
    World world;
    SceneObject* prompt = nullptr;
    explicit PromptZone(bool player_inside = true) {
        Scene& scene = world.scenes().create_scene("door");
        for (auto& root : SceneFile::parse(prompt_zone_scene, "door.json")->build(world)) scene.adopt(std::move(root));
        prompt = world.find("Prompt");
        // Moved before any frame runs, so no frame ever sees the player inside at the start.
        if (!player_inside) world.find("Player")->transform().set_position({10, 0, 10});
        world.run_frames(1, 0.02f);
    }
    void move(const char* who, Vec3 at) {
        world.find(who)->transform().set_position(at);
        world.run_frames(2, 0.02f);
    }
    // Reads the prompt's own active flag through a pointer found before the first frame, so a
    // hidden prompt need not be looked up by name.
    bool shown() const { return prompt->active_self(); }
};

}  // namespace

TEST(ShowWhileInside, ThePromptShowsFromTheFirstFrameOnlyWhileATaggedColliderIsInside) {
    PromptZone inside;
    EXPECT_TRUE(inside.shown()) << "a player who starts inside sees it";
    PromptZone outside(false);
    EXPECT_FALSE(outside.shown()) << "hidden from the first frame";
    // The cat has the same components as the player, so the missing tag alone decides the result.
    outside.move("Cat", {0, 0, 0});
    EXPECT_FALSE(outside.shown()) << "not tagged";
    outside.move("Player", {0, 0, 0});
    EXPECT_TRUE(outside.shown());
    outside.move("Player", {10, 0, 10});
    EXPECT_FALSE(outside.shown());
    EXPECT_TRUE(outside.world.log().lines().empty());
}

TEST(ShowWhileInside, ItHidesWhenTheLastTaggedColliderLeavesOrStopsTakingPart) {
    PromptZone d;
    // The box reaches one unit each way from the origin, so the friend at x = 0.5 is inside
    // together with the player. Each then leaves while the other is there, so the zone is not
    // empty until the last step of the test.
    d.move("Friend", {0.5f, 0, 0});
    d.move("Player", {10, 0, 10});
    EXPECT_TRUE(d.shown()) << "one is still inside";
    d.move("Player", {0, 0, 0});
    d.move("Friend", {10, 0, 0});
    EXPECT_TRUE(d.shown());
    // A player who gets into a car stops taking part without walking out.
    SceneObject* player = d.world.find("Player");
    // The friend has left, so the player is the last one inside. Its position does not change:
    // only the deactivation can hide the prompt.
    player->set_active(false);
    d.world.run_frames(1, 0.02f);
    EXPECT_FALSE(d.shown());
}
