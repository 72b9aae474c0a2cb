// The resource store: templates cloned with their inner references remapped.
#include <gtest/gtest.h>

#include "engine/core/registration.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/tests/expect_near.h"
#include "engine/tests/temp_folder.h"

using namespace engine;

namespace {

// Behaviour whose references cover three cases: an object and a component inside the template, and
// `outside`, which the lamp template leaves unset so a test can aim it elsewhere.
struct Link : Behaviour {
    Ref<SceneObject> bulb;
    Ref<Link> partner;
    Ref<SceneObject> outside;
};

const Registration<Link> link_registration("ResourcesTestLink", [](auto& c) {
    c.field("bulb", &Link::bulb);
    c.field("partner", &Link::partner);
    c.field("outside", &Link::outside);
});

struct ResourcesTest : ::testing::Test {
    ResourcesTest() {
        // The root's two references use ids declared further down, on the child and on the child's
        // component, so they can be resolved only once the children are known.
        content.write("templates/Props/Lamp.json", R"({
            "name": "Lamp",
            "components": [{"class": "ResourcesTestLink", "bulb": "bulb", "partner": "bulb_link"}],
            "children": [{"name": "Bulb", "id": "bulb", "position": [0, 2, 0],
                          "components": [{"class": "ResourcesTestLink", "id": "bulb_link"}]}]})");
    }
    // Must stay declared before `world`: members are built in this order, and the world's config
    // takes `content.path()`. The lamp file is written after both exist, so it is read on demand.
    TempFolder content;
    World world{WorldConfig{.content_dir = content.path(), .data_dir = {}, .seed = 1}};
};

}  // namespace

TEST_F(ResourcesTest, ClonesPointInsideThemselvesAndLandWhereAsked) {
    SceneObject* stored = world.resources().find("Props/Lamp");
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->active_in_hierarchy()) << "the stored template never runs";

    auto& street = world.create_object("Street");
    // The parent stands at x = 10 so that world and local positions differ: a clone asked for at
    // world x = 5 must get local x = 5 - 10 = -5.
    street.transform().set_position({10, 0, 0});
    auto& outside = world.create_object("Sign");
    // Set on the stored template before cloning, so both clones inherit a reference to an object
    // that has no counterpart inside them.
    stored->get_component<Link>()->outside = outside;

    SceneObject* a = world.resources().instantiate("Props/Lamp", {5, 0, 0}, Quat::euler(0, 90, 0), &street);
    SceneObject* b = world.resources().instantiate("Props/Lamp", {-5, 0, 0}, Quat::identity());
    ASSERT_TRUE(a && b);
    a->set_name("Lamp 1");
    EXPECT_EQ(a->path(), "Street/Lamp 1");
    EXPECT_TRUE(a->active_in_hierarchy());
    expect_near(a->transform().position(), {5, 0, 0});
    expect_near(a->transform().local_position(), {-5, 0, 0});
    // The bulb sits 2 above the root, on the axis of the 90 degree turn, so the rotation leaves it
    // at (5, 0 + 2, 0).
    expect_near(a->find_child("Bulb")->transform().position(), {5, 2, 0});

    for (SceneObject* clone : {a, b}) {
        Link* link = clone->get_component<Link>();
        SceneObject* bulb = clone->find_child("Bulb");
        EXPECT_EQ(link->bulb.try_get(), bulb) << "an object reference inside the clone";
        EXPECT_EQ(link->partner.try_get(), bulb->get_component<Link>()) << "a component reference inside the clone";
        EXPECT_EQ(link->outside.try_get(), &outside) << "references outside the template stay";
    }
    // Remapping must touch the clones alone; a write to the template here would make later clones
    // point into an earlier one.
    EXPECT_EQ(stored->get_component<Link>()->bulb.try_get(), stored->find_child("Bulb"));
    EXPECT_EQ(world.resources().find("Props/Lamp"), stored) << "built once";
}

TEST_F(ResourcesTest, MissingTemplatesAreLoggedAndGiveNull) {
    EXPECT_EQ(world.resources().instantiate("Props/Bench", {}, Quat::identity()), nullptr);
    EXPECT_TRUE(world.log().contains("no template 'Props/Bench'"));
    EXPECT_EQ(world.resources().find("../scenes/Town"), nullptr);
    EXPECT_TRUE(world.log().contains("refused"));
}

TEST_F(ResourcesTest, TemplatesThatReachThemselvesAreRefusedNotBuiltWithoutEnd) {
    // A "template:" reference makes loading one template load another, so Self closes a loop in
    // one step and Ping closes it through Pong.
    content.write("templates/Loop/Self.json", R"({"name": "Self",
        "components": [{"class": "ResourcesTestLink", "outside": "template:Loop/Self"}]})");
    content.write("templates/Loop/Ping.json", R"({"name": "Ping",
        "components": [{"class": "ResourcesTestLink", "outside": "template:Loop/Pong"}]})");
    content.write("templates/Loop/Pong.json", R"({"name": "Pong",
        "components": [{"class": "ResourcesTestLink", "outside": "template:Loop/Ping"}]})");
    for (const char* path : {"Loop/Self", "Loop/Ping"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(world.resources().find(path), nullptr);
        EXPECT_TRUE(world.log().contains("template '" + std::string(path) + "' refers to itself"));
    }
    EXPECT_NE(world.resources().find("Props/Lamp"), nullptr) << "other templates still load";
}

TEST_F(ResourcesTest, AChainOfTemplatesReferringToTheNextStopsAtTheDepthLimit) {
    // Files 0 to 39 each refer to the next and 40 ends the chain. Starting at 0, number 32 is the
    // 33rd template, one past the limit.
    for (int i = 0; i < 40; ++i)
        content.write("templates/Chain/" + std::to_string(i) + ".json",
                      R"({"name": "C", "components": [{"class": "ResourcesTestLink", "outside": "template:Chain/)" +
                          std::to_string(i + 1) + "\"}]}");
    content.write("templates/Chain/40.json", R"({"name": "End"})");
    EXPECT_EQ(world.resources().find("Chain/0"), nullptr);
    EXPECT_TRUE(world.log().contains("template 'Chain/32' is referred to more than 32 templates deep"));
    // From 9 to 40 is exactly 32 templates. Chain/9 also lay on the path that just failed, so that
    // failure must not be held against it.
    EXPECT_NE(world.resources().find("Chain/9"), nullptr) << "32 deep is allowed";
}
