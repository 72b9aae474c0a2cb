// The countdown and segment clocks of the timed missions, on fixed frames of
// a quarter second so that the clock sums exactly.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/missions/countdown_mission.h"
#include "game/missions/segment_mission.h"
#include "game/progress/point.h"
#include "game/progress/save.h"
#include "game/tests/error_free_scene.h"
#include "game/tests/walk_to.h"

using namespace engine;

namespace {

constexpr float timed_frame = 0.25f;
const Color white{1, 1, 1, 1};
const Color red{1, 0, 0, 1};

// Loads the missions_timed scene and looks its objects up by path, so the paths used here must
// match those in the scene. The two fixtures below add access to their own mission.
struct TimedScene : ErrorFreeScene {
    void SetUp() override {
        world.scenes().load("missions_timed");
        world.step(timed_frame);
    }
    SceneObject& at(const char* path) const {
        // Throwing with the path makes a renamed scene object fail the test by name instead of
        // through a null dereference.
        SceneObject* o = world.find_path(path);
        if (!o) throw std::runtime_error(std::string("no object ") + path);
        return *o;
    }
    // Counts the parents as well: an active object under an inactive one is not shown.
    bool shown(const char* path) const { return at(path).active_in_hierarchy(); }
    void run(int frames) { world.run_frames(frames, timed_frame); }
    void walk_to(Vec3 place) { ::walk_to(world, at("Player"), place, timed_frame); }
    // Returns a reference to the player's live count, so that a test can set the score by
    // assignment.
    int& counter() const { return at("Player").get_component<Point>()->point; }
    bool warning(const char* mission) const { return at(mission).get_component<AudioSource>()->enabled(); }
    // The route is switched off and the mission offered again.
    void expect_timed_out() const {
        EXPECT_TRUE(shown("Hud/TimeOut"));
        EXPECT_FALSE(Save::save->ind_panel);
        for (const char* gone : {"Arrow", "Hud/CheckpointPanel", "Hud/CheckpointText", "Route"})
            EXPECT_FALSE(shown(gone)) << gone;
        EXPECT_EQ(counter(), 0);
        EXPECT_FALSE(shown("Sound/MissionBed"));
    }
};

struct CountdownScene : TimedScene {
    CountdownMission& mission(const char* zone) const { return *at(zone).get_component<CountdownMission>(); }
    Text& seconds_left(const char* zone) const { return *mission(zone).text; }
    // StartMission is invoked by name, so renaming the method breaks this call at run time and not
    // at compile time.
    void start(const char* zone) { world.invoke(mission(zone), "StartMission"); }
};

struct SegmentScene : TimedScene {
    SegmentMission& mission() const { return *at("Segments").get_component<SegmentMission>(); }
    void start() { world.invoke(mission(), "StartMission"); }
};

}  // namespace

// The text is written before the frame's quarter second is taken off: the first frame shows 60 and
// leaves 59.75, which the second shows as 59. The whole limit takes 240 frames.
TEST_F(CountdownScene, ShowsWholeSecondsLeftTurnsRedAndTimesOut) {
    CountdownMission& m = mission("Countdown60");
    Text& seconds = *m.text;
    start("Countdown60");
    EXPECT_TRUE(seconds.enabled());
    run(1);
    EXPECT_EQ(seconds.text, "60");
    run(1);
    EXPECT_EQ(seconds.text, "59");
    // The clock must run on with 4 points, since only a count of exactly 3 stops it.
    counter() = 4;  // past the target is not the target
    // That makes 199 frames, or 49.75 s gone. The colour and the warning change at 10 s exactly,
    // one frame later.
    run(197);       // 10.25 s left
    EXPECT_EQ(seconds.color, white);
    EXPECT_FALSE(warning("Countdown60"));
    run(1);  // 10 s left
    EXPECT_EQ(seconds.color, red);
    EXPECT_TRUE(warning("Countdown60"));
    run(37);  // 0.75 s left
    run(1);
    EXPECT_EQ(seconds.text, "0");  // truncated, never rounded
    EXPECT_TRUE(m.ind);
    run(2);  // 0.25 s left, then none
    EXPECT_FALSE(m.ind);
    EXPECT_EQ(m.i, 60.0f);
    EXPECT_FALSE(seconds.enabled());
    EXPECT_EQ(seconds.color, white);
    EXPECT_FALSE(warning("Countdown60"));
    expect_timed_out();
    // The clock is back at its full limit, and this frame writes it into the text although the
    // text is disabled.
    run(1);
    EXPECT_EQ(seconds.text, "60");

    // With the frame above, seven of the panel's eight frames have now passed.
    run(6);  // the time-out panel stays two seconds
    EXPECT_TRUE(shown("Hud/TimeOut"));
    run(1);
    EXPECT_FALSE(shown("Hud/TimeOut"));
    EXPECT_EQ(Save::save->mis2, 0);
    EXPECT_TRUE(shown("Countdown60/Mission2"));
    walk_to({0, 0, 0});
    EXPECT_TRUE(shown("Hud/InfoPanel"));
}

TEST_F(CountdownScene, TargetReachedAsTimeRunsOutStopsTheClock) {
    struct Case {
        const char* zone;
        int frames_to_last;  // frames until a quarter second is left
        Color colour_after;  // a limit of 10 s or less turns the stopped number red again
        bool warning_after;
    };
    // 239 quarter seconds are 59.75 of 60, and 31 are 7.75 of 8, so one more frame would bring
    // either clock to zero.
    const Case cases[] = {{"Countdown60", 239, white, false}, {"Countdown8", 31, red, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        CountdownMission& m = mission(c.zone);
        const float limit = m.i;
        start(c.zone);
        run(c.frames_to_last);
        EXPECT_TRUE(m.ind);
        // The score arrives on the frame that uses up the last quarter second. Reaching the target
        // has to win, so the clock resets and no time-out is shown.
        counter() = 3;
        run(1);
        EXPECT_FALSE(m.ind);
        EXPECT_EQ(m.i, limit);
        EXPECT_FALSE(seconds_left(c.zone).enabled());
        EXPECT_EQ(seconds_left(c.zone).color, c.colour_after);
        EXPECT_EQ(warning(c.zone), c.warning_after);
        EXPECT_FALSE(shown("Hud/TimeOut"));
        EXPECT_TRUE(Save::save->ind_panel);  // still running: the reward is yet to be claimed
        EXPECT_TRUE(shown("Route"));
        // Two more seconds show that the clock stays at its limit once stopped.
        run(8);
        EXPECT_EQ(m.i, limit);

        // Claims the reward by the method name in the mission's row, which is what raises mis2 and
        // mis11, checked after the loop.
        world.invoke(m, m.row().reward);
        EXPECT_EQ(m.i, limit);
    }
    EXPECT_EQ(Save::save->mis2, 1);
    EXPECT_EQ(Save::save->mis11, 1);
}

// This clock counts up from 0: 31 frames make 7.75 s, the 32nd gives the warning at 8 s, 47 make
// 11.75 s and the 48th times out.
TEST_F(SegmentScene, WarnsAtEightSecondsAndTimesOutAtTwelve) {
    SegmentMission& m = mission();
    start();
    EXPECT_TRUE(shown("Hud/TimeBar"));
    EXPECT_TRUE(at("Hud/TimeBar").get_component<Animator>()->get_bool("slid"));
    run(31);
    EXPECT_FALSE(warning("Segments"));
    run(1);  // 8 s
    EXPECT_TRUE(warning("Segments"));
    run(15);  // 11.75 s
    EXPECT_TRUE(m.ind);
    run(1);  // 12 s
    EXPECT_FALSE(m.ind);
    EXPECT_EQ(m.i, 0.0f);
    EXPECT_FALSE(warning("Segments"));
    EXPECT_FALSE(shown("Hud/TimeBar"));
    expect_timed_out();
    run(8);
    EXPECT_FALSE(shown("Hud/TimeOut"));
    EXPECT_EQ(Save::save->mis3, 0);
}

TEST_F(SegmentScene, MarkerStartsAFreshSegment) {
    SegmentMission& m = mission();
    start();
    run(46);  // 11.5 s
    // The marker is reached half a second before the time-out, after the warning has come on, so
    // the reset has to clear the warning too.
    walk_to({40, 0, 40});
    EXPECT_EQ(m.i, timed_frame);  // reset in the physics step, then this frame's step
    EXPECT_FALSE(warning("Segments"));
    EXPECT_TRUE(shown("Hud/TimeBar"));
    // The walk away takes one frame, which adds to the 0.25 s already on the clock; 45 more make
    // 11.75 s.
    walk_to({0, 0, -50});
    run(45);  // 11.75 s into the new segment
    EXPECT_TRUE(m.ind);
    run(1);
    EXPECT_FALSE(m.ind);
    expect_timed_out();
}

TEST_F(SegmentScene, TargetStopsTheClockAndMarkersWorkWhileStopped) {
    SegmentMission& m = mission();
    start();
    run(10);
    counter() = 3;
    run(1);
    EXPECT_FALSE(m.ind);
    EXPECT_EQ(m.i, 0.0f);
    EXPECT_FALSE(shown("Hud/TimeBar"));
    // Fifteen seconds is longer than a whole segment, so a clock still running would have timed
    // out by now.
    run(60);
    EXPECT_EQ(m.i, 0.0f);
    EXPECT_TRUE(Save::save->ind_panel);

    // A marker passed while the clock stands still still restarts the bar.
    at("Hud/TimeBar").get_component<Animator>()->set_bool("slid", false);
    walk_to({40, 0, 40});
    EXPECT_TRUE(shown("Hud/TimeBar"));
    EXPECT_TRUE(at("Hud/TimeBar").get_component<Animator>()->get_bool("slid"));
    // The marker brings back the bar but does not start the stopped clock.
    EXPECT_FALSE(m.ind);
}
