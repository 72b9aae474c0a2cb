/*
 * Polls F5 and picks the new mode from what the screen service reports, not from a flag of its
 * own, so a mode changed elsewhere is still toggled correctly.
 */
#include "game/flow/full_screen_option.h"

#include "engine/core/registration.h"
#include "engine/platform/screen.h"

void FullScreenOption::on_frame() {
    if (!world().input().key_down(engine::KeyCode::f5)) return;
    auto& screen = world().service<engine::Screen>();
    if (screen.full_screen()) {
        screen.set_resolution(1280, 720, false);
    } else {
        const engine::Resolution display = screen.current_resolution();
        screen.set_resolution(display.width, display.height, true);
    }
}

static const engine::Registration<FullScreenOption> registration("FullScreenOption", [](auto&) {});
