/*
 * Calls MenuScript's button methods directly and checks what reaches the platform: opened links,
 * the clipboard and the quit request in Application, the share intent in PhoneBridge, and the
 * active scene. Each test gets a fresh world with the menu's links filled in and one frame already
 * run. Opening a link or quitting shows at once, while a share or a scene change needs a frame, so
 * those tests step the world before they look.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/application.h"
#include "engine/sdk/phone_bridge.h"
#include "game/flow/clipboard_notice.h"
#include "game/flow/menu_script.h"
#include "game/tests/flow_fixture.h"

namespace {

constexpr const char* listing = "https://store.example/quarnel";

struct MainMenu : ::testing::Test {
    engine::World world{test_content()};
    // Members are built in the order they are declared, so the scene exists before the menu object
    // is created.
    engine::Scene& menu_scene = world.scenes().create_scene("ToMenu");
    MenuScript& menu = world.create_object("Menu").add_component<MenuScript>();

    MainMenu() {
        menu.promo1 = "https://store.example/one";
        menu.promo2 = "https://store.example/two";
        menu.promo3 = "https://store.example/three";
        menu.promo4 = "https://store.example/four";
        menu.promo5 = "https://store.example/five";
        menu.promo6 = "https://store.example/six";
        menu.developerPage = "https://store.example/developer?id=7";
        menu.storeListing = listing;
        menu.privacyPolicy = "https://quarnel.example/privacy";
        world.step(test_frame);
    }

    engine::Application& app() { return world.service<engine::Application>(); }
    // Returns the bridge's own list, not a copy, so a call after a step sees the shares that step
    // sent.
    const std::vector<engine::StartedIntent>& shared() {
        return world.service<engine::PhoneBridge>().started_intents();
    }
};

}  // namespace

TEST_F(MainMenu, EachLinkButtonOpensItsConfiguredLink) {
    // Pairs each button with the field it must open; a new link button needs a row here. The links
    // are compared as one list, so a wrong order, a repeat or an extra link fails too.
    const std::pair<void (MenuScript::*)(), std::string MenuScript::*> buttons[] = {
        {&MenuScript::OpenPromo1, &MenuScript::promo1},       {&MenuScript::OpenPromo2, &MenuScript::promo2},
        {&MenuScript::OpenPromo3, &MenuScript::promo3},       {&MenuScript::OpenPromo4, &MenuScript::promo4},
        {&MenuScript::OpenPromo5, &MenuScript::promo5},       {&MenuScript::OpenPromo6, &MenuScript::promo6},
        {&MenuScript::MoreGames, &MenuScript::developerPage}, {&MenuScript::Rate, &MenuScript::storeListing},
        {&MenuScript::PP, &MenuScript::privacyPolicy},
    };
    std::vector<std::string> expected;
    for (const auto& [button, link] : buttons) {
        (menu.*button)();
        expected.push_back(menu.*link);
    }
    EXPECT_EQ(app().opened_links(), expected);
}

TEST_F(MainMenu, LinksOtherThanWebPagesAreRefused) {
    // An https start is not enough: the third link has one but also holds spaces and a semicolon.
    // The last is a well-formed address refused for plain http.
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "https://x.example/a b; rm -rf ~", "",
                             "http://plain.example/privacy"}) {
        menu.privacyPolicy = link;
        menu.PP();
    }
    EXPECT_TRUE(app().opened_links().empty());
    // One error line for each refused link, counted over the whole log, so the fixture's own setup
    // must log none.
    EXPECT_EQ(error_lines(world.log()), 5u);
}

TEST_F(MainMenu, PlayGoesHomeAndExitQuits) {
    menu.Play();
    world.step(test_frame);
    EXPECT_EQ(world.scenes().active_scene_name(), "ToHome");
    EXPECT_FALSE(app().quit_requested());
    // Exit is called on a new menu, since the fixture's was created in the scene that Play has
    // just left.
    world.create_object("Menu").add_component<MenuScript>().Exit();
    EXPECT_TRUE(app().quit_requested());
}

TEST_F(MainMenu, ShareSendsTheStoreLinkAsTextAtTheEndOfTheFrame) {
    menu.ShareTo();
    EXPECT_TRUE(shared().empty());
    world.step(test_frame);
    ASSERT_EQ(shared().size(), 1u);
    const engine::StartedIntent& intent = shared()[0];
    EXPECT_EQ(intent.action, "android.intent.action.SEND");
    EXPECT_EQ(intent.type, "text/plain");
    // Compared as a list, so the text has to come before the subject.
    const std::vector<std::pair<std::string, std::string>> extras = {{"android.intent.extra.TEXT", listing},
                                                                     {"android.intent.extra.SUBJECT", "Quarnel 5"}};
    EXPECT_EQ(intent.extras, extras);
    EXPECT_EQ(error_lines(world.log()), 0u);
}

TEST_F(MainMenu, WithoutAShareSheetTheLinkIsCopiedAndANoticeSaysSoForThreeSeconds) {
    engine::SceneObject& notice = world.create_object("CopiedNotice");
    ClipboardNotice& says = world.create_object("Notices").add_component<ClipboardNotice>();
    says.notice = notice;
    std::vector<std::string> written;  // the desktop's clipboard
    app().set_clipboard_writer([&](const std::string& text) {
        written.push_back(text);
        return true;
    });
    // The new notice object starts out active; the first frame hides it.
    world.step(test_frame);
    EXPECT_FALSE(notice.active_self());

    menu.ShareTo();
    // The share goes out at the end of the first frame; the second leaves the notice time to
    // react.
    world.run_frames(2, test_frame);
    EXPECT_EQ(written, std::vector<std::string>{listing});
    EXPECT_EQ(app().clipboard(), listing);
    EXPECT_TRUE(notice.active_self());
    // The scale stays at 0 for the rest of the test. 140 frames of 0.02 s are 2.8 s, short of the
    // three seconds, and 15 more pass them.
    world.time().set_time_scale(0);  // the notice counts real time: it goes in a paused game too
    world.run_frames(140, test_frame);
    EXPECT_TRUE(notice.active_self());
    world.run_frames(15, test_frame);
    EXPECT_FALSE(notice.active_self());

    // A second share shows it again; a clipboard that refuses leaves it hidden.
    menu.ShareTo();
    world.run_frames(2, test_frame);
    EXPECT_TRUE(notice.active_self());
    // 3.2 s, enough for the second notice to go; otherwise the check after the refused copy would
    // find it still showing.
    world.run_frames(160, test_frame);
    app().set_clipboard_writer([](const std::string&) { return false; });
    menu.ShareTo();
    world.run_frames(2, test_frame);
    EXPECT_FALSE(notice.active_self());
    EXPECT_EQ(app().clipboard(), listing);
    // The refused write is not counted and leaves the earlier text on the clipboard.
    EXPECT_EQ(app().copies(), 2);
}

TEST_F(MainMenu, AFrontEndWithAShareSheetGetsTheIntentAndTheClipboardStaysAsItWas) {
    std::vector<std::string> sheets;
    // With a starter set the intent is handed to it, and the fallback of copying the link must not
    // run.
    world.service<engine::PhoneBridge>().set_activity_starter(
        [&](const engine::StartedIntent& intent) { sheets.push_back(intent.action); });
    menu.ShareTo();
    world.step(test_frame);
    EXPECT_EQ(sheets, std::vector<std::string>{"android.intent.action.SEND"});
    EXPECT_EQ(app().copies(), 0);
    EXPECT_EQ(app().clipboard(), "");
}

TEST_F(MainMenu, TwoTapsShareTwice) {
    menu.ShareTo();
    // Both calls fall before the end of the same frame, and they are not merged into one share.
    menu.ShareTo();
    world.step(test_frame);
    EXPECT_EQ(shared().size(), 2u);
}

TEST_F(MainMenu, InTheEditorShareWaitsAFrameAndSendsNothing) {
    app().set_in_editor(true);
    menu.ShareTo();
    // Three frames, where a share outside the editor goes out within one, so an empty list does
    // not just mean it is late.
    world.run_frames(3, test_frame);
    EXPECT_TRUE(shared().empty());
    EXPECT_EQ(error_lines(world.log()), 0u);
}
