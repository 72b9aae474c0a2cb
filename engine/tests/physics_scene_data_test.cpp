/*
 * Feeds short JSON scenes through SceneFile::parse and build, then checks what comes out: an error
 * text, or components holding the right values. Two helpers split the work, one wrapping component
 * JSON in a whole scene and the other turning a failed load into its message. The rejection test
 * reads those messages, while the remaining tests look at components on the built root objects. A
 * World lives only as long as a helper call, a test or a loop pass, so nothing loaded carries over
 * to the next case.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_file.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

using namespace engine;

namespace {

// The text is spliced in as it stands, so it may hold several component objects separated by
// commas. The name Prop matters too: the rejection test looks for it in the error.
std::string scene_with(const std::string& component) {
    return R"({ "objects": [ { "name": "Prop", "components": [ )" + component + " ] } ] }";
}

// Parsing and building share one try block, so a fault found at either stage is reported alike. An
// empty result means the scene loaded; an exception other than DataError escapes and fails the
// test.
std::string load_error(const std::string& component) {
    World world;
    try {
        SceneFile::parse(scene_with(component), "props.json")->build(world);
    } catch (const DataError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(PhysicsSceneData, BadSizesAreRejectedNamingTheField) {
    struct Case {
        const char* component;
        const char* field;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {R"({"class": "BoxCollider", "size": [1, -2, 1]})", "size", "negative"},
        {R"({"class": "SphereCollider", "radius": -0.5})", "radius", "negative"},
        {R"({"class": "CapsuleCollider", "height": -1})", "height", "negative"},
        {R"({"class": "CapsuleCollider", "direction": "w"})", "direction", "one of x y z"},
        {R"({"class": "BoxCollider", "center": [0, "up", 0]})", "center", "a number"},
        {R"({"class": "Rigidbody", "mass": 0})", "mass", "greater than 0"},
        {R"({"class": "Rigidbody", "drag": -1})", "drag", "negative"},
        {R"({"class": "Camera", "field_of_view": 180})", "field_of_view", "between 0 and 180"},
        {R"({"class": "Camera", "far_clip": -5})", "far_clip", "greater than 0"},
        {R"({"class": "Renderer", "size": [-1, 1, 1]})", "size", "negative"},
        {R"({"class": "Renderer", "shape": "cone"})", "shape", "one of box sphere capsule plane"},
    };
    for (const Case& c : cases) {
        std::string error = load_error(c.component);
        EXPECT_NE(error.find("props.json: Prop"), std::string::npos) << error;
        // The quotes are part of the search, so a message that merely mentions the word, such as
        // "size" in passing, does not pass for one naming the field.
        EXPECT_NE(error.find(std::string("field '") + c.field + "'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    // Scene data cannot spell NaN or infinity; a number too large for a double is refused as it is read.
    EXPECT_EQ(load_error(R"({"class": "SphereCollider", "radius": 1e999})"),
              "props.json: number overflow parsing '1e999'");
}

TEST(PhysicsSceneData, GoodValuesLoadAndCloneCopiesThem) {
    World world;
    auto roots = SceneFile::parse(scene_with(R"(
        {"class": "BoxCollider", "size": [2, 3, 4], "center": [0, 1, 0], "is_trigger": true},
        {"class": "CapsuleCollider", "radius": 0.25, "height": 1.5, "direction": "x"},
        {"class": "Rigidbody", "mass": 50, "is_kinematic": true, "velocity": [1, 0, 0]},
        {"class": "Renderer", "shape": "sphere", "color": "#ff0000"})"),
                                  "props.json")
                     ->build(world);
    // Stops the test here on a wrong count, since roots[0] is read next.
    ASSERT_EQ(roots.size(), 1u);
    // The checks below look at the copy and not at the loaded object, so a value must survive both
    // loading and cloning. A field that clone left out would show up as its default.
    SceneObject& copy = world.clone(*roots[0]);
    auto* box = copy.get_component<BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->size, (Vec3{2, 3, 4}));
    EXPECT_EQ(box->center, (Vec3{0, 1, 0}));
    EXPECT_TRUE(box->is_trigger);
    auto* capsule = copy.get_component<CapsuleCollider>();
    ASSERT_TRUE(capsule);
    EXPECT_EQ(capsule->direction, Axis::x);
    EXPECT_EQ(capsule->height, 1.5f);
    auto* body = copy.get_component<Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->mass, 50);
    EXPECT_TRUE(body->is_kinematic);
    EXPECT_EQ(body->velocity, (Vec3{1, 0, 0}));
    auto* renderer = copy.get_component<Renderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->shape, RenderShape::sphere);
    EXPECT_EQ(renderer->color, (Color{1, 0, 0, 1}));
}

TEST(PhysicsSceneData, EveryColourFormLoads) {
    struct Case {
        const char* text;
        Color expected;
    };
    // The three-number form has no alpha and must load as opaque. In the eight-digit form the last
    // pair is alpha: 0x33 is 51, and 51 / 255 = 0.2.
    const Case cases[] = {
        {"[0.5, 0.25, 1]", {0.5f, 0.25f, 1, 1}},
        {"[0.5, 0.25, 1, 0.75]", {0.5f, 0.25f, 1, 0.75f}},
        {"\"#ff0000\"", {1, 0, 0, 1}},
        {"\"#00ff0033\"", {0, 1, 0, 0.2f}},
    };
    for (const Case& c : cases) {
        World world;
        // The case text carries its own JSON quotes where it needs them, so arrays and strings fit
        // into the same slot.
        auto roots =
            SceneFile::parse(scene_with(std::string(R"({"class": "Renderer", "color": )") + c.text + "}"), "props.json")
                ->build(world);
        ASSERT_EQ(roots.size(), 1u) << c.text;
        Color got = roots[0]->get_component<Renderer>()->color;
        EXPECT_FLOAT_EQ(got.r, c.expected.r) << c.text;
        EXPECT_FLOAT_EQ(got.g, c.expected.g) << c.text;
        EXPECT_FLOAT_EQ(got.b, c.expected.b) << c.text;
        EXPECT_FLOAT_EQ(got.a, c.expected.a) << c.text;
    }
}
