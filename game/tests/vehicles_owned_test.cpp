/*
 * Checks that OwnedVehicle keeps a DrivableVehicle disabled until the save flag chosen by ind is
 * set, and that a scene file with an ind outside 1 to 3 is reported.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_file.h"
#include "engine/packages/vehicles/drivable_vehicle.h"
#include "game/tests/vehicles_fixture.h"
#include "game/vehicles/owned_vehicle.h"

using namespace engine;

// Each of the three own vehicles stays locked until its own flag says it is
// bought, at the scene's start as later.
TEST(OwnedVehicle, TheVehicleCanBeDrivenOnlyOnceItsFlagSaysItIsBought) {
    struct Case {
        std::int32_t ind;
        std::int32_t Save::*flag;
    };
    for (Case c : {Case{1, &Save::ind1}, Case{2, &Save::ind2}, Case{3, &Save::ind3}}) {
        Street s;
        // The fourth flag is set from the start and must unlock none of the three.
        s.save.ind4 = 1;
        SceneObject& car = s.object("Car");
        // Inactive until ind is set, so that OwnedVehicle wakes with the right number.
        car.set_active(false);
        auto& vehicle = car.add_component<DrivableVehicle>();
        car.add_component<OwnedVehicle>().ind = c.ind;
        car.set_active(true);
        s.frame();
        EXPECT_FALSE(vehicle.enabled()) << "ind" << c.ind;
        // A locked vehicle must also be missing from the world's list, and appear there once
        // enabled.
        EXPECT_TRUE(DrivableVehicle::all(s.world).empty());
        s.save.*c.flag = 1;
        s.frame();
        EXPECT_TRUE(vehicle.enabled()) << "ind" << c.ind;
        ASSERT_EQ(DrivableVehicle::all(s.world).size(), 1u);
        EXPECT_EQ(DrivableVehicle::all(s.world).front().try_get(), &vehicle);
    }
    World world;
    auto errors =
        SceneFile::parse(R"({"objects": [{"name": "Bike", "components": [{"class": "OwnedVehicle", "ind": 4}]}]})",
                         "city.json")
            ->check(world);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("must be 1, 2 or 3"), std::string::npos) << errors[0];
}
