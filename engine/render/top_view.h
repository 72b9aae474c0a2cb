// The top view: a picture of the loaded scenes seen from above, each active
// object a filled rectangle of its extent on the x/z plane (x to the right, z
// up the picture), fitted to the picture with a margin. It stands in for the
// screen when there is no renderer to capture.
//
// An object's extent and colour come from the first shape source that knows
// the object (colliders, renderers register one); otherwise it is a square of
// its scale around its position in a colour taken from its name. UI objects
// are left out.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/platform/png.h"

namespace engine {

class World;
class SceneObject;

struct TopViewShape {
    Vec2 min;  // x and z
    Vec2 max;
    Color color;
};

using TopViewSource = std::function<std::optional<TopViewShape>(const SceneObject&)>;

// Sources are global, like class registrations; add them at start-up.
void add_top_view_source(TopViewSource source);

Picture draw_top_view(const World& world, int width, int height);

}  // namespace engine
