#include <gtest/gtest.h>

#include <cmath>

#include "app/render/frame_gatherer.h"
#include "app/render/shadow_fit.h"
#include "app/render/world_renderer.h"
#include "engine/platform/screen.h"

// Named, as the tests are built several files to a unit.
namespace gatherer_test {

using namespace engine;
using quarnel::render::FrameGatherer;
using quarnel::render::Frustum;
using quarnel::render::Mat4;
using quarnel::render::Mesh;
using quarnel::render::models;
using quarnel::render::ViewVolume;

namespace {

struct Stage {
    World world;
    Camera* camera = nullptr;

    Stage() {
        world.service<Screen>().set_resolution(640, 360, false);
        SceneObject& eye = world.create_object("Eye");
        eye.set_tag("MainCamera");
        camera = &eye.add_component<Camera>();
        camera->far_clip = 200;
    }
    Renderer& add(const char* name, Vec3 at, RenderMaterial material = RenderMaterial::plain, const char* model = "") {
        SceneObject& o = world.create_object(name);
        o.transform().set_position(at);
        Renderer& r = o.add_component<Renderer>();
        r.material = material;
        r.model = model;
        return r;
    }
    // By default a light box far away, so that only the view counts.
    FrameGatherer& gather(const Mat4& light = Mat4::translation({0, 0, 1e5f}) * Mat4::orthographic_box(1, 1, 0, 1)) {
        const ViewVolume volume{quarnel::render::camera_matrix(*camera), camera->transform().position(),
                                360 / (2 * std::tan(30 * deg_to_rad))};
        gatherer.gather(world, volume, light);
        return gatherer;
    }
    FrameGatherer gatherer;
};

}  // namespace

// The planes of a view-projection matrix cut away what the engine's camera
// says it cannot see, and keep what it can.
TEST(Culling, TheFrustumAgreesWithTheCamerasView) {
    Stage scene;
    struct Pose {
        Vec3 at, euler;
        float fov;
    };
    const Pose poses[] = {{{0, 2, -10}, {0, 0, 0}, 60}, {{3, 8, -4}, {35, 20, 0}, 45}, {{-5, 1, 6}, {10, 200, 5}, 75}};
    int seen = 0, unseen = 0;
    for (const Pose& pose : poses) {
        scene.camera->transform().set_position(pose.at);
        scene.camera->transform().set_euler_angles(pose.euler);
        scene.camera->field_of_view = pose.fov;
        const Frustum frustum(quarnel::render::camera_matrix(*scene.camera));
        for (int x = -40; x <= 40; x += 4)
            for (int z = -40; z <= 40; z += 4)
                for (float size : {0.5f, 3.0f}) {
                    const Bounds box = Bounds::around({float(x), 1, float(z)}, {size, size, size});
                    const bool camera_sees = scene.camera->sees(box);
                    // The camera's test is exact on the sides; both may keep a box by a corner.
                    if (frustum.sees(box) != camera_sees) {
                        SCOPED_TRACE(to_string(pose.at) + " box at " + std::to_string(x) + ", " + std::to_string(z));
                        ADD_FAILURE() << "frustum " << frustum.sees(box) << ", camera " << camera_sees;
                    }
                    (camera_sees ? seen : unseen)++;
                }
    }
    EXPECT_GT(seen, 50);
    EXPECT_GT(unseen, 50);
    // A light's box: inside it, and just past its far side.
    const Frustum light(Mat4::orthographic_box(10, 10, 0, 50));
    EXPECT_TRUE(light.sees(Bounds::around({9, -9, 49}, {0.5f, 0.5f, 0.5f})));
    EXPECT_FALSE(light.sees(Bounds::around({0, 0, 51}, {0.5f, 0.5f, 0.5f})));
    EXPECT_FALSE(light.sees(Bounds::around({11, 0, 5}, {0.5f, 0.5f, 0.5f})));
}

// The engine keeps the enabled renderers on active objects, and the frame
// draws what of them is in view: like ones in one batch, a model part by part.
TEST(FrameGatherer, DrawsTheListedRenderersInViewInBatchesNearestFirst) {
    Stage scene;
    for (float z : {30.0f, 10.0f, 20.0f}) scene.add("Box", {0, 0, z}, RenderMaterial::facade);
    scene.add("Behind", {0, 0, -20}, RenderMaterial::facade);
    scene.add("Past the far clip", {0, 0, 400}, RenderMaterial::facade);
    scene.add("Car", {2, 0, 12}, RenderMaterial::plain, "car");
    Renderer& off = scene.add("Off", {0, 0, 15}, RenderMaterial::facade);
    off.set_enabled(false);
    scene.add("Hidden", {0, 0, 16}, RenderMaterial::facade).object().set_active(false);
    Renderer& gone = scene.add("Gone", {0, 0, 17}, RenderMaterial::facade);
    scene.world.step(0.02f);
    scene.world.destroy(gone.object());
    scene.world.step(0.02f);

    EXPECT_EQ(Renderer::all(scene.world).size(), 6u);
    const FrameGatherer& frame = scene.gather();
    EXPECT_EQ(frame.stats().listed, 6u);
    EXPECT_EQ(frame.stats().drawn, 4u);
    EXPECT_EQ(frame.stats().models, 1u);
    EXPECT_EQ(frame.view().instances_of(RenderMaterial::facade), 3u);
    const std::size_t car = 0;
    std::size_t car_parts = 0;
    for (const auto& part : models()[car].parts) car_parts += part.material == RenderMaterial::plain;
    EXPECT_EQ(frame.view().instances_of(RenderMaterial::plain), car_parts);

    scene.gatherer.sort_view(scene.camera->transform().position());
    std::vector<float> facade_z;
    frame.view().for_each_batch(
        [&](quarnel::render::BatchKey key, const std::vector<quarnel::render::Instance>& batch) {
            if (key.material != RenderMaterial::facade) return;
            EXPECT_EQ(key.mesh, Mesh::box);
            for (const auto& i : batch) facade_z.push_back(i.placement[14]);
        });
    EXPECT_EQ(facade_z, (std::vector<float>{10, 20, 30}));
}

// Far away a round shape takes its coarse cut, and a speck is left out.
TEST(FrameGatherer, FarRoundShapesAreCoarseAndSpecksAreLeftOut) {
    Stage scene;
    scene.camera->far_clip = 2000;
    auto ball = [&](const char* name, float z, float size) {
        Renderer& r = scene.add(name, {0, 0, z});
        r.shape = RenderShape::sphere;
        r.size = {size, size, size};
    };
    ball("Near", 5, 1);
    ball("Far", 150, 1);
    ball("Speck", 1500, 0.5f);
    scene.world.step(0.02f);
    std::vector<Mesh> meshes;
    scene.gather().view().for_each_batch([&](quarnel::render::BatchKey key, const auto& batch) {
        for (std::size_t i = 0; i < batch.size(); ++i) meshes.push_back(key.mesh);
    });
    EXPECT_EQ(meshes, (std::vector<Mesh>{Mesh::sphere, Mesh::far_sphere}));
}

// The shadow box covers the near view, and it moves in whole texels, so that
// a camera moving less than one leaves the shadows where they were.
TEST(ShadowFit, CoversTheNearViewAndMovesInWholeTexels) {
    const Vec3 light = Vec3{-0.45f, 0.8f, -0.4f}.normalized();
    const quarnel::render::ShadowSettings settings;
    const auto fit = quarnel::render::fit_shadow({10, 2, 10}, Vec3::forward(), light, settings);
    for (Vec3 p : {Vec3{10, 0, 10}, Vec3{10, 0, 40}, Vec3{-10, 0, 25}, Vec3{30, 20, 25}}) {
        const Vec3 ndc = fit.view_projection.project(p);
        SCOPED_TRACE(to_string(p));
        EXPECT_LE(std::fabs(ndc.x), 1);
        EXPECT_LE(std::fabs(ndc.y), 1);
        EXPECT_LE(std::fabs(ndc.z), 1);
    }
    const float texel = 2 * settings.radius / static_cast<float>(settings.resolution);
    const auto nudged = quarnel::render::fit_shadow({10 + texel * 0.3f, 2, 10}, Vec3::forward(), light, settings);
    const auto moved = quarnel::render::fit_shadow({10 + texel * 7.5f, 2, 10}, Vec3::forward(), light, settings);
    const Vec3 mark{12, 0, 30};
    auto texel_x = [&](const quarnel::render::ShadowView& v) {
        return v.view_projection.project(mark).x * settings.resolution / 2;
    };
    const float shift = texel_x(moved) - texel_x(fit);
    EXPECT_NEAR(texel_x(nudged), texel_x(fit), 1e-2);
    EXPECT_NEAR(shift, std::round(shift), 2e-2);
    EXPECT_GT(std::fabs(shift), 1);
}

// The shadow pass takes what stands in the light's box, seen or not, and
// never the flat ground; what is only in view casts nothing.
TEST(FrameGatherer, ShadowCastersAreWhatStandsInTheLightsBoxButTheGround) {
    Stage scene;
    Renderer& ground = scene.add("Ground", {0, -1, 10});
    ground.shape = RenderShape::plane;
    ground.size = {40, 1, 40};
    scene.add("Box in both", {0, 0, 10});
    scene.add("Box behind the camera", {0, 0, -20});
    scene.add("Box past the light", {30, 0, 60});
    scene.world.step(0.02f);
    const FrameGatherer& frame = scene.gather(Mat4::orthographic_box(20, 20, -50, 50));
    EXPECT_EQ(frame.stats().listed, 4u);
    EXPECT_EQ(frame.stats().drawn, 3u);
    EXPECT_EQ(frame.stats().shadow_casters, 2u);
    EXPECT_EQ(frame.shadow().instances_of(RenderMaterial::plain), 2u);
    EXPECT_EQ(frame.view().instances_of(RenderMaterial::plain), 3u);
}

}  // namespace gatherer_test
