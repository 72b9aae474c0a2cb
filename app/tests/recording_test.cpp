// A session recorded from the engine's input replays to the same world: the
// recorder on a world fed as a front end feeds it, the replay through the
// script runner on a second world.
#include <gtest/gtest.h>

#include <sstream>

#include "app/input_recorder.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "app/session.h"
#include "app/tests/app_fixtures.h"
#include "app/world_state.h"
#include "engine/core/scene_manager.h"
#include "engine/packages/vehicles/drivable_vehicle.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_layout.h"

using namespace quarnel;
using engine::Vec2;

namespace {

// A front end's session: input fed between steps, each step recorded.
struct RecordedSession {
    // The seed 7 must equal the one in steering_header(), because the replay builds its world from
    // the header. recording must also stay declared before recorder, which is constructed with it.
    engine::World world{{steering_content, {}, 7}};
    std::ostringstream recording;
    InputRecorder recorder;

    explicit RecordedSession(script::Header header) : recorder(recording, std::move(header)) {
        // Set before the first step, so that the recorder finds this size when recording starts;
        // the test expects the width 800 in the parsed header.
        world.service<engine::Screen>().set_resolution(800, 600, false);
        world.scenes().load("Steering");
        step();  // the loading frame
    }
    void step(double seconds = 0.02, int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The recorder brackets each step, so input has to be fed before step() is called to
            // belong to that frame.
            recorder.before_step(world);
            world.step(static_cast<float>(seconds));
            recorder.after_step(world, seconds);
        }
    }
    Vec2 centre_of(const char* path) {
        return world.find_path(path)->get_component<engine::RectLayout>()->screen_rect().center();
    }
};

// What `quarnel play` does with a script: the header's screen, the loading
// frame, the commands.
std::uint64_t replayed_hash(const script::Script& script) {
    // The first three arguments are left empty, so the scene, seed and frame time come from the
    // header.
    const RunSettings run = run_settings({}, {}, {}, script.header);
    engine::World world({steering_content, {}, run.seed});
    apply_screen(world, script.header);
    world.scenes().load(run.scene);
    std::ostringstream transcript;
    ScriptRunner runner(world, run.frame_seconds, transcript);
    // Matches the step() in RecordedSession's constructor. Without it, each command would play one
    // frame earlier than it was recorded.
    runner.run_frames(1);
    runner.run(script.commands);
    EXPECT_EQ(runner.failures(), 0) << transcript.str();
    return world_state_hash(world);
}

script::Header steering_header() {
    script::Header h;
    h.scene = "Steering";
    h.seed = 7;
    h.frame_seconds = 0.02;
    return h;
}

}  // namespace

TEST(Recording, EveryKindOfInputReplaysToTheSameWorld) {
    RecordedSession s(steering_header());
    engine::Input& in = s.world.input();
    in.feed_key("w", true);
    in.feed_axis("Vertical", 1);
    s.step(0.02, 40);
    in.feed_key("w", false);
    in.feed_axis("Vertical", 0);
    in.feed_axis("Horizontal", 0.7071068f);
    // As a float, -0.3 is written -0.300000012 in the recording: nine significant digits are
    // enough to read back exactly the same float.
    in.feed_axis("Mouse X", -0.3f);
    s.step(0.035);  // a frame the front end ran long
    in.feed_axis("Mouse X", 0);
    s.step(0.02, 60);
    in.feed_axis("Horizontal", 0);
    s.world.service<engine::Screen>().set_resolution(1024, 576, false);  // the player resizes the window
    s.step();
    // Looked up after a step at the new size, so that the tap lands where the button is on the
    // 1024 x 576 screen.
    const Vec2 get_in = s.centre_of("Canvas/GetIn");
    in.feed_pointer_position(get_in);
    in.feed_pointer_button(0, true);
    s.step();
    in.feed_pointer_button(0, false);
    in.feed_pointer_button(1, true);
    s.step();
    in.feed_pointer_button(1, false);
    in.feed_touch(0, {100, 100});
    s.step();
    in.feed_touch(0, {130, 90});
    s.step(0.02, 3);
    in.feed_touch(0, {130, 90}, false);
    in.feed_axis("Vertical", 1);
    s.step(0.02, 50);
    s.recorder.finish();
    // Checked before the replay, since a tap that missed would leave both worlds equal without the
    // car ever being driven.
    ASSERT_TRUE(s.world.find_path("Car")->get_component<engine::DrivableVehicle>()->driven()) << "the tap got in";

    const std::string text = s.recording.str();
    const script::Script parsed = script::parse(text);
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0].line << ": " << parsed.errors[0].message << "\n" << text;
    EXPECT_TRUE(parsed.header.input_only);
    EXPECT_EQ(parsed.header.screen->width, 800);
    for (const char* line : {"key down w\n", "axis \"Mouse X\" -0.300000012\n", "frames 1 at 0.035\n",
                             "screen 1024 576\n", "pointer down ", " right\n", "touch down 0 100 100\n",
                             "touch move 0 130 90\n", "touch up 0 130 90\n", "frames 40\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    EXPECT_EQ(text.find("pointer down 100 100"), std::string::npos)
        << "a finger that pressed the pointer replays as a finger";
    // These are the steps made in this test, 158 in all. The loading frame stepped by the
    // constructor is not counted, as a replay plays that one by itself.
    EXPECT_EQ(s.recorder.frames(), 40 + 1 + 60 + 1 + 1 + 1 + 1 + 3 + 50);
    EXPECT_EQ(replayed_hash(parsed), world_state_hash(s.world)) << text;
}
