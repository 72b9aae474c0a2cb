/*
 * Checks the packages as scene files see them: class names looked up in the global registry with
 * their operations, and bad component values found by SceneFile::check(). The scene parses in
 * spite of its bad values, and check() returns one message for each, naming the field and the
 * file.
 */
#include <gtest/gtest.h>

#include "engine/core/class_registry.h"
#include "engine/core/scene_file.h"
#include "engine/core/world.h"

using namespace engine;

TEST(PackagesSceneData, EveryPackageClassIsRegisteredWithItsOperations) {
    struct Case {
        const char* name;
        std::vector<const char*> operations;
    };
    // An empty operation list still checks that the class is registered.
    const Case cases[] = {
        {"CharacterMovement", {"move", "jump"}},
        {"CharacterInput", {"jump"}},
        {"FollowCamera", {}},
        {"GameControlManager", {}},
        {"DrivableVehicle", {"get_in", "get_out"}},
        {"VehicleEntry", {"get_in", "get_out"}},
        {"TrafficManager", {}},
        {"AiVehicle", {}},
        {"HorseController", {"mount", "dismount"}},
        {"HelicopterController", {}},
        {"RotorSpinner", {}},
        {"OnScreenJoystick", {"set_axes", "release"}},
    };
    for (const Case& c : cases) {
        const ClassInfo* info = ClassRegistry::global().find(c.name);
        // This has to stop the test, since info is dereferenced on the next line.
        ASSERT_NE(info, nullptr) << c.name;
        for (const char* op : c.operations) EXPECT_NE(info->find_operation(op), nullptr) << c.name << "." << op;
    }
}

TEST(PackagesSceneData, BadValuesAreEachReportedWithTheirPlace) {
    World world;
    auto scene = SceneFile::parse(R"({ "objects": [
        { "name": "Hero", "components": [ { "class": "CharacterMovement", "move_speed_multiplier": -2 } ] },
        { "name": "Stick", "components": [ { "class": "OnScreenJoystick", "range": 0, "mode": "wheel" } ] },
        { "name": "Horse", "components": [ { "class": "HorseController", "sleep_limit": -1 } ] },
        { "name": "Car", "components": [ { "class": "AiVehicle", "speed": -8, "waypoints": [ "nowhere" ] } ] },
        { "name": "Heli", "components": [ { "class": "HelicopterController", "touch_control": "yes" } ] },
        { "name": "Fine", "components": [ { "class": "FollowCamera", "target_offset": [0, 2.2, 0] } ] }
    ] })",
                                  "city.json");
    std::vector<std::string> faults = scene->check(world);
    // The order matters, as messages are matched by position: objects as they stand in the scene,
    // and for the stick \"mode\" ahead of \"range\", although the text gives them the other way
    // round.
    const char* expected[] = {"move_speed_multiplier", "mode", "range", "sleep_limit", "speed", "waypoints",
                              "touch_control"};
    // Equal sizes keep the index into expected within bounds, and also show that the object named
    // Fine adds no message.
    ASSERT_EQ(faults.size(), std::size(expected)) << ::testing::PrintToString(faults);
    for (std::size_t i = 0; i < faults.size(); ++i) {
        EXPECT_NE(faults[i].find(expected[i]), std::string::npos) << faults[i];
        EXPECT_NE(faults[i].find("city.json"), std::string::npos) << faults[i];
    }
}
