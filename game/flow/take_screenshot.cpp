#include "game/flow/take_screenshot.h"

#include <filesystem>
#include <system_error>

#include "engine/core/registration.h"
#include "engine/platform/screen.h"

std::string TakeScreenshot::next_free_name() {
    std::string name;
    std::error_code error;
    do {
        name = "screenshot" + std::to_string(++screenshotCount) + ".png";
    } while (std::filesystem::exists(name, error));  // on an error the capture fails and logs it
    return name;
}

void TakeScreenshot::on_frame() {
    if (!world().input().key_down(engine::KeyCode::f9)) return;
    world().service<engine::Screen>().capture(next_free_name());
}

static const engine::Registration<TakeScreenshot> registration("TakeScreenshot", [](auto&) {});
