// A key that shows and hides an object, one press at a time.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/scene_file.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/ui/key_toggle.h"

using namespace engine;

// Builds two objects from scene data, a toggle and its initially inactive target, and follows the
// target's active flag through key presses.
TEST(KeyToggle, EachPressFlipsTheTargetAndHoldingTheKeyDoesNot) {
    World world;
    Scene& scene = world.scenes().create_scene("readout");
    // The built roots are moved into the scene, which takes them over.
    for (auto& root : SceneFile::parse(R"({"objects": [
            {"name": "Display", "components": [{"class": "KeyToggle", "key": "f3", "target": "readout"}]},
            {"id": "readout", "name": "Readout", "active": false}]})",
                                       "readout.json")
                          ->build(world))
        scene.adopt(std::move(root));
    world.run_frames(1, 0.02f);
    // Reaching the readout through the toggle's own reference also shows that the id "readout" was
    // resolved to the object, even though it is inactive.
    const SceneObject& readout = *world.find("Display")->get_component<KeyToggle>()->target.try_get();
    auto press = [&] {
        world.input().feed_key("f3", true);
        world.run_frames(3, 0.02f);  // held over several frames
        world.input().feed_key("f3", false);
        world.run_frames(1, 0.02f);
    };
    EXPECT_FALSE(readout.active_self());
    press();
    EXPECT_TRUE(readout.active_self());
    // This key stays down for the rest of the test, so the following f3 press must work beside it.
    world.input().feed_key("f4", true);
    world.run_frames(1, 0.02f);
    EXPECT_TRUE(readout.active_self()) << "another key";
    press();
    EXPECT_FALSE(readout.active_self());
    // An empty log shows that neither loading nor toggling gave a warning.
    EXPECT_TRUE(world.log().lines().empty());
}
