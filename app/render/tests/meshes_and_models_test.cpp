#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/render/mat4.h"
#include "app/render/model_parts.h"
#include "app/render/shape_meshes.h"

// Named, as the tests are built several files to a unit.
namespace models_test {

using namespace quarnel::render;
using engine::Vec3;

namespace {

// The winding of a triangle on the screen of a camera that looks at it from
// out along its normal: positive is OpenGL's front.
float screen_winding(const MeshVertex* t) {
    const Vec3 n = t[0].normal;
    const Vec3 center = (t[0].position + t[1].position + t[2].position) * (1.0f / 3);
    const Vec3 up = std::fabs(n.y) > 0.9f ? Vec3::forward() : Vec3::up();
    const Mat4 m =
        Mat4::perspective(60, 1, 0.1f, 100) * view_matrix(center + n * 5, engine::Quat::look_rotation(-n, up));
    const Vec3 a = m.project(t[0].position), b = m.project(t[1].position), c = m.project(t[2].position);
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

}  // namespace

// With back faces culled, a mesh wound the wrong way shows its inside or
// nothing at all.
TEST(Meshes, EveryTriangleFacesOutAndEveryMeshFillsTheUnitBox) {
    for (Mesh mesh : all_meshes) {
        SCOPED_TRACE(static_cast<int>(mesh));
        const std::vector<MeshVertex> triangles = shape_mesh(mesh);
        ASSERT_EQ(triangles.size() % 3, 0u);
        Vec3 low{1, 1, 1}, high{-1, -1, -1};
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            EXPECT_GT(screen_winding(&triangles[i]), 1e-6f) << "triangle " << i / 3 << " faces in or has no area";
            for (std::size_t k = i; k < i + 3; ++k) {
                low = {std::min(low.x, triangles[k].position.x), std::min(low.y, triangles[k].position.y),
                       std::min(low.z, triangles[k].position.z)};
                high = {std::max(high.x, triangles[k].position.x), std::max(high.y, triangles[k].position.y),
                        std::max(high.z, triangles[k].position.z)};
            }
        }
        EXPECT_NEAR(high.x - low.x, 1, 1e-4);
        EXPECT_NEAR(high.z - low.z, 1, 1e-4);
        EXPECT_NEAR(high.y - low.y, mesh == Mesh::plane ? 0 : 1, 1e-4);
        // Indexing keeps the triangles and shares the corners.
        const IndexedMesh shared = indexed(triangles);
        ASSERT_EQ(shared.indices.size(), triangles.size());
        EXPECT_LT(shared.vertices.size(), triangles.size());
        for (std::size_t i = 0; i < triangles.size(); ++i)
            EXPECT_LT(distance(shared.vertices[shared.indices[i]].position, triangles[i].position), 1e-5f);
    }
}

// The window draws a model for every name the scene data may give, and each
// part stays inside the box the renderer's bounds and culling go by.
TEST(Models, OneForEveryModelNameEachInsideItsBox) {
    ASSERT_EQ(models().size(), engine::model_names.size());
    const ModelParts parts;
    for (std::size_t m = 0; m < models().size(); ++m) {
        const Model& model = models()[m];
        SCOPED_TRACE(model.name);
        EXPECT_EQ(std::string(model.name), engine::model_names[m]);
        // Parts on joints need a rig to move them, and a rolling one wheels.
        const bool jointed =
            std::any_of(model.parts.begin(), model.parts.end(), [](const Part& p) { return p.joint != Joint::none; });
        EXPECT_EQ(jointed, model.rig != Rig::still);
        EXPECT_EQ(model.rig == Rig::vehicle, model.wheel_radius > 0);
        for (const Mat4& part : parts.at_rest(m))
            for (float x : {-0.5f, 0.5f})
                for (float y : {-0.5f, 0.5f})
                    for (float z : {-0.5f, 0.5f}) {
                        const Vec3 corner = part.project({x, y, z});
                        // A cylinder's box corners reach past its round side.
                        const float slack = 0.03f;
                        EXPECT_LE(std::fabs(corner.x), 0.5f + slack);
                        EXPECT_LE(std::fabs(corner.y), 0.5f + slack);
                        EXPECT_LE(std::fabs(corner.z), 0.5f + slack);
                    }
    }
}

// Where a part's centre goes, in the model's metres, for a pose.
Vec3 part_center(const ModelParts& parts, std::size_t model, std::size_t part, const Pose& pose) {
    std::vector<Mat4> placed;
    parts.place(model, pose, placed);
    const Vec3 unit = placed[part].project({0, 0, 0});
    const Vec3 extent = models()[model].extent;
    return {unit.x * extent.x, unit.y * extent.y, unit.z * extent.z};
}

std::size_t index_of(const char* name) {
    return static_cast<std::size_t>(
        std::find(engine::model_names.begin(), engine::model_names.end(), std::string(name)) -
        engine::model_names.begin());
}

// The last part hung on a joint: for the figure, the foot under a knee.
std::size_t last_part_on(std::size_t model, Joint joint) {
    const auto& parts = models()[model].parts;
    for (std::size_t p = parts.size(); p-- > 0;)
        if (parts[p].joint == joint) return p;
    return parts.size();
}

TEST(Models, JointsCarryTheirChildrenAndWheelsTurnAboutTheirAxles) {
    const ModelParts parts;
    const std::size_t figure = index_of("figure");
    const std::size_t foot = last_part_on(figure, Joint::knee_left);
    const Vec3 standing = part_center(parts, figure, foot, {});
    Pose stride;
    stride[Joint::hip_left] = {-30, 0, 0};  // the thigh forward
    const Vec3 forward = part_center(parts, figure, foot, stride);
    EXPECT_GT(forward.z, standing.z + 0.3f);
    EXPECT_GT(forward.y, standing.y);
    stride[Joint::knee_left] = {60, 0, 0};  // and the shin bent back under it
    EXPECT_LT(part_center(parts, figure, foot, stride).z, forward.z);
    // The other foot stays where it stood.
    const std::size_t other = last_part_on(figure, Joint::knee_right);
    EXPECT_LT(distance(part_center(parts, figure, other, stride), part_center(parts, figure, other, {})), 1e-4f);

    // A hub goes round its wheel's axle: half a turn brings it to the far side.
    const std::size_t car = index_of("car");
    const auto& car_parts = models()[car].parts;
    const std::size_t hub = static_cast<std::size_t>(
        std::find_if(car_parts.begin(), car_parts.end(),
                     [](const Part& p) { return p.joint == Joint::wheel && p.mesh == Mesh::box; }) -
        car_parts.begin());
    ASSERT_LT(hub, car_parts.size());
    Pose rolled;
    rolled.wheel_degrees = 180;
    const Vec3 axle = car_parts[hub].axle, before = part_center(parts, car, hub, {}),
               after = part_center(parts, car, hub, rolled);
    EXPECT_NEAR(after.z - axle.z, -(before.z - axle.z), 1e-3);
    EXPECT_NEAR(after.y - axle.y, -(before.y - axle.y), 1e-3);
}

}  // namespace models_test
