/*
 * Drives a pause script through escape key presses and its two exit buttons, then reads back the
 * clock, the sound volume and which objects are active. A fixture builds a world with two panels,
 * a canvas, two cameras and the script, wires them together and runs the first frame. The tests
 * then alternate input or a direct call with stepped frames, since the script's effects are read
 * after the world has moved on. One further test adds a save and a play service to see the gem
 * count reach a leaderboard.
 */
#include <gtest/gtest.h>

#include "engine/audio/listener.h"
#include "engine/sdk/game_services.h"
#include "game/flow/pause_script.h"
#include "game/progress/save_system.h"
#include "game/services/play_service.h"
#include "game/tests/flow_fixture.h"

namespace {

// The world is declared first because the reference members below it are initialised from it, and
// members are built in order of declaration.
struct PauseScreen : ::testing::Test {
    engine::World world{test_content()};
    engine::SceneObject& panel1 = world.create_object("Panel1");
    engine::SceneObject& panel2 = world.create_object("Panel2");
    engine::SceneObject& canvas = world.create_object("PauseCanvas");
    engine::SceneObject& main_camera = world.create_object("MainCamera");
    engine::SceneObject& pause_camera = world.create_object("PauseCamera");
    PauseScript& pause = world.create_object("Pause").add_component<PauseScript>();

    // The object fields are wired before the first step, so the script already has its panels and
    // cameras when it starts. The main camera gets a distinctive place and angle that the pause
    // camera can later be compared with.
    PauseScreen() {
        pause.Main_panel1 = panel1;
        pause.Main_panel2 = panel2;
        pause.Pause_canvas = canvas;
        pause.MainCamera = main_camera;
        pause.PauseCamera = pause_camera;
        main_camera.transform().set_position({3, 4, 5});
        main_camera.transform().set_euler_angles({10, 20, 0});
        world.step(test_frame);
    }

    // Takes two frames: one with the key down and one with it up. Without the release the key
    // would still be held at the next call, and a second press could not be told from the first.
    void press_escape() {
        world.input().feed_key("escape", true);
        world.step(test_frame);
        world.input().feed_key("escape", false);
        world.step(test_frame);
    }
    float volume() { return engine::audio::listener_volume(world); }
    // Pauses first, so the checks for 1 prove that the chosen method restored time and sound. Both
    // are checked straight after the call, before the step after which the new scene is active.
    void leave_for(void (PauseScript::*op)(), const char* scene) {
        press_escape();
        (pause.*op)();
        EXPECT_EQ(world.time().time_scale(), 1);
        EXPECT_EQ(volume(), 1);
        world.step(test_frame);
        EXPECT_EQ(world.scenes().active_scene_name(), scene);
    }
};

}  // namespace

TEST_F(PauseScreen, StartsRunningWithThePauseScreenHidden) {
    EXPECT_FALSE(canvas.active_self());
    EXPECT_FALSE(pause_camera.active_self());
    EXPECT_FALSE(pause.paused());
}

TEST_F(PauseScreen, EscapePausesAndResumes) {
    press_escape();
    EXPECT_TRUE(pause.paused());
    EXPECT_EQ(world.time().time_scale(), 0);
    EXPECT_EQ(world.time().frame_seconds(), 0);
    EXPECT_EQ(volume(), 0);
    EXPECT_TRUE(canvas.active_self());
    EXPECT_FALSE(panel1.active_self());
    EXPECT_FALSE(panel2.active_self());
    EXPECT_FALSE(main_camera.active_self());
    ASSERT_TRUE(pause_camera.active_self());
    const engine::Vec3 at = pause_camera.transform().position();
    EXPECT_NEAR(at.x, 3, 1e-5);
    EXPECT_NEAR(at.y, 4, 1e-5);
    EXPECT_NEAR(at.z, 5, 1e-5);
    EXPECT_NEAR(pause_camera.transform().euler_angles().x, 10, 1e-3);
    EXPECT_NEAR(pause_camera.transform().euler_angles().y, 20, 1e-3);

    // The main camera is moved while paused: x goes from 3 to 50, and five frames later the pause
    // camera must still be at 3.
    main_camera.transform().set_position({50, 0, 0});  // the still camera stays where it was put
    world.run_frames(5, test_frame);
    EXPECT_NEAR(pause_camera.transform().position().x, 3, 1e-5);

    press_escape();
    EXPECT_FALSE(pause.paused());
    EXPECT_EQ(world.time().time_scale(), 1);
    EXPECT_EQ(volume(), 1);
    EXPECT_FALSE(canvas.active_self());
    EXPECT_TRUE(panel1.active_self());
    EXPECT_TRUE(panel2.active_self());
    EXPECT_FALSE(pause_camera.active_self());
    EXPECT_TRUE(main_camera.active_self());
    EXPECT_EQ(error_lines(world.log()), 0u);  // no PlayService here: the gem count is just not posted
}

TEST_F(PauseScreen, PausingPostsTheGemCount) {
    Save& save = add_save(world);
    PlayService& play = world.create_object("Services").add_component<PlayService>();
    play.leaderboard_top_players = "top";
    world.run_frames(3, test_frame);
    // Held by reference, so the checks after the pause see the new post without asking the service
    // again.
    const auto& boards = world.service<engine::GameServices>().record().leaderboards;
    ASSERT_EQ(boards.count("top"), 1u);
    EXPECT_EQ(boards.at("top").posts, 1);  // at sign-in

    save.gem = 42;
    press_escape();
    world.step(test_frame);
    EXPECT_EQ(boards.at("top").posts, 2);
    EXPECT_EQ(boards.at("top").latest, 42);
}

TEST_F(PauseScreen, MenuRestoresTimeAndSoundAndKeepsTheStoredPlace) {
    SaveSystem& place = world.create_object("Place").add_component<SaveSystem>();
    // Set to true beforehand so that clearing it would show. The flag is read back through the
    // shared instance once the menu scene is active.
    place.saved = true;
    leave_for(&PauseScript::Menu, "ToMenu");
    EXPECT_TRUE(SaveSystem::instance->saved);
}

TEST_F(PauseScreen, NewGameGoesHome) { leave_for(&PauseScript::NewGame, "ToHome"); }
