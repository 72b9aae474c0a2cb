// Template instances in scene files: overrides laid over the template, ids
// that stay inside each instance, and the faults of overrides named.
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/core/registration.h"
#include "engine/core/scene_file.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/tests/temp_folder.h"

using namespace engine;

namespace {

// The defaults differ from what the files give, so a test can tell the layers apart: watts is 40
// here, 60 in the template and 100 in an override, while height is set by neither file and stays
// 4.
struct Lamp : Behaviour {
    int watts = 40;
    float height = 4;
    Ref<SceneObject> bulb;
    Ref<SceneObject> street;
};

// Built before the tests run, since it has namespace scope. The class name and field names given
// here are the ones the JSON must use, and error messages repeat them.
const Registration<Lamp> registration("SceneInstanceTestLamp", [](auto& c) {
    c.field("watts", &Lamp::watts);
    c.field("height", &Lamp::height);
    c.field("bulb", &Lamp::bulb);
    c.field("street", &Lamp::street);
});

// A lamp post template: its lamp refers to its own bulb by an id of the template.
constexpr const char* lamp_post = R"({ "generated": "by hand, for a test",
  "name": "LampPost", "tag": "Prop", "position": [0, 0, 0],
  "components": [ { "class": "SceneInstanceTestLamp", "bulb": "bulb", "watts": 60 },
                  { "class": "BoxCollider", "size": [1, 4, 1] } ],
  "children": [ { "id": "bulb", "name": "Bulb", "position": [0, 4, 0] },
                { "name": "Sign", "active": false } ] })";

// A world over a content folder of its own. `content` comes first because the world is built from
// its path, and is destroyed after the world.
struct Town {
    TempFolder content;
    World world{{content.path(), {}, 1}};

    Town() {
        content.write("templates/Props/LampPost.json", lamp_post);
        // A template that places itself as a child, for the case where building would otherwise
        // not end.
        content.write("templates/Props/Loop.json",
                      R"({ "name": "Loop", "children": [ { "template": "Props/Loop" } ] })");
    }
    // Takes the comma-separated objects of a scene and returns the top-level ones in file order.
    // The caller owns them, so the returned vector must outlive any reference or pointer taken
    // into it. Faults in the objects surface as a thrown DataError, where `check` lists them.
    std::vector<std::unique_ptr<SceneObject>> build(const std::string& objects) {
        return SceneFile::parse(R"({ "generated": "by a test", "objects": [ )" + objects + " ] }", "Town.json")
            ->build(world);
    }
    // Returns the faults found as messages, each starting with the file name passed to `parse`. An
    // empty list means the objects are accepted.
    std::vector<std::string> check(const std::string& objects) {
        return SceneFile::parse(R"({ "objects": [ )" + objects + " ] }", "Town.json")->check(world);
    }
};

}  // namespace

TEST(SceneInstance, TheTemplateIsBuiltWithTheInstancesKeysLaidOverIt) {
    Town town;
    // Overrides find their target by class for components and by name for children. Lamp and Sign
    // exist in the template and are changed in place; SphereCollider and Flag do not, so they are
    // added.
    auto built =
        town.build(R"({ "template": "Props/LampPost", "name": "Corner", "position": [5, 0, 2], "scale": [2, 2, 2],
        "components": [ { "class": "SceneInstanceTestLamp", "watts": 100 }, { "class": "SphereCollider", "radius": 3 } ],
        "children": [ { "name": "Sign", "active": true, "position": [1, 1, 0] }, { "name": "Flag" } ] })");
    ASSERT_EQ(built.size(), 1u);
    SceneObject& post = *built[0];
    EXPECT_EQ(post.name(), "Corner");
    EXPECT_EQ(post.tag(), "Prop") << "what the instance leaves alone is the template's";
    EXPECT_EQ(post.transform().local_position(), (Vec3{5, 0, 2}));
    EXPECT_EQ(post.transform().local_scale(), (Vec3{2, 2, 2}));
    const Lamp* lamp = post.get_component<Lamp>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->watts, 100);
    EXPECT_FLOAT_EQ(lamp->height, 4);
    // The instance does not mention this component, so it must come through with the template's
    // size.
    EXPECT_EQ(post.get_component<BoxCollider>()->size, (Vec3{1, 4, 1}));
    ASSERT_NE(post.get_component<SphereCollider>(), nullptr) << "a class the template lacks is added";
    EXPECT_FLOAT_EQ(post.get_component<SphereCollider>()->radius, 3);
    // Bulb and Sign keep their places from the template and the new Flag goes last, giving three
    // children. A Sign added instead of matched would make four.
    ASSERT_EQ(post.children().size(), 3u);
    EXPECT_EQ(post.children()[1]->name(), "Sign");
    EXPECT_TRUE(post.children()[1]->active_self());
    EXPECT_EQ(post.children()[1]->transform().local_position(), (Vec3{1, 1, 0}));
    EXPECT_EQ(post.children()[2]->name(), "Flag");
}

TEST(SceneInstance, IdsInsideATemplateBelongToEachInstanceAndTheFilesIdsReachIn) {
    Town town;
    // Two instances share the id "bulb" inside their template, while "street" and "west" are ids
    // of the file. Keeper refers to "west" although it is no part of that instance.
    auto built = town.build(R"({ "id": "street", "name": "Street" },
        { "template": "Props/LampPost", "id": "west", "name": "West",
          "components": [ { "class": "SceneInstanceTestLamp", "street": "street" } ] },
        { "template": "Props/LampPost", "name": "East" },
        { "name": "Keeper", "components": [ { "class": "SceneInstanceTestLamp", "bulb": "west" } ] })");
    ASSERT_EQ(built.size(), 4u);
    const Lamp& west = *built[1]->get_component<Lamp>();
    const Lamp& east = *built[2]->get_component<Lamp>();
    EXPECT_EQ(west.bulb.try_get(), built[1]->children()[0].get());
    EXPECT_EQ(east.bulb.try_get(), built[2]->children()[0].get()) << "each instance's bulb is its own";
    // The reference stands in an override, so its id is looked up among the file's ids, where the
    // template's own "bulb" reference is looked up within the instance.
    EXPECT_EQ(west.street.try_get(), built[0].get()) << "an override names the file's objects";
    EXPECT_EQ(built[3]->get_component<Lamp>()->bulb.try_get(), built[1].get())
        << "the instance's id names it in the file";
}

TEST(SceneInstance, FaultsOfInstancesNameTheObjectAndWhatIsWrong) {
    struct Case {
        const char* what;
        const char* objects;
        const char* expected;
    };
    // Messages run from the outside in: file, object path, component class, field, fault. In the
    // loop case the path is "L/Object" because the nested placement gives no name. The expected
    // text may be just a part of the message, as "refused" is.
    const Case cases[] = {
        {"no such template", R"({ "template": "Props/Bench", "name": "B" })",
         "Town.json: B: no template 'Props/Bench'"},
        {"template not a name", R"({ "template": 3, "name": "B" })", "Town.json: B: \"template\" must name a template"},
        {"unknown field in an override",
         R"({ "template": "Props/LampPost", "name": "P", "components": [ { "class": "SceneInstanceTestLamp", "wats": 1 } ] })",
         "Town.json: P: SceneInstanceTestLamp: unknown field 'wats'"},
        {"value of the wrong type",
         R"({ "template": "Props/LampPost", "name": "P", "components": [ { "class": "SceneInstanceTestLamp", "watts": "lots" } ] })",
         "Town.json: P: SceneInstanceTestLamp: field 'watts' (int): expected a whole number, found \"lots\""},
        {"an override giving an id",
         R"({ "template": "Props/LampPost", "name": "P", "components": [ { "class": "BoxCollider", "id": "box" } ] })",
         "Town.json: P: BoxCollider: a component override may not give an id"},
        {"components not a list",
         R"({ "template": "Props/LampPost", "name": "P", "components": { "class": "BoxCollider" } })",
         "Town.json: P: \"components\" must be a list"},
        {"placed inside itself", R"({ "template": "Props/Loop", "name": "L" })",
         "Town.json: L/Object: template 'Props/Loop' is placed inside itself"},
        {"a template's path outside the content", R"({ "template": "../secret", "name": "S" })", "refused"},
        {"generated only at the top", R"({ "name": "A", "children": [ { "name": "B", "generated": "x" } ] })",
         "Town.json: A/B: unknown key \"generated\""},
    };
    for (const auto& c : cases) {
        // A fresh town for each case keeps templates and log lines of one case from affecting the
        // next.
        Town town;
        auto errors = town.check(c.objects);
        ASSERT_FALSE(errors.empty()) << c.what;
        // Looks at the first message alone, so a case may yield further ones without failing.
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << c.what << ": " << errors[0];
    }
}

// A few small templates placing each other could ask for a billion objects,
// or nest deeper than the stack holds: the build stops at its limits and
// names the template, in check and build alike.
TEST(SceneInstance, WhatAFileBuildsIsBoundedInObjectsAndDepth) {
    Town town;
    // Six templates of ten instances each would be a million objects.
    for (int level = 0; level < 6; ++level) {
        std::string children;
        for (int i = 0; i < 10; ++i)
            children += std::string(i ? ", " : "") + R"({ "template": "Fan/)" + std::to_string(level + 1) + "\" }";
        town.content.write("templates/Fan/" + std::to_string(level) + ".json",
                           R"({ "name": "F", "children": [ )" + children + " ] }");
    }
    town.content.write("templates/Fan/6.json", R"({ "name": "Leaf" })");
    // Each template of the chain places the next; the last is an object of its own.
    const auto chain = [&town](int length) {
        // Writes exactly `length` files, numbered from 0. The length is part of the folder name,
        // so the chains of 32 and 33 do not overwrite each other. In the longer one the last file
        // is Chain33/32, the 33rd template placed.
        for (int i = 0; i < length; ++i)
            town.content.write("templates/Chain" + std::to_string(length) + "/" + std::to_string(i) + ".json",
                               i + 1 < length ? R"({ "template": "Chain)" + std::to_string(length) + "/" +
                                                    std::to_string(i + 1) + "\", \"name\": \"C\" }"
                                              : std::string(R"({ "name": "End" })"));
    };
    chain(32);
    chain(33);
    // 100 objects nested in one template, placed under 30 more.
    std::string nest = R"({ "name": "N" })";
    // Wraps from the inside out: one object plus 99 around it makes 100 levels.
    for (int i = 0; i < 99; ++i) nest = R"({ "name": "N", "children": [ )" + nest + " ] }";
    town.content.write("templates/Deep/Hundred.json", nest);
    std::string over = R"({ "template": "Deep/Hundred" })";
    // Thirty more levels around the instance give 30 + 100 = 130, past the limit of 128, although
    // neither part exceeds it alone. The depth must therefore be counted across the template's
    // border.
    for (int i = 0; i < 30; ++i) over = R"({ "name": "O", "children": [ )" + over + " ] }";

    struct Case {
        const char* what;
        std::string objects;
        const char* expected;
    };
    // The fan-out text stops after "Fan/" so that the test does not depend on which level the
    // build had reached when the count ran out.
    const Case cases[] = {
        {"fan-out", R"({ "template": "Fan/0", "name": "Town" })",
         "more than 100000 objects, the most a file may build (in template 'Fan/"},
        {"a chain of 33", R"({ "template": "Chain33/0", "name": "C" })",
         "template 'Chain33/32' is placed more than 32 templates deep (in template 'Chain33/31')"},
        {"nested past the depth", over, "objects nested more than 128 deep (in template 'Deep/Hundred')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto errors = town.check(c.objects);
        // Once a limit is hit the build has to stop altogether. Going on to the siblings would
        // repeat the message for each of the many objects still to come.
        ASSERT_EQ(errors.size(), 1u) << "said once: " << errors[0];
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
        EXPECT_THROW(town.build(c.objects), DataError);
    }
    EXPECT_TRUE(town.check(R"({ "template": "Chain32/0", "name": "C" })").empty()) << "32 deep is allowed";
    // Both fit together: 100 nested levels stay under 128, and Fan/2 gives 1 + 10 + 100 + 1000 +
    // 10000 = 11111 objects, so the file builds 11211 of the 100000 allowed.
    EXPECT_TRUE(town.check(R"({ "template": "Deep/Hundred" }, { "template": "Fan/2" })").empty());
}
