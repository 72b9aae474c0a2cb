/*
 * Tests whether a press at the centre of a UI object would be taken by that object, and puts the
 * reason into words if not. A centre off the screen is turned down before the UI's hit test is
 * asked.
 */
#include "app/pointer_reach.h"

#include <cstdio>

#include "engine/platform/screen.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_events.h"

namespace quarnel {

namespace {

std::string quoted(const std::string& s) { return "'" + s + "'"; }

}  // namespace

std::string point_text(engine::Vec2 p) {
    char text[64];
    // %g drops trailing zeros, so 40.0 reads as 40.
    std::snprintf(text, sizeof text, "(%g, %g)", p.x, p.y);
    return text;
}

PointerReach reach_by_pointer(engine::World& world, engine::SceneObject& target) {
    PointerReach reach{engine::peek_layout_frame(target).screen_rect().center(), {}};
    const engine::Screen& screen = world.service<engine::Screen>();
    const engine::Rect whole{0, 0, static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    if (!whole.contains(reach.point)) {
        reach.problem = "its centre " + point_text(reach.point) + " is off the " + std::to_string(screen.width()) +
                        " x " + std::to_string(screen.height()) + " screen";
        return reach;
    }
    engine::SceneObject* hit = world.service<engine::UiEvents>().raycast(reach.point);
    // The object hit and the one that takes the press can differ. Success is judged by the taker,
    // so a hit on another object still counts if the press goes to the target.
    engine::SceneObject* taker = engine::UiEvents::press_receiver(hit);
    if (taker == &target) return reach;
    const std::string at = "at " + point_text(reach.point) + " the pointer ";
    if (!hit)
        reach.problem = at + "hits nothing (no hit target on an enabled canvas there)";
    else if (!taker || taker == hit)
        reach.problem = at + "hits " + quoted(hit->path()) + " instead";
    else
        reach.problem =
            at + "hits " + quoted(hit->path()) + ", so " + quoted(taker->path()) + " takes the press instead";
    return reach;
}

}  // namespace quarnel
