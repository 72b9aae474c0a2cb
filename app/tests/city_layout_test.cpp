// The bundled city as a player on foot finds it: walking from the home's
// door, past every solid collider, each place a player must reach is reached,
// every street is open, and every building is solid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_file.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/tests/temp_folder.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr float ground = 20;
constexpr float cell = 0.5f;
constexpr float player_radius = 0.5f;
constexpr float player_height = 1.8f;
const Vec3 home_spawn{336.33f, ground, 172.17f};

// Every object of the city, built as the scene file describes it.
struct City {
    TempFolder data;
    engine::World world{{QUARNEL_CONTENT_DIR, data.path(), 1}};
    std::vector<std::unique_ptr<SceneObject>> roots =
        engine::SceneFile::read(std::filesystem::path(QUARNEL_CONTENT_DIR) / "scenes" / "City.json")->build(world);

    void each(const std::function<void(const SceneObject&)>& visit) const {
        std::function<void(const SceneObject&)> walk = [&](const SceneObject& o) {
            visit(o);
            for (const auto& child : o.children()) walk(*child);
        };
        for (const auto& root : roots) walk(*root);
    }
};

// A class named exactly so, or, for a name ending in '*', starting so.
bool has_class(const SceneObject& o, std::string name) {
    const bool prefix = name.back() == '*';
    if (prefix) name.pop_back();
    return std::any_of(o.components().begin(), o.components().end(), [&](const auto& c) {
        return prefix ? c->class_name().rfind(name, 0) == 0 : c->class_name() == name;
    });
}

// Detached objects are not live, so the physics' own tests of these do not apply.
bool has_body(const SceneObject& o) {
    for (const SceneObject* a = &o; a; a = a->parent())
        if (a->get_component<engine::Rigidbody>()) return true;
    return false;
}

bool shown(const SceneObject& o) {
    for (const SceneObject* a = &o; a; a = a->parent())
        if (!a->active_self()) return false;
    return true;
}

// The ground a walker covers, in cells: what solid colliders leave free, filled from the home's door.
class Walkable {
public:
    explicit Walkable(const City& city) {
        std::vector<engine::Bounds> solid;
        city.each([&](const SceneObject& o) {
            for (const auto* c : o.get_components<engine::Collider>()) {
                engine::Bounds b = c->bounds();
                // the ground below the feet and bodies that move are no walls
                if (c->is_trigger || has_body(o) || !shown(o) || b.max.y <= ground + 0.05f ||
                    b.min.y >= ground + player_height)
                    continue;
                solid.push_back(b.expanded(player_radius));
            }
        });
        for (const auto& b : solid) extent_.add(b);
        columns_ = static_cast<int>(std::ceil((extent_.max.x - extent_.min.x) / cell));
        rows_ = static_cast<int>(std::ceil((extent_.max.z - extent_.min.z) / cell));
        blocked_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
        for (const auto& b : solid)
            for (int r = row(b.min.z); r <= row(b.max.z); ++r)
                for (int c = column(b.min.x); c <= column(b.max.x); ++c)
                    if (inside(c, r) && b.contains(centre(c, r))) blocked_[index(c, r)] = 1;
        flood(home_spawn);
    }

    bool reached(Vec3 p) const {
        const int c = column(p.x), r = row(p.z);
        return inside(c, r) && reached_[index(c, r)];
    }
    // Whether a walker gets within `reach` of p.
    bool near(Vec3 p, float reach) const {
        for (float dz = -reach; dz <= reach; dz += cell)
            for (float dx = -reach; dx <= reach; dx += cell)
                if (reached({p.x + dx, p.y, p.z + dz})) return true;
        return false;
    }

private:
    int column(float x) const { return static_cast<int>(std::floor((x - extent_.min.x) / cell)); }
    int row(float z) const { return static_cast<int>(std::floor((z - extent_.min.z) / cell)); }
    bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < columns_ && r < rows_; }
    std::size_t index(int c, int r) const { return static_cast<std::size_t>(r) * columns_ + c; }
    Vec3 centre(int c, int r) const {
        return {extent_.min.x + (c + 0.5f) * cell, ground + 1, extent_.min.z + (r + 0.5f) * cell};
    }

    void flood(Vec3 from) {
        reached_.assign(blocked_.size(), 0);
        std::deque<std::pair<int, int>> queue{{column(from.x), row(from.z)}};
        ASSERT_FALSE(blocked_[index(queue.front().first, queue.front().second)])
            << "the home's spawn point is walled in";
        reached_[index(queue.front().first, queue.front().second)] = 1;
        while (!queue.empty()) {
            auto [c, r] = queue.front();
            queue.pop_front();
            const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& s : steps) {
                const int nc = c + s[0], nr = r + s[1];
                if (!inside(nc, nr) || blocked_[index(nc, nr)] || reached_[index(nc, nr)]) continue;
                reached_[index(nc, nr)] = 1;
                queue.emplace_back(nc, nr);
            }
        }
    }

    engine::Bounds extent_;
    int columns_ = 0, rows_ = 0;
    std::vector<unsigned char> blocked_, reached_;
};

}  // namespace

TEST(CityLayout, EveryPlaceAPlayerMustReachIsReachedOnFoot) {
    City city;
    Walkable walkable(city);
    // Classes whose object a player has to walk into or stand at.
    const char* const places[] = {"Mission0*", "Mission1*",        "Checkpoint",   "GetReward",
                                  "money",     "Gempos",           "buy*",         "AdditiveLoad",
                                  "Wasted",    "SwimmingAnimator", "Animsetbool*", "Goal"};
    int checked = 0;
    city.each([&](const SceneObject& o) {
        const Vec3 p = o.transform().position();
        for (const char* cls : places)
            if (has_class(o, cls)) {
                ++checked;
                EXPECT_TRUE(walkable.reached(p)) << o.path() << " (" << cls << ") at " << engine::to_string(p);
            }
        // doors stand on their building's front, behind a solid face that stops the player a step
        // short of the panel, inside the door's trigger
        if (has_class(o, "LoadScene")) {
            ++checked;
            EXPECT_TRUE(walkable.near(p, 1.5f)) << "door " << o.path() << " at " << engine::to_string(p);
        }
        // a gem turns up anywhere in its area
        for (const auto& b : o.components())
            if (b->class_name() == "Gempos")
                for (const char* x : {"x1", "x2"})
                    for (const char* z : {"z1", "z2"}) {
                        const Vec3 corner{static_cast<float>(b->class_info()->find_field(x)->get(*b).number()), ground,
                                          static_cast<float>(b->class_info()->find_field(z)->get(*b).number())};
                        EXPECT_TRUE(walkable.reached(corner)) << o.path() << "'s area at " << engine::to_string(corner);
                    }
        // where stations, vehicles and the cash spawner put things
        if (o.tag() == "Heli_station" || has_class(o, "DestroyObject") || o.name() == "SpawnPoint") {
            ++checked;
            EXPECT_TRUE(walkable.reached(p)) << o.path() << " at " << engine::to_string(p);
        }
    });
    EXPECT_GT(checked, 100) << "the city's places were not found";
}

TEST(CityLayout, EveryStreetIsOpenAndEveryBuildingSolid) {
    City city;
    Walkable walkable(city);
    int roads = 0, buildings = 0, junctions = 0;
    city.each([&](const SceneObject& o) {
        if (has_class(o, "TrafficJunction")) {
            ++junctions;
            EXPECT_TRUE(walkable.reached(o.transform().position())) << "junction " << o.path() << " is cut off";
        }
        for (const auto* r : o.get_components<engine::Renderer>()) {
            if (r->material == engine::RenderMaterial::road) {
                ++roads;
                EXPECT_TRUE(walkable.reached(r->bounds().center())) << "road " << o.path() << " is cut off";
            }
            if (r->material != engine::RenderMaterial::facade) continue;
            ++buildings;
            const auto* solid = o.get_component<engine::BoxCollider>();
            ASSERT_TRUE(solid && !solid->is_trigger && !has_body(o)) << "building " << o.path();
            const engine::Bounds look = r->bounds(), body = solid->bounds();
            EXPECT_TRUE(body.expanded(0.01f).contains(look.min) && body.expanded(0.01f).contains(look.max))
                << "building " << o.path() << " is bigger than its collider";
        }
    });
    EXPECT_GT(roads, 20);
    EXPECT_GT(junctions, 90);
    EXPECT_GT(buildings, 400);
}

// The helicopter comes down on its pad and at each landing station with its
// rotor turning: nothing solid and nothing drawn stands within reach of the
// rotor's disc there, from just over the pad up to well over the rotor.
TEST(CityLayout, TheHelipadAndEveryLandingStationAreClearAllRound) {
    City city;
    constexpr float reach = 8;  // the rotor's radius and a margin for a landing a little off the mark
    std::vector<std::pair<std::string, Vec3>> pads;
    city.each([&](const SceneObject& o) {
        if (o.tag() == "Heli_station" || o.tag() == "Heli") pads.emplace_back(o.path(), o.transform().position());
    });
    ASSERT_EQ(pads.size(), 3u) << "the helicopter and its two stations";
    for (const auto& pad : pads) {
        const std::string& name = pad.first;  // a lambda below names it: clang captures no structured binding
        const Vec3& at = pad.second;
        const engine::Bounds room{{at.x - reach, ground + 0.15f, at.z - reach},
                                  {at.x + reach, ground + 12, at.z + reach}};
        city.each([&](const SceneObject& o) {
            if (o.tag() == "Heli_station" || o.tag() == "Heli" || !shown(o)) return;
            for (const SceneObject* a = &o; a; a = a->parent())
                if (a->tag() == "Heli") return;
            for (const auto* c : o.get_components<engine::Collider>())
                EXPECT_TRUE(c->is_trigger || !c->bounds().overlaps(room)) << o.path() << " stands on " << name;
            for (const auto* r : o.get_components<engine::Renderer>())
                EXPECT_FALSE(r->bounds().overlaps(room)) << o.path() << " is drawn over " << name;
        });
    }
}
