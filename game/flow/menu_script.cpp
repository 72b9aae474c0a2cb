/*
 * Gives each menu button a small action: loading the home scene, opening a link, sharing or
 * quitting. The link buttons all go through open(), which hands the string to the application
 * service. Sharing runs as a coroutine that builds an Android send intent through the phone
 * bridge.
 */
#include "game/flow/menu_script.h"

#include "engine/core/registration.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/sdk/phone_bridge.h"
#include "game/flow/scene_names.h"

// Travels as the intent's subject, which mail apps show as the subject line and other receivers
// may ignore.
static constexpr const char* share_subject = "Quarnel 5";

void MenuScript::open(const std::string& link) { world().service<engine::Application>().open_link(link); }

void MenuScript::Play() { world().scenes().load(scene_names::home); }
void MenuScript::OpenPromo1() { open(promo1); }
void MenuScript::OpenPromo2() { open(promo2); }
void MenuScript::OpenPromo3() { open(promo3); }
void MenuScript::OpenPromo4() { open(promo4); }
void MenuScript::OpenPromo5() { open(promo5); }
void MenuScript::OpenPromo6() { open(promo6); }
void MenuScript::MoreGames() { open(developerPage); }
void MenuScript::Rate() { open(storeListing); }
void MenuScript::PP() { open(privacyPolicy); }
// Returns at once; the sharing itself goes on in the coroutine.
void MenuScript::ShareTo() { start_routine(ShareScreenshot()); }
void MenuScript::Exit() { world().service<engine::Application>().quit(); }

// Shares the store link as text, through the phone's send intent.
engine::Routine MenuScript::ShareScreenshot() {
    isProcessing = true;
    co_await engine::end_of_frame();
    // The Android classes used below exist only on the phone, so in the editor the coroutine goes
    // straight to its end.
    if (!world().service<engine::Application>().in_editor()) {
        // Two handles to the same Java class: this one reads its static constants, the next is the
        // instance that gets filled in.
        engine::PhoneClass intent_class(world(), "android.content.Intent");
        engine::PhoneObject intent(world(), "android.content.Intent");
        intent.call("setAction", {intent_class.get_static("ACTION_SEND")});
        intent.call("putExtra", {intent_class.get_static("EXTRA_TEXT"), storeListing});
        intent.call("putExtra", {intent_class.get_static("EXTRA_SUBJECT"), share_subject});
        // Android matches receivers by this MIME type, so apps that accept plain text are offered.
        intent.call("setType", {"text/plain"});
        // The intent is started from the running activity, because Android wants an extra new-task
        // flag when startActivity is called on a context that is not an activity.
        engine::PhoneClass host(world(), engine::host_player_class);
        host.get_static("currentActivity").object().call("startActivity", {intent});
    }
    isProcessing = false;
}

static const engine::Registration<MenuScript> registration("MenuScript", [](auto& c) {
    c.field("promo1", &MenuScript::promo1);
    c.field("promo2", &MenuScript::promo2);
    c.field("promo3", &MenuScript::promo3);
    c.field("promo4", &MenuScript::promo4);
    c.field("promo5", &MenuScript::promo5);
    c.field("promo6", &MenuScript::promo6);
    c.field("developerPage", &MenuScript::developerPage);
    c.field("storeListing", &MenuScript::storeListing);
    c.field("privacyPolicy", &MenuScript::privacyPolicy);
    c.op("Play", &MenuScript::Play);
    c.op("OpenPromo1", &MenuScript::OpenPromo1);
    c.op("OpenPromo2", &MenuScript::OpenPromo2);
    c.op("OpenPromo3", &MenuScript::OpenPromo3);
    c.op("OpenPromo4", &MenuScript::OpenPromo4);
    c.op("OpenPromo5", &MenuScript::OpenPromo5);
    c.op("OpenPromo6", &MenuScript::OpenPromo6);
    c.op("MoreGames", &MenuScript::MoreGames);
    c.op("Rate", &MenuScript::Rate);
    c.op("PP", &MenuScript::PP);
    c.op("ShareTo", &MenuScript::ShareTo);
    c.op("Exit", &MenuScript::Exit);
});
