/*
 * Drives the phone bridge as game code would, by class, method and constant names given as
 * strings, and checks what it records and logs. A share intent is filled step by step and started
 * through the host's activity, after which the bridge service holds it with its action, type and
 * extras. Misspelt names, wrong arguments and null objects must each give a null value and a log
 * line, with no intent started.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/sdk/phone_bridge.h"

using namespace engine;

TEST(SdkBridge, AShareIntentIsStartedThroughTheHostActivity) {
    World world;
    PhoneClass intent_class(world, "android.content.Intent");
    PhoneObject intent(world, "android.content.Intent");
    intent.call("setAction", {intent_class.get_static("ACTION_SEND")});
    intent.call("putExtra", {intent_class.get_static("EXTRA_TEXT"), "https://store.example/quarnel"});
    intent.call("putExtra", {intent_class.get_static("EXTRA_SUBJECT"), "Quarnel 5"});
    intent.call("setType", {"text/plain"});
    // The activity cannot be constructed by the game; it is reached as a static of the host's
    // player class, and object() takes the phone object out of the returned value.
    PhoneObject activity = PhoneClass(world, host_player_class).get_static("currentActivity").object();
    activity.call("startActivity", {intent});

    const auto& started = world.service<PhoneBridge>().started_intents();
    // An assertion that stops the test, since the lines below index the first element.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].action, "android.intent.action.SEND");
    EXPECT_EQ(started[0].type, "text/plain");
    // The extras are compared as a sequence, so they must keep the order of the putExtra calls:
    // text, then subject.
    EXPECT_EQ(started[0].extras, (std::vector<std::pair<std::string, std::string>>{
                                     {"android.intent.extra.TEXT", "https://store.example/quarnel"},
                                     {"android.intent.extra.SUBJECT", "Quarnel 5"}}));
    EXPECT_TRUE(world.log().contains(
        "bridge: activity started with an intent: action android.intent.action.SEND, type text/plain, extras "
        "{android.intent.extra.TEXT: \"https://store.example/quarnel\", android.intent.extra.SUBJECT: \"Quarnel 5\"}"));
    // With no share sheet of a front-end, as on the desktop, the text goes to the clipboard.
    EXPECT_EQ(world.service<Application>().clipboard(), "https://store.example/quarnel");
    EXPECT_EQ(world.log().lines().size(), 2u) << "nothing but the started intent and the copy is logged";
}

TEST(SdkBridge, UnknownNamesAndBadCallsLogAndGiveNull) {
    // One bad call and the log it must leave. The call is a plain function pointer, so its lambda
    // can capture nothing and gets the world as a parameter. The line count defaults to 1; a case
    // that logs more says so.
    struct Case {
        const char* what;
        PhoneValue (*run)(World&);
        const char* logged;
        std::size_t lines = 1;
    };
    // The static of an unknown class expects 2 lines, the one about the static and one more,
    // because the null class is still asked for a constant. The call on a null object is made
    // without a world, yet its line must turn up in the log of the world that is alive at the
    // time.
    const Case cases[] = {
        {"unknown class", [](World& w) { return PhoneValue(PhoneObject(w, "android.content.Intnet")); },
         "bridge: no phone class 'android.content.Intnet'; the object is null"},
        {"static of unknown class", [](World& w) { return PhoneClass(w, "android.Nope").get_static("ACTION_SEND"); },
         "bridge: static 'ACTION_SEND' of the null class 'android.Nope' is null", 2},
        {"unknown constant", [](World& w) { return PhoneClass(w, "android.content.Intent").get_static("ACTION_SNED"); },
         "bridge: android.content.Intent has no static 'ACTION_SNED'"},
        {"unknown method", [](World& w) { return PhoneObject(w, "android.content.Intent").call("setActon", {"x"}); },
         "bridge: android.content.Intent has no method 'setActon'"},
        {"wrong arguments", [](World& w) { return PhoneObject(w, "android.content.Intent").call("putExtra", {"k"}); },
         "bridge: android.content.Intent.putExtra takes (string, string), not (\"k\")"},
        {"null argument",
         [](World& w) { return PhoneObject(w, "android.content.Intent").call("setAction", {PhoneValue()}); },
         "bridge: android.content.Intent.setAction takes (string), not (null)"},
        {"call on null", [](World&) { return PhoneObject().call("startActivity"); },
         "bridge: call of 'startActivity' on a null object ignored"},
        {"not constructible", [](World& w) { return PhoneValue(PhoneObject(w, "android.app.Activity")); },
         "bridge: 'android.app.Activity' cannot be created by the game; the object is null"},
        {"start a non-intent",
         [](World& w) {
             PhoneObject activity = PhoneClass(w, host_player_class).get_static("currentActivity").object();
             // The argument is an object, as startActivity wants, but of the wrong class, so the
             // refusal must come from checking the class and not just the kind of value.
             return activity.call("startActivity", {activity});
         },
         "bridge: startActivity needs an android.content.Intent, not an object of android.app.Activity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case starts with an empty log and no started intents, which lets
        // the exact line count below hold.
        World world;
        PhoneValue result = c.run(world);
        EXPECT_TRUE(result.is_null());
        EXPECT_TRUE(world.log().contains(c.logged));
        EXPECT_EQ(world.log().lines().size(), c.lines);
        EXPECT_TRUE(world.service<PhoneBridge>().started_intents().empty());
    }
}
