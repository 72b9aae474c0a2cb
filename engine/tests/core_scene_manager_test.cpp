// Scene loads by name: single and additive, in the background, and objects kept
// across loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registration.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/tests/temp_folder.h"

using namespace engine;

namespace {

// Loads scenes by name through SceneManager and checks when objects appear, which ones are
// destroyed and which live on. The fixture writes three small scenes to a temporary content
// folder; their Marker components append to this shared list as they wake, start and are
// destroyed, which gives one order across objects. Loads are only requested by a call and take
// effect as the world steps, so the tests step before looking at the result.
std::vector<std::string> hooks;  // what every Marker saw, in order

// The label must be filled from the scene file before on_wake runs, or the wake entries would lack
// it. The frame count shows whether an object keeps running.
struct Marker : Behaviour {
    std::string label;
    int frames = 0;
    void on_wake() override { hooks.push_back("wake " + label); }
    void on_start() override { hooks.push_back("start " + label); }
    void on_frame() override { ++frames; }
    void on_destroy() override { hooks.push_back("destroy " + label); }
};

const Registration<Marker> marker_registration("SceneManagerTestMarker",
                                               [](auto& c) { c.field("label", &Marker::label); });

std::string scene_with(const std::string& root, const std::string& label) {
    return R"({"objects": [{"name": ")" + root + R"(", "components": [{"class": "SceneManagerTestMarker", "label": ")" +
           label + R"("}]}]})";
}

// The folder has to be declared before the world, which takes its path, and the world before the
// reference to its scene manager.
struct SceneManagerTest : ::testing::Test {
    SceneManagerTest() {
        // The list outlives each fixture, so entries from an earlier test, including those of its
        // teardown, must go.
        hooks.clear();
        content.write("scenes/Home.json", R"({"objects": [
            {"name": "Door", "components": [{"class": "SceneManagerTestMarker", "label": "door"}]},
            {"name": "Bed", "components": [{"class": "SceneManagerTestMarker", "label": "bed"}]}]})");
        content.write("scenes/Garden.json", scene_with("Tree", "tree"));
        content.write("scenes/Areas/Gym.json", scene_with("Bench", "bench"));
    }
    TempFolder content;
    World world{WorldConfig{.content_dir = content.path(), .data_dir = {}, .seed = 1}};
    SceneManager& scenes = world.scenes();

    // Persistent scenes are left out, so the expected lists hold only what the tests loaded.
    std::vector<std::string> loaded_names() const {
        std::vector<std::string> out;
        for (Scene* s : world.loaded_scenes())
            if (!s->persistent()) out.push_back(s->name());
        return out;
    }
};

}  // namespace

TEST_F(SceneManagerTest, SingleLoadsReplaceAdditiveLoadsAdd) {
    scenes.load("Home");
    EXPECT_EQ(world.find("Door"), nullptr) << "a load completes at the start of the next frame";
    world.step(0.02f);
    EXPECT_EQ(hooks, (std::vector<std::string>{"wake door", "wake bed", "start door", "start bed"}))
        << "every component of a new scene wakes before any starts";
    EXPECT_EQ(scenes.active_scene_name(), "Home");

    scenes.load("Areas/Gym", LoadMode::additive);
    world.step(0.02f);
    EXPECT_EQ(loaded_names(), (std::vector<std::string>{"Home", "Areas/Gym"}));
    EXPECT_EQ(scenes.active_scene_name(), "Home") << "an additive load leaves the active scene";
    EXPECT_NE(world.find_path("Areas/Gym:Bench"), nullptr);
    EXPECT_NE(world.find("Door"), nullptr);

    Marker* door = world.find("Door")->get_component<Marker>();
    // The Ref can be asked whether its target still exists; the raw pointer must not be used once
    // the next load has destroyed the door.
    Ref<Marker> door_ref = door;
    scenes.load("Garden");
    world.step(0.02f);
    EXPECT_EQ(loaded_names(), (std::vector<std::string>{"Garden"}));
    EXPECT_EQ(scenes.active_scene_name(), "Garden");
    EXPECT_EQ(world.find("Door"), nullptr);
    EXPECT_FALSE(door_ref) << "the old scenes' objects are destroyed";
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "destroy door"), 1);

    scenes.load("Nowhere");
    // The bad name is reported by the call itself, before any step.
    EXPECT_TRUE(world.log().contains("no scene named 'Nowhere'"));
    world.step(0.02f);
    EXPECT_EQ(loaded_names(), (std::vector<std::string>{"Garden"})) << "a bad name changes nothing";
}

TEST_F(SceneManagerTest, BackgroundLoadsReportProgressOverSeveralFrames) {
    scenes.load("Home");
    world.step(0.02f);
    auto op = scenes.load_async("Garden");
    ASSERT_NE(op, nullptr);
    std::vector<float> progress;
    int frames = 0;
    // The cap of 10 frames makes a load that never finishes fail the expectations below instead of
    // looping for ever.
    while (!op->done() && frames < 10) {
        world.step(0.02f);
        ++frames;
        progress.push_back(op->progress());
        if (!op->done()) {
            EXPECT_EQ(world.find("Tree"), nullptr) << "nothing appears before the load is done";
            EXPECT_NE(world.find("Door"), nullptr) << "the old scene plays on meanwhile";
        }
    }
    EXPECT_GE(frames, 2);
    EXPECT_TRUE(op->done());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GT(progress.front(), 0.0f);
    // The first frame must do part of the work but not all of it; a load that finished in one step
    // would give 1 here.
    EXPECT_LT(progress.front(), 1.0f);
    EXPECT_NE(world.find("Tree"), nullptr);
    EXPECT_EQ(world.find("Door"), nullptr);

    EXPECT_EQ(scenes.load_async("Nowhere"), nullptr);

    auto unload = scenes.unload_async("Garden");
    world.step(0.02f);
    EXPECT_TRUE(unload->done());
    EXPECT_TRUE(loaded_names().empty());
    // The scene is already gone, and unloading it again throws, whereas load_async answers an
    // unknown name with null.
    EXPECT_THROW(scenes.unload_async("Garden"), SceneError);
}

TEST_F(SceneManagerTest, KeptObjectsSurviveLoadsAndKeepRunning) {
    scenes.load("Home");
    world.step(0.02f);
    SceneObject* door = world.find("Door");
    world.keep_across_loads(*door);
    Marker* marker = door->get_component<Marker>();

    scenes.load("Garden");
    world.run_frames(3, 0.02f);
    // The same address shows that the door was carried over and not rebuilt; Bed, from the same
    // scene but not kept, is gone.
    EXPECT_EQ(world.find("Door"), door);
    EXPECT_EQ(world.find("Bed"), nullptr);
    // One frame in the step that loaded Home plus three after the Garden request: the frame that
    // swaps the scenes is not skipped.
    EXPECT_EQ(marker->frames, 4);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "start door"), 1) << "no second start after a load";
    EXPECT_EQ(world.find_path("KeptAcrossLoads:Door"), door);
}
