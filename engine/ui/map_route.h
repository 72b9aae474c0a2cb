// MapRoute: a line a MapView draws over its ground while this component's
// object is active: a way along the streets from its first point to its
// last, which is marked as the way's end (x and z of each point are read).
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {

class MapRoute : public Behaviour {
public:
    std::vector<Vec3> points;
    Color color{1, 0.85f, 0.2f, 1};
    Color end_color{0.2f, 0.8f, 0.4f, 1};
};

}  // namespace engine
