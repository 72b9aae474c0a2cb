// The scene loader's errors and the refusal of scene names outside the content.
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/core/registration.h"
#include "engine/core/scene_file.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Feeds small JSON texts to the scene loader and compares the error wording, then checks that
// sound scenes build with their references resolved. Probe offers one whole number field and one
// object reference, the two kinds of value the faults are planted in. Most cases go through
// build_error, which turns the loader's DataError into a string; check is tried separately because
// it returns a list of faults instead of throwing. The last test leaves the loader and turns to
// how SceneManager maps scene names to paths.
struct Probe : Behaviour {
    int count = 0;
    Ref<SceneObject> target;
};

const Registration<Probe> probe_registration("SceneFileTestProbe", [](auto& c) {
    c.field("count", &Probe::count);
    c.field("target", &Probe::target);
});

// Parses and builds in a throwaway world. Success comes back as the text "no error", so a case
// that wrongly passes shows up as a plain string mismatch. Only DataError is caught; another
// exception type escapes and fails the test.
std::string build_error(std::string_view text) {
    World world;
    try {
        SceneFile::parse(text, "Town.json")->build(world);
    } catch (const DataError& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(SceneFile, ErrorsNameTheFileTheObjectPathAndTheFault) {
    struct Case {
        const char* what;
        const char* text;
        const char* expected;
    };
    // Some values are picked to slip through a careless narrowing. 4294967297 is 2^32 + 1, which
    // cut to 32 bits becomes 1, a valid layer; 18446744073709551615 is 2^64 - 1, which read as
    // signed 64-bit becomes -1, a valid int. The range must therefore be tested before the
    // conversion.
    const Case cases[] = {
        {"bad JSON", "{ \"objects\": [\n  { \"name\": \"A\" },\n  { \"name\": \"B\" ]\n}",
         "Town.json: line 3, column 17: syntax error"},
        {"unknown class",
         R"({"objects": [{"name": "Street", "children": [{"name": "Lamp", "components": [{"class": "Nope"}]}]}]})",
         "Town.json: Street/Lamp: unknown class 'Nope'"},
        {"unknown field",
         R"({"objects": [{"name": "Lamp", "components": [{"class": "SceneFileTestProbe", "cuont": 1}]}]})",
         "Town.json: Lamp: SceneFileTestProbe: unknown field 'cuont'"},
        {"wrong type",
         R"({"objects": [{"name": "Lamp", "components": [{"class": "SceneFileTestProbe", "count": "two"}]}]})",
         "Town.json: Lamp: SceneFileTestProbe: field 'count' (int): expected a whole number, found \"two\""},
        {"fraction for an int",
         R"({"objects": [{"name": "Lamp", "components": [{"class": "SceneFileTestProbe", "count": 1.5}]}]})",
         "Town.json: Lamp: SceneFileTestProbe: field 'count' (int): expected a whole number, found 1.5"},
        {"missing id",
         R"({"objects": [{"name": "Lamp", "components": [{"class": "SceneFileTestProbe", "target": "pole"}]}]})",
         "Town.json: Lamp: SceneFileTestProbe: field 'target' (object): no object with id 'pole'"},
        {"id used twice", R"({"objects": [{"name": "A", "id": "x"}, {"name": "B", "id": "x"}]})",
         "Town.json: B: id 'x' is used twice"},
        {"unknown object key", R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})",
         "Town.json: A: unknown key \"postion\""},
        {"name not a string", R"({"objects": [{"name": ["A"]}]})", "Town.json: objects: \"name\" must be a string"},
        {"layer far out of range", R"({"objects": [{"name": "A", "layer": 4294967297}]})",
         "Town.json: A: \"layer\" must be a whole number from 0 to 31"},
        {"beyond an int",
         R"({"objects": [{"name": "Lamp", "components": [{"class": "SceneFileTestProbe", "count": 3000000000}]}]})",
         "Town.json: Lamp: SceneFileTestProbe: field 'count' (int): expected a whole number from -2147483648 to "
         "2147483647, found 3000000000"},
        {"beyond every whole number type",
         R"({"objects": [{"name": "Lamp", "components": [{"class": "SceneFileTestProbe", "count": 1e300}]}]})",
         "Town.json: Lamp: SceneFileTestProbe: field 'count' (int): expected a whole number from"},
        {"beyond the signed 64-bit range",
         R"({"objects": [{"name": "Lamp", "components": [{"class": "SceneFileTestProbe", "count": 18446744073709551615}]}]})",
         "Town.json: Lamp: SceneFileTestProbe: field 'count' (int): expected a whole number from"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error = build_error(c.text);
        // Only as much of the error as the expected text is long gets compared, so the cases for
        // huge numbers can stop before the part that prints the value.
        EXPECT_EQ(error.substr(0, std::string_view(c.expected).size()), c.expected) << error;
    }
}

TEST(SceneFile, NestingWithoutEndIsRefusedBeforeItIsWalked) {
    auto repeated = [](std::string_view part, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += part;
        return out;
    };
    // 300 is modestly over the limit; 100000 is deep enough that a recursive walk could exhaust
    // the stack, so the refusal has to come first.
    for (int depth : {300, 100000}) {
        SCOPED_TRACE(depth);
        const std::string children =
            R"({"objects": [)" + repeated(R"({"name": "A", "children": [)", depth) + repeated("]}", depth) + "]}";
        EXPECT_EQ(build_error(children), "Town.json: nested deeper than 256 levels");
        // The same depth inside a field's value. The field is an int, yet the nesting must be
        // reported and not the wrong type.
        const std::string field =
            R"({"objects": [{"name": "A", "components": [{"class": "SceneFileTestProbe", "count": )" +
            repeated("[", depth) + repeated("]", depth) + "}]}]}";
        EXPECT_EQ(build_error(field), "Town.json: nested deeper than 256 levels");
        // The bare value parser has no file name to put in front, so only the exception type is
        // checked.
        EXPECT_THROW(parse_value(repeated("[", depth) + repeated("]", depth)), DataError);
    }
    // Each repeat opens an object and a list, so 100 repeats make 200 levels, 202 with the outer
    // pair: below 256 and accepted.
    EXPECT_EQ(
        build_error(R"({"objects": [)" + repeated(R"({"name": "A", "children": [)", 100) + repeated("]}", 100) + "]}"),
        "no error");
}

TEST(SceneFile, CheckListsEveryFaultAndBuildResolvesForwardIds) {
    World world;
    auto broken = SceneFile::parse(R"({"objects": [
        {"name": "A", "components": [{"class": "Nope"}]},
        {"name": "B", "components": [{"class": "SceneFileTestProbe", "count": true, "target": "c"}]}]})",
                                   "Two.json");
    // Unlike build, check goes on after a fault: the unknown class in A does not hide the two bad
    // fields in B, and the faults come in file order.
    auto errors = broken->check(world);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Two.json: A: unknown class 'Nope'");
    EXPECT_NE(errors[1].find("B: SceneFileTestProbe: field 'count'"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("no object with id 'c'"), std::string::npos) << errors[2];

    // A refers to "b" before the object with that id appears, so references can only be resolved
    // once the later objects are known.
    auto good = SceneFile::parse(R"({"objects": [
        {"name": "A", "components": [{"class": "SceneFileTestProbe", "count": 3, "target": "b"}]},
        {"name": "B", "id": "b", "position": [1, 2, 3]}]})",
                                 "Good.json");
    EXPECT_TRUE(good->check(world).empty());
    auto roots = good->build(world);
    ASSERT_EQ(roots.size(), 2u);
    auto* probe = roots[0]->get_component<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, 3);
    EXPECT_EQ(probe->target.try_get(), roots[1].get());
}

TEST(SceneFile, ReadNamesAMissingFile) {
    try {
        SceneFile::read("/nonexistent/Town.json");
        // Without this line, a read that raised nothing would let the test pass.
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(), "/nonexistent/Town.json: cannot be opened");
    }
}

TEST(SceneNames, NamesThatLeaveTheContentFolderAreRefused) {
    World world(WorldConfig{.content_dir = "/content", .data_dir = {}, .seed = 1});
    SceneManager& scenes = world.scenes();
    // The rule is broader than real parent steps: "Town..Old" is a single harmless-looking name
    // but is refused for its double dot, and a backslash is refused as well.
    for (const char* name : {"/etc/passwd", "../secret", "City/../../secret", "..", "Town..Old", "a\\b", ""}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(scenes.path_of(name), SceneError);
        // path_of throws for a bad name, while load must not: it leaves a line in the log and
        // returns.
        scenes.load(name);
        EXPECT_NE(world.log().lines().back().text.find("load scene"), std::string::npos);
    }
    // A slash inside the name is allowed and stands for a subfolder of scenes.
    EXPECT_EQ(scenes.path_of("LoadingBars/scene1"), "/content/scenes/LoadingBars/scene1.json");
}
