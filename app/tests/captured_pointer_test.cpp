// The city's HUD answers the pointer while the mouse is captured for looking:
// a click on the free screen turns the view, and the "Watch a video for
// money" button, clicked with Alt held, is clicked; letting the mouse go
// never pauses.
#include <gtest/gtest.h>

#include "app/frontend/game_step.h"
#include "app/tests/bundled_scene.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_events.h"

namespace {

using namespace quarnel::frontend;
using engine::Vec2;

struct CapturedCity {
    BundledScene s{"City"};
    InputMapper mapper{s.world.input(),
                       [this](Vec2 p) { return s.world.service<engine::UiEvents>().raycast(p) != nullptr; }};

    CapturedCity() {
        const auto& screen = s.world.service<engine::Screen>();
        const Vec2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
        mapper.set_sizes(size, size);
        s.frames(10);
    }
    // The events of a frame, then its step.
    void frame(std::initializer_list<InputEvent> events) {
        for (const InputEvent& e : events) mapper.handle(e);
        step_game(s.world, mapper, nullptr, 0.02);
    }
    // Screen pixels to window points: y from the top.
    Vec2 window_point(Vec2 screen) {
        return {screen.x, static_cast<float>(s.world.service<engine::Screen>().height()) - screen.y};
    }
};

}  // namespace

TEST(CapturedPointer, AHudButtonClickedWithAltWhileTheMouseIsCapturedIsClicked) {
    CapturedCity c;
    auto& video = c.s.object("CityHud/PlayPanels/RewardVideo");
    int clicks = 0;
    video.get_component<engine::Button>()->add_listener([&] { ++clicks; });
    const Vec2 button = c.window_point(video.get_component<engine::RectLayout>()->screen_rect().center());
    const auto& screen = c.s.world.service<engine::Screen>();
    const Vec2 free = c.window_point({screen.width() * 0.5f, screen.height() * 0.45f});
    ASSERT_FALSE(c.s.world.service<engine::UiEvents>().raycast({screen.width() * 0.5f, screen.height() * 0.55f}));

    c.frame({MouseButtonEvent{MouseButton::left, true, free}});
    c.frame({MouseButtonEvent{MouseButton::left, false, free}});
    ASSERT_TRUE(c.mapper.captured()) << "a click on the free screen looks";
    c.frame({MouseMotionEvent{free, {40, 0}}});
    EXPECT_GT(c.s.world.input().axis("Mouse X"), 0) << "the view turns";

    c.frame({KeyEvent{"left alt", true}, MouseMotionEvent{button, button - free}});
    c.frame({MouseButtonEvent{MouseButton::left, true, button}});
    c.frame({MouseButtonEvent{MouseButton::left, false, button}, KeyEvent{"left alt", false}});
    EXPECT_EQ(clicks, 1);

    c.frame({MouseButtonEvent{MouseButton::left, true, free}});
    c.frame({MouseButtonEvent{MouseButton::left, false, free}});
    ASSERT_TRUE(c.mapper.captured());
    c.frame({KeyEvent{"escape", true}});
    c.frame({KeyEvent{"escape", false}});
    EXPECT_FALSE(c.mapper.captured());
    EXPECT_EQ(c.s.world.time().time_scale(), 1) << "not paused";
    c.frame({KeyEvent{"escape", true}});
    c.frame({KeyEvent{"escape", false}});
    EXPECT_EQ(c.s.world.time().time_scale(), 0) << "the next Escape pauses";
}
