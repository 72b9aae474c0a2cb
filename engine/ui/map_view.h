// MapView: a map of the world from above, which the window draws into the
// rectangle of its object's RectLayout, north (+z) up.
//
// It shows the ground that renderers of the map's materials cover (grass,
// water, sidewalks, roads, buildings' facades; models and whatever rides a
// rigid body are left out), read from the world's renderers when first asked
// for and again whenever a scene loads or unloads. Over it go markers: each
// active object among `places`, each active object tagged `target_tag`, and
// `player`, with its heading; under the markers, the line of each of
// `routes` whose object is active.
//
// While `follow` is on, the map is centred on the player and shows `radius`
// world units to its nearer edge; otherwise it shows the area from area_min
// to area_max (x and z). show() and hide() switch its object on and off, for
// the buttons that open and close a map.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/map_route.h"

namespace engine {

class MapView : public Behaviour {
public:
    enum class Layer : std::uint8_t { grass, water, sidewalk, road, building };
    struct Area {
        Vec2 min, max;  // x and z
        Layer layer;
    };
    struct Marker {
        Vec2 at;  // x and z
        Color color;
        bool shop = false;  // drawn as the shop icon, else a dot
    };

    Ref<SceneObject> player;
    bool follow = true;
    float radius = 60;
    Vec2 area_min{0, 0};
    Vec2 area_max{100, 100};
    std::vector<Ref<SceneObject>> places;
    std::vector<Ref<SceneObject>> shops;
    std::vector<Ref<MapRoute>> routes;
    std::string target_tag = "checkpoint";
    Color place_color{0.95f, 0.8f, 0.15f, 1};
    Color shop_color{0.2f, 0.85f, 0.35f, 1};
    Color target_color{1, 0.4f, 0.1f, 1};
    Color player_color{0.15f, 0.45f, 1, 1};

    // The ground, lowest layer first.
    const std::vector<Area>& ground();
    // The world area shown now, x and z: its lower and upper corners.
    std::pair<Vec2, Vec2> shown() const;
    // The places and targets to mark now.
    std::vector<Marker> markers() const;
    // The routes to draw now.
    std::vector<const MapRoute*> shown_routes() const;
    // Where the player is and the way it faces (x and z), if there is one.
    bool player_pose(Vec2& at, Vec2& heading) const;

    void show();
    void hide();

private:
    std::vector<Area> ground_;
    std::size_t read_with_scenes_ = 0;  // how many scenes were loaded when the ground was read
    bool read_ = false;
};

}  // namespace engine
