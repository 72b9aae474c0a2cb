/*
 * Detects a copy by comparing the application's running count with the last one seen, once a
 * frame; a difference restarts the notice's timer.
 */
#include "game/flow/clipboard_notice.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"

void ClipboardNotice::on_start() {
    // Copies counted before this point are taken as seen, so they do not raise the notice.
    copies_seen_ = world().service<engine::Application>().copies();
    notice->set_active(false);
}

void ClipboardNotice::on_frame() {
    const int copies = world().service<engine::Application>().copies();
    if (copies != copies_seen_) {
        copies_seen_ = copies;
        // Another copy while the notice is up gives it the full time again.
        shown_for_ = 0;
        notice->set_active(true);
        return;
    }
    if (!notice->active_self()) return;
    shown_for_ += world().time().unscaled_frame_seconds();
    if (shown_for_ >= seconds) notice->set_active(false);
}

static const engine::Registration<ClipboardNotice> registration("ClipboardNotice", [](auto& c) {
    c.field("notice", &ClipboardNotice::notice);
    c.field("seconds", &ClipboardNotice::seconds);
});
