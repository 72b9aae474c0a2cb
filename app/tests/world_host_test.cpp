// Restarting the world a play runs in: the settings store is written on the
// way down and read back by the new world; the script runner follows it.
#include <gtest/gtest.h>

#include <sstream>

#include "app/script.h"
#include "app/script_runner.h"
#include "app/world_host.h"
#include "engine/core/scene_manager.h"
#include "engine/core/settings_store.h"
#include "engine/tests/temp_folder.h"

using namespace quarnel;

namespace {

// The order of the members matters, as they are destroyed from last to first. The host's world
// writes its settings into the folder and its log lines into the vector, so both must outlive the
// host.
struct WorldHostTest : ::testing::Test {
    TempFolder folder;
    std::vector<std::string> log;
    // The function given here sets up a world before it is used. It is applied to the world after
    // a restart as well, which is how that world's lines reach the same log.
    WorldHost host{{folder.path() / "content", folder.path() / "data", 7}, [this](engine::World& w) {
                       w.log().set_sink([this](const engine::LogLine& l) { log.push_back(l.text); });
                   }};
    std::ostringstream transcript;
    ScriptRunner runner{host.world(), 0.02, transcript};

    WorldHostTest() {
        folder.write(
            "content/scenes/Yard.json",
            R"({ "objects": [ { "name": "Porch", "components": [ { "class": "Animator", "controller": "porch" } ] } ] })");
        folder.write("content/animations/porch.json",
                     R"({ "parameters": [ { "name": "lit", "type": "int", "default": 3 } ],
                          "states": [ { "name": "Dark", "length": 1, "loop": true } ] })");
        folder.write("content/scenes/Field.json", R"({ "objects": [ { "name": "Gate", "active": false } ] })");
        // The runner cannot make a world itself. It calls this and goes on with the world it gets
        // back, since the one it was built with is gone by then.
        runner.set_restarter([this](const std::string& scene) -> engine::World& { return host.restart(scene); });
    }
    void run(const char* text) {
        script::Script s = script::parse(text);
        ASSERT_TRUE(s.errors.empty()) << s.errors[0].message;
        runner.run(s.commands);
    }
};

}  // namespace

TEST_F(WorldHostTest, WhatTheOldWorldStoredWithoutAFlushIsInTheNewOne) {
    // Not to be used after the restart below, which takes this world down.
    engine::World* old = &host.world();
    old->settings().set_int("money", 1234);
    old->settings().set_string("LevelName", "ToGym");
    // No flush is called before this, so the values can reach the new world only by being written
    // as the old one ends.
    engine::World& fresh = host.restart("Yard");
    EXPECT_EQ(host.restarts(), 1);
    EXPECT_EQ(fresh.settings().get_int("money"), 1234);
    EXPECT_EQ(fresh.settings().get_string("LevelName"), "ToGym");
    EXPECT_EQ(fresh.config().data_dir, folder.path() / "data");
    // The new world gets the same configuration, seed included, and so starts from the same random
    // state.
    EXPECT_EQ(fresh.config().seed, 7u);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / engine::settings_file_name));
}

TEST_F(WorldHostTest, TheScriptGoesOnInTheNewWorldAtItsFirstFrame) {
    // Field needs frames to run before its Gate can be found. After restart none are asked for,
    // because the restart itself runs the frame in which Yard loads.
    run("load Field\n"
        "frames 5\n"
        "expect inactive Gate\n"
        "restart Yard\n"
        "expect active Porch\n"
        "expect Porch Animator get_int(\"lit\") 3\n"
        "expect Porch Animator state() \"Dark\"\n");
    EXPECT_EQ(runner.failures(), 0) << transcript.str();
    // The count carries on over the restart: one expectation in the old world and three in the
    // new.
    EXPECT_EQ(runner.expectations(), 4);
    EXPECT_EQ(&runner.world(), &host.world());
    EXPECT_EQ(runner.world().time().frame(), 1u) << "the new world has run the frame its scene loads in";
    EXPECT_EQ(runner.world().find_path("Gate"), nullptr) << "nothing of the old world is left";
    EXPECT_NE(std::find(log.begin(), log.end(), "scene loaded: Yard"), log.end());
}

TEST_F(WorldHostTest, ARestartToASceneThatIsNotThereFailsAndKeepsTheWorld) {
    // The frame brings Yard in, so there is something to lose if a failed restart took the world
    // down.
    run("load Yard\nframes 1\n");
    engine::World* before = &host.world();
    // One name is not found and the other is refused for its form. Both are turned down before the
    // running world is touched, and the second line still runs after the first has failed.
    run("restart Nowhere\nrestart ../Secret\n");
    EXPECT_EQ(runner.failures(), 2);
    EXPECT_NE(transcript.str().find("FAILED line 1: restart Nowhere: no scene named 'Nowhere'"), std::string::npos)
        << transcript.str();
    EXPECT_NE(transcript.str().find("FAILED line 2: restart ../Secret: scene name '../Secret' is refused"),
              std::string::npos)
        << transcript.str();
    // The same address with a restart count of 0 shows that the world was kept and not rebuilt.
    EXPECT_EQ(&host.world(), before);
    EXPECT_EQ(host.restarts(), 0);
    EXPECT_NE(before->find_path("Porch"), nullptr);
}

// No set_restarter call is made here, so the restart ends as a failed step with a reason.
TEST(ScriptRunnerRestart, ARunnerWithNoWayToRestartSaysSo) {
    engine::World world;
    std::ostringstream transcript;
    ScriptRunner runner(world, 0.02, transcript);
    script::Script s = script::parse("restart Sample\n");
    // The parser does not check that a scene exists; that is left to the run.
    ASSERT_TRUE(s.errors.empty());
    runner.run(s.commands);
    EXPECT_EQ(runner.failures(), 1);
    EXPECT_NE(transcript.str().find("cannot restart"), std::string::npos) << transcript.str();
}
