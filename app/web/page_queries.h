// What the page's script may read of the game, for a test that plays it as
// a player does: where a UI object is on the page, where an object is in the
// world, what the last frame drew under a name, a progress value, the loaded
// scenes. Nothing here changes the game.
//
//   Module.ccall("quarnel_query", "string", ["string", "string"], ["reach", "Canvas/Main/PlayPage/Play"])
//
// answers JSON: "reach" {"x", "y", "problem"} in CSS pixels from the canvas's
// top-left (the point a tap presses, and why it would not reach the object),
// "position" [x, y, z], "drawn" {"x", "y", "what"} the middle and the words of
// the last thing drawn under a path ("ad:screen/Close": a full-screen ad's
// "Close" or "Skip" button), "targets" [{"path", "x", "y", "width",
// "height"}] every button the last frame drew, its top-left corner and size
// in CSS pixels, "setting" an integer, "scenes" the loaded scenes' names; null for an object
// that is not there.
#pragma once

#include "app/render/ui_renderer.h"
#include "engine/core/world.h"

namespace quarnel::web {

void answer_queries_on(engine::World& world, const render::UiRenderer& ui);

}  // namespace quarnel::web
