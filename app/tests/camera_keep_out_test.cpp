// Every scene's camera stays out of its walls, floors and furniture and in
// sight of the player while the player backs into what is behind it and
// turns the view all the way up and down, played by the move and look axes.
#include <gtest/gtest.h>

#include <string>

#include "app/tests/bundled_scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/shapes.h"
#include "engine/render/camera.h"

namespace {

using engine::Vec3;

constexpr float near_plane_reach = 0.2f;  // the corners of a 0.15 near plane, at 60 degrees and 16:9

// What is wrong with the view this frame, or empty.
std::string fault_of_view(BundledScene& s) {
    const engine::Camera* camera = engine::Camera::main(s.world);
    if (!camera || !s.world.find_path("Player"))
        return "no camera or player in " + s.world.scenes().active_scene_name();
    const Vec3 eye = camera->transform().position();
    const engine::WorldShape near_plane = engine::WorldShape::make_capsule(eye, eye, near_plane_reach);
    for (const engine::Collider* c : s.world.find_components<engine::Collider>()) {
        if (c->is_trigger || !c->enabled()) continue;
        if (engine::contact(c->world_shape(), near_plane, 0, false))
            return "the near plane cuts " + c->object().path() + " at " + engine::to_string(eye);
    }
    if (eye.y < s.player_position().y + 0.3f) return "under the floor at " + engine::to_string(eye);
    const Vec3 head = s.player_position() + Vec3{0, 1.6f, 0};
    const Vec3 to_head = head - eye;
    auto hit = s.world.service<engine::Physics>().ray_cast(eye, to_head, to_head.length(), engine::default_ray_mask,
                                                           engine::TriggerQuery::ignore);
    if (hit && !hit->object().is_descendant_of(s.player()))
        return "the player hidden behind " + hit->object().path() + " from " + engine::to_string(eye);
    return {};
}

// Plays `seconds` of holding the axes; the first fault seen, or empty.
std::string hold(BundledScene& s, float seconds, float vertical, float look_up) {
    s.world.input().feed_axis("Vertical", vertical);
    std::string fault;
    for (int frame = 0; frame < static_cast<int>(seconds / 0.02f) && fault.empty(); ++frame) {
        s.world.input().feed_axis("Mouse Y", look_up);
        s.frames(1);
        fault = fault_of_view(s);
    }
    s.world.input().feed_axis("Vertical", 0);
    s.world.input().feed_axis("Mouse Y", 0);
    return fault;
}

}  // namespace

struct Scene {
    const char* name;
    float turn;  // degrees the view is turned first, so that the player backs into a wall, not through a door
};

constexpr Scene scenes[] = {{"City", 45}, {"ToHome", 0}, {"ToGym", 180}, {"ToHorse", 180}, {"ToGarden", 180}};

TEST(CameraKeepOut, EveryScenesCameraStaysOutOfItsWallsWhileThePlayerBacksInAndLooksUpAndDown) {
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        BundledScene s(scene.name);
        s.frames(10);
        EXPECT_EQ(fault_of_view(s), "") << "at the start";
        for (int frame = 0; frame < static_cast<int>(scene.turn / 3); ++frame) {
            s.world.input().feed_axis("Mouse X", 1);  // 3 degrees a frame
            s.frames(1);
        }
        s.world.input().feed_axis("Mouse X", 0);
        EXPECT_EQ(hold(s, 12, -1, 0), "") << "backing away from the view";
        EXPECT_EQ(hold(s, 2, 0, 1), "") << "turning the view up";
        EXPECT_EQ(hold(s, 2, -1, 0), "") << "backing in, looking up";
        EXPECT_EQ(hold(s, 3, 0, -1), "") << "turning the view down";
        EXPECT_EQ(hold(s, 2, -1, 0), "") << "backing in, looking down";
        EXPECT_EQ(s.world.scenes().active_scene_name(), scene.name) << "no door on the way";
    }
}
