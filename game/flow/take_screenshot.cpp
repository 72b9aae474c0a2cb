#include "game/flow/take_screenshot.h"

#include "engine/core/registration.h"
#include "engine/platform/screen.h"

std::filesystem::path TakeScreenshot::next_name() { return "screenshot" + std::to_string(++screenshotCount) + ".png"; }

// Creating the file is the test that its name is free, so nothing can slip
// in between: a dangling link passed an existence test and was written through.
void TakeScreenshot::on_frame() {
    if (!world().input().key_down(engine::KeyCode::f9)) return;
    world().service<engine::Screen>().capture_to_free_name([this] { return next_name(); });
}

static const engine::Registration<TakeScreenshot> registration("TakeScreenshot", [](auto&) {});
