/*
 * Loads one scene file from a temporary folder, runs a single frame and checks that the values and
 * ids in the data took effect. Settings components are checked through the ad configuration and
 * the game services they change, and the clock through the digits its linked groups show.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/class_registry.h"
#include "engine/core/safe_file.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/packages/digital_clock_display.h"
#include "engine/sdk/ad_simulation.h"
#include "engine/sdk/game_services.h"
#include "engine/tests/temp_folder.h"

using namespace engine;
namespace fs = std::filesystem;

// The stand-ins as scene data names them: registered, configured by field
// values and wired by ids.
TEST(SdkSceneData, StandInsAreConfiguredFromASceneFile) {
    TempFolder folder;
    const fs::path& content = folder.path();
    fs::create_directories(content / "scenes");
    // A true result would mean an error, so success is asserted as false.
    ASSERT_FALSE(write_file_atomically(content / "scenes" / "Stand-ins.json", R"({"objects": [
        {"name": "Ads", "components": [{"class": "AdNetworkSettings", "network": "primary", "fill": false,
                                        "viewer": "closes_early", "load_frames": 3}]},
        {"name": "Services", "components": [{"class": "GameServicesSettings", "sign_in_succeeds": false}]},
        {"name": "Clock",
         "components": [{"class": "DigitalClockDisplay", "hours": "h", "minutes": "m", "seconds": "s"}],
         "children": [
            {"name": "H", "components": [{"class": "ClockDigitGroup", "id": "h", "maximum": 24}]},
            {"name": "M", "components": [{"class": "ClockDigitGroup", "id": "m", "next": "h"}]},
            {"name": "S", "components": [{"class": "ClockDigitGroup", "id": "s", "next": "m", "value": 59}]}]},
        {"name": "Dial", "components": [{"class": "AnalogClockDisplay", "speed": 2}]},
        {"name": "Room", "components": [{"class": "FurnishingDisplay", "auxiliaries": ["aux"]}],
         "children": [{"id": "aux", "name": "Aux"}]}
    ]})"));
    {
        // The world lives in an inner block and is gone before the folder is removed. Only the
        // content folder is given; the data folder stays empty.
        World world(WorldConfig{content, {}, 1});
        world.scenes().load("Stand-ins");
        // One second is enough to test the chain of groups: seconds start at 59, roll over to 00
        // and carry 1 through "next" into minutes, giving 00:01:00.
        world.step(1.0f);

        const AdNetworkConfig& primary = ad_config(world, AdNetwork::primary);
        EXPECT_FALSE(primary.fill);
        EXPECT_EQ(primary.viewer, AdViewer::closes_early);
        EXPECT_EQ(primary.load_frames, 3);
        // The scene names only the primary network, so the secondary one must keep its fill.
        EXPECT_TRUE(ad_config(world, AdNetwork::secondary).fill);
        EXPECT_FALSE(world.service<GameServices>().sign_in_succeeds());
        // The ids h, m and s in the data have become references to the groups in the child
        // objects.
        auto* clock = world.find("Clock")->get_component<DigitalClockDisplay>();
        EXPECT_EQ(clock->hours->digits + ":" + clock->minutes->digits + ":" + clock->seconds->digits, "00:01:00");
        for (const char* name : {"AdNetworkSettings", "GameServicesSettings", "DigitalClockDisplay", "ClockDigitGroup",
                                 "AnalogClockDisplay", "FurnishingDisplay"})
            EXPECT_NE(ClassRegistry::global().find(name), nullptr) << name;
        // A warning or error logged while loading or stepping fails the test and shows its text.
        for (const LogLine& line : world.log().lines()) EXPECT_EQ(line.level, LogLevel::info) << line.text;
    }
}
