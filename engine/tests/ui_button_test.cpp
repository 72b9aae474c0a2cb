/*
 * Follows a button click from its source, be it a script call, a direct call or a key, to the
 * listeners and operations it runs. Most tests write a small scene as JSON around a registered
 * Tally component, whose count and trace show what was called. The text is either built into a
 * live world or only checked, which returns the errors as strings. Bindings name a class and an
 * operation, so the names registered for Tally must match those in the JSON.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registration.h"
#include "engine/core/scene.h"
#include "engine/core/scene_file.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"

using namespace engine;

namespace {

// Shared by all tallies and listeners, so it shows the order of calls across objects. The fixture
// clears it before each test.
std::vector<std::string> trace;

struct Tally : Behaviour {
    int count = 0;
    // Left empty on purpose: fail() follows it to raise a missing reference inside an operation.
    Ref<SceneObject> unset;
    void add() {
        ++count;
        trace.push_back("add");
    }
    void add_n(int n) {
        count += n;
        trace.push_back("add_n");
    }
    // In scene data the argument is an object id, which reaches this operation as a reference.
    void show(Ref<SceneObject> o) { o->set_active(true); }
    void fail() { unset->set_active(true); }
};

// A global, so the class is registered before the tests run. The name given here is the one that
// bindings and components use in the JSON.
const Registration<Tally> tally_registration("TestTally", [](auto& c) {
    c.field("count", &Tally::count);
    c.field("unset", &Tally::unset);
    c.op("add", &Tally::add);
    c.op("add_n", &Tally::add_n);
    c.op("show", &Tally::show);
    c.op("fail", &Tally::fail);
});

// `target` describes the second object beyond its id and name.
std::string scene_with_binding(const std::string& binding, const std::string& target = R"("active": false)") {
    // The binding text lands inside the on_click array, so it may hold several objects separated
    // by commas. The target text holds bare JSON members without braces.
    return R"({"objects": [
        {"id": "tally", "name": "Tally", "components": [{"class": "TestTally"}]},
        {"id": "target", "name": "Target", )" +
           target + R"(},
        {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
            {"name": "Go", "components": [{"class": "RectLayout"}, {"class": "Image"},
                                          {"class": "Button", "on_click": [)" +
           binding + R"(]}]}]}]})";
}

void load(World& world, const std::string& text) {
    Scene& scene = world.scenes().create_scene("test");
    // Building gives loose root objects, and the scene takes ownership of each one.
    for (auto& root : SceneFile::parse(text, "test.json")->build(world)) scene.adopt(std::move(root));
}

}  // namespace

// The helpers look their object up by name on each call and use it without a check, so it must
// exist at that moment.
struct ButtonTest : ::testing::Test {
    World world;
    void SetUp() override { trace.clear(); }
    Tally& tally() { return *world.find("Tally")->get_component<Tally>(); }
    Button& button() { return *world.find("Canvas/Go")->get_component<Button>(); }
};

TEST_F(ButtonTest, ScriptClickRunsTheBindingsOfTheSceneData) {
    load(world, scene_with_binding(R"(
        {"object": "tally", "class": "TestTally", "operation": "add"},
        {"object": "tally", "class": "TestTally", "operation": "add_n", "argument": 5},
        {"object": "tally", "class": "TestTally", "operation": "show", "argument": "target"})"));
    world.step(0.02f);
    world.invoke(button(), "click");
    // "add" gives 1 and "add_n" with 5 makes it 6. The third binding turns on the target, which
    // the scene starts as inactive.
    EXPECT_EQ(tally().count, 6);
    EXPECT_TRUE(world.find_path("Target")->active_self());
}

TEST_F(ButtonTest, BindingsAreCheckedWhenTheSceneLoads) {
    struct Case {
        const char* binding;
        const char* error;
    };
    // Each binding has a single mistake, since the loop expects exactly one error from each.
    const Case cases[] = {
        {R"({"object": "nobody", "class": "TestTally", "operation": "add"})", "no object with id 'nobody'"},
        {R"({"object": "target", "class": "TestTally", "operation": "add"})", "object 'target' has no TestTally"},
        {R"({"object": "tally", "class": "TestTally", "operation": "sub"})", "TestTally has no operation 'sub'"},
        {R"({"object": "tally", "class": "TestTally", "operation": "add", "argument": 1})", "takes no argument"},
        {R"({"object": "tally", "class": "TestTally", "operation": "show", "argument": "nowhere"})",
         "no object with id 'nowhere'"},
        {R"({"object": "tally", "class": "TestTally", "op": "add"})", "unknown binding key \"op\""},
        {R"({"object": "tally", "operation": "add"})", "a binding needs \"class\""},
    };
    for (const auto& c : cases) {
        // Checking alone finds these errors; the scene is never loaded into the world or clicked.
        auto errors = SceneFile::parse(scene_with_binding(c.binding), "menu.json")->check(world);
        ASSERT_EQ(errors.size(), 1u) << c.binding;
        // The message has to lead to the spot: file, object path, component and field.
        EXPECT_NE(errors[0].find("menu.json: Canvas/Go: Button: field 'on_click'"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
}

TEST_F(ButtonTest, ABindingWithoutObjectCallsTheLiveComponentOfItsClassInAnotherScene) {
    // This tally exists before the scene loads and lies outside it. The scene brings a second one,
    // so the binding without an object has two to choose from.
    auto& keeper = world.create_object("Keeper");
    Tally& kept = keeper.add_component<Tally>();
    load(world, scene_with_binding(R"({"class": "TestTally", "operation": "add_n", "argument": 3})"));
    world.step(0.02f);
    world.invoke(button(), "click");
    // The older tally takes the click; the one in the scene stays at 0, which the next count
    // relies on.
    EXPECT_EQ(kept.count, 3);

    world.destroy(keeper);
    // The step lets the requested destruction take effect before the next click.
    world.step(0.02f);
    world.invoke(button(), "click");
    // The same button now reaches the scene's tally, so the component is looked up at each click
    // and not fixed at load. It would show 6 had the first click reached it too.
    EXPECT_EQ(tally().count, 3);
    world.destroy(*world.find("Tally"));
    world.step(0.02f);
    world.invoke(button(), "click");
    // With no tally left the click only logs; it does not throw.
    EXPECT_TRUE(world.log().contains("Button on 'Canvas/Go': no live TestTally for add_n"));
    // A missing object can be made good later, but an unknown class name is already an error when
    // the scene is checked.
    auto errors = SceneFile::parse(scene_with_binding(R"({"class": "NoSuchClass", "operation": "add"})"), "menu.json")
                      ->check(world);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no component class named 'NoSuchClass'"), std::string::npos) << errors[0];
}

TEST_F(ButtonTest, ListenersRunBeforeBindingsAndAFailureStopsOnlyItself) {
    // The target gets a tally of its own so that its binding is valid at load; it is destroyed
    // before the click.
    load(world, scene_with_binding(R"(
        {"object": "tally", "class": "TestTally", "operation": "fail"},
        {"object": "target", "class": "TestTally", "operation": "add"},
        {"object": "tally", "class": "TestTally", "operation": "add"})",
                                   R"("components": [{"class": "TestTally"}])"));
    world.step(0.02f);
    Ref<Tally> empty;
    // Following the empty reference fails inside the first listener, and the second must still
    // run.
    button().add_listener([&] { empty->add(); });
    button().add_listener([] { trace.push_back("listener"); });
    world.destroy(*world.find("Target"));
    world.step(0.02f);

    button().click();
    // Five things are tried and two leave a mark: the second listener and the last binding. The
    // first listener, "fail" and the binding to the destroyed target leave only the log lines
    // below.
    EXPECT_EQ(trace, (std::vector<std::string>{"listener", "add"}));
    EXPECT_TRUE(world.log().contains("MissingReference: reference is not set or was destroyed (Button on 'Canvas/Go'"));
    EXPECT_TRUE(world.log().contains("MissingReference: TestTally.unset"));
    EXPECT_TRUE(world.log().contains("Button on 'Canvas/Go': the object of TestTally.add is missing"));
}

TEST_F(ButtonTest, PressIsIgnoredWhileTheButtonCannotBePressed) {
    load(world, scene_with_binding(R"({"object": "tally", "class": "TestTally", "operation": "add"})"));
    world.step(0.02f);
    Button& b = button();
    b.interactable = false;
    world.invoke(b, "click");
    // Restored so that the next press is refused for the inactive object alone.
    b.interactable = true;
    b.object().set_active(false);
    world.invoke(b, "click");
    EXPECT_EQ(tally().count, 0);
    // Each refused press is logged once, one for each reason.
    EXPECT_EQ(world.log().count("cannot be pressed now"), 2u);
}

TEST_F(ButtonTest, CloneBindsToTheClonedTree) {
    auto& panel = world.create_object("Panel");
    auto& counter = world.create_object("Counter");
    counter.set_parent(&panel);
    counter.add_component<Tally>();
    auto& go = world.create_object("Go");
    go.set_parent(&panel);
    auto& b = go.add_component<Button>();
    OperationBinding binding;
    // The binding points at an object inside the panel that is about to be cloned.
    binding.object = &counter;
    binding.class_name = "TestTally";
    binding.operation = "add";
    b.on_click.push_back(binding);

    SceneObject& copy = world.clone(panel);
    copy.find_child("Go")->get_component<Button>()->click();
    // The copied binding must point at the copied counter. Had it kept the old reference, the
    // original would show 1 and the copy 0.
    EXPECT_EQ(copy.find_child("Counter")->get_component<Tally>()->count, 1);
    EXPECT_EQ(counter.get_component<Tally>()->count, 0);
}

// Two get-in buttons on E (a car's and a helicopter's) and a get-out that the
// car's get-in shows.
TEST_F(ButtonTest, AKeyClicksTheNewestShownButtonThatListsIt) {
    load(world, R"({"objects": [
        {"id": "tally", "name": "Tally", "components": [{"class": "TestTally"}]},
        {"id": "out", "name": "OutTally", "components": [{"class": "TestTally"}]},
        {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
            {"id": "getOut", "name": "GetOut", "active": false, "components": [{"class": "Button", "keys": ["e", "f"],
                "on_click": [{"object": "out", "class": "TestTally", "operation": "add"}]}]},
            {"name": "CarIn", "components": [{"class": "Button", "keys": ["e", "f"], "on_click": [
                {"object": "tally", "class": "TestTally", "operation": "add"},
                {"object": "tally", "class": "TestTally", "operation": "show", "argument": "getOut"}]}]},
            {"name": "HeliIn", "active": false, "components": [{"class": "Button", "keys": ["e"],
                "on_click": [{"object": "tally", "class": "TestTally", "operation": "add_n", "argument": 10}]}]}]}]})");
    world.step(0.02f);
    // One frame with the key down and one with it up, so that the next call counts as a new press.
    auto key = [&](const char* name) {
        world.input().feed_key(name, true);
        world.step(0.02f);
        world.input().feed_key(name, false);
        world.step(0.02f);
    };
    SceneObject& heli = *world.find_path("Canvas/HeliIn");
    heli.set_active(true);
    key("e");  // the helicopter's came last
    // The car's button lists "e" as well and is visible, but one press clicks one button: 10, not
    // 11.
    EXPECT_EQ(tally().count, 10);
    heli.set_active(false);
    key("f");  // the car's; the get-out it shows waits for the next press
    // With the helicopter's hidden, "f" goes to the car's button and adds 1 to the 10.
    EXPECT_EQ(tally().count, 11);
    EXPECT_TRUE(world.find_path("Canvas/GetOut")->active_self());
    // The get-out also lists "f" and became visible during this press, yet it must not be clicked
    // by it.
    EXPECT_EQ(world.find("OutTally")->get_component<Tally>()->count, 0);
    key("e");
    // Both the car's button and the get-out list "e" now. The get-out was shown later, so it wins
    // and the other tally stays at 11.
    EXPECT_EQ(world.find("OutTally")->get_component<Tally>()->count, 1);
    EXPECT_EQ(tally().count, 11);

    // Leaves no button that can take "e": this one is disabled and the other two are hidden. No
    // button lists "space", so both presses must change nothing.
    world.find_path("Canvas/GetOut")->get_component<Button>()->interactable = false;
    world.find_path("Canvas/CarIn")->set_active(false);
    key("e");
    key("space");
    EXPECT_EQ(tally().count, 11);
    EXPECT_EQ(world.find("OutTally")->get_component<Tally>()->count, 1);

    // Key names are checked with the scene data, so a wrong one is reported without a key being
    // pressed.
    auto errors =
        SceneFile::parse(R"({"objects": [{"name": "B", "components": [{"class": "Button", "keys": ["E key"]}]}]})",
                         "hud.json")
            ->check(world);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'E key' is not a key name"), std::string::npos) << errors[0];
}
