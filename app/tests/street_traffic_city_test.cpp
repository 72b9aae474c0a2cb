// The bundled city's traffic as a driver waiting at a junction sees it.
#include <gtest/gtest.h>

#include <set>

#include "app/tests/bundled_scene.h"
#include "engine/packages/traffic/ai_vehicle.h"

namespace {

using engine::Vec3;

// Distinct traffic cars that come within `reach` of `at` in `seconds`.
std::size_t cars_passing(BundledScene& city, Vec3 at, float reach, float seconds) {
    std::set<const engine::AiVehicle*> seen;
    for (int frame = 0; frame < static_cast<int>(seconds / 0.02f); ++frame) {
        city.frames(1);
        for (const engine::SceneObject* o : city.world.find_all_with_tag("Vehicle")) {
            const auto* ai = o->get_component<engine::AiVehicle>();
            if (!ai || ai->status != engine::VehicleStatus::traffic) continue;
            const Vec3 d = o->transform().position() - at;
            if (d.x * d.x + d.z * d.z < reach * reach) seen.insert(ai);
        }
    }
    return seen.size();
}

}  // namespace

// Three junctions of main roads, round the home, the square and the gym.
TEST(CityTraffic, ADriverWaitingAtAJunctionSeesSeveralCarsPassWithinAMinute) {
    for (Vec3 junction : {Vec3{358, 20, 160}, Vec3{260, 20, 240}, Vec3{450, 20, 320}}) {
        BundledScene city("City");
        city.player().transform().set_position(junction + Vec3{-12, 0, -12});
        const std::size_t seen = cars_passing(city, junction, 15, 60);
        EXPECT_GE(seen, 4u) << "at the junction at " << engine::to_string(junction);
    }
}
