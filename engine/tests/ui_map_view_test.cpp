// The map widget: the ground read from the world's renderers by material,
// the area it shows, and its markers.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/ui/map_view.h"

using namespace engine;

namespace {

// The world is declared first because the two references below are built from it in member order;
// the objects belong to the world and live as long as the Town does.
struct Town {
    World world;
    SceneObject& player = world.create_object("Player");
    MapView& map = world.create_object("Map").add_component<MapView>();

    // Hands the renderer back so that a test can change what decides its place on the map, such as
    // its model or a Rigidbody on its object, before the ground is first read.
    Renderer& surface(const char* name, Vec3 at, Vec3 size, RenderMaterial material) {
        SceneObject& o = world.create_object(name);
        o.transform().set_position(at);
        Renderer& r = o.add_component<Renderer>();
        r.size = size;
        r.material = material;
        return r;
    }
};

}  // namespace

// The surfaces are made out of layer order, house first, so the expected order can come only from
// the sorting in ground().
TEST(MapView, ReadsTheGroundByMaterialLowestLayerFirstAndLeavesOutModelsAndWhatMoves) {
    Town town;
    town.surface("House", {10, 0, 10}, {6, 8, 4}, RenderMaterial::facade);
    town.surface("Road", {0, 0, 0}, {40, 0, 8}, RenderMaterial::road);
    town.surface("Park", {0, 0, 20}, {20, 0, 20}, RenderMaterial::grass);
    town.surface("Lamp", {3, 0, 3}, {1, 4, 1}, RenderMaterial::metal);  // not on the map
    town.surface("Tree", {5, 0, 5}, {2, 6, 2}, RenderMaterial::grass).model = "tree";
    // The car has a road's material and no model, so the Rigidbody alone keeps it off the map.
    Renderer& car = town.surface("Car", {0, 0, 0}, {2, 1, 4}, RenderMaterial::road);
    car.object().add_component<Rigidbody>();
    town.world.step(0.02f);

    const auto& ground = town.map.ground();
    ASSERT_EQ(ground.size(), 3u);
    EXPECT_EQ(ground[0].layer, MapView::Layer::grass);
    EXPECT_EQ(ground[1].layer, MapView::Layer::road);
    EXPECT_EQ(ground[2].layer, MapView::Layer::building);
    // The house stands at x 10, z 10 and measures 6 by 4 on the ground, so it reaches 3 and 2 to
    // each side: 7 to 13 in x, 8 to 12 in z. Its height of 8 plays no part.
    EXPECT_EQ(ground[2].min, (Vec2{7, 8}));
    EXPECT_EQ(ground[2].max, (Vec2{13, 12}));
}

TEST(MapView, FollowsThePlayerOrShowsItsAreaAndMarksWhatIsActive) {
    Town town;
    town.player.transform().set_position({30, 0, -12});
    // A quarter turn about y takes forward from +z to +x, which is why the heading below is (1,
    // 0).
    town.player.transform().set_rotation(Quat::euler(0, 90, 0));
    town.map.player = town.player;
    town.map.radius = 50;
    SceneObject& open = town.world.create_object("Start");
    open.transform().set_position({5, 0, 6});
    SceneObject& done = town.world.create_object("Done");
    done.set_active(false);
    town.map.places = {Ref<SceneObject>(open), Ref<SceneObject>(done)};
    SceneObject& due = town.world.create_object("Checkpoint");
    due.set_tag("checkpoint");
    due.transform().set_position({-4, 0, 9});
    // markers() does not look at the activity of tagged objects itself, so this one checks that
    // find_all_with_tag passes over inactive ones.
    town.world.create_object("Later").set_tag("checkpoint");
    town.world.find_path("Later")->set_active(false);
    town.world.step(0.02f);

    // The player's x 30 and z -12, less and plus the radius of 50, give -20 to 80 and -62 to 38.
    EXPECT_EQ(town.map.shown(), (std::pair<Vec2, Vec2>{{-20, -62}, {80, 38}}));
    // The player stays set, so this shows that the flag alone is enough to switch to the fixed
    // area.
    town.map.follow = false;
    town.map.area_min = {0, 0};
    town.map.area_max = {900, 800};
    EXPECT_EQ(town.map.shown(), (std::pair<Vec2, Vec2>{{0, 0}, {900, 800}}));

    const auto marks = town.map.markers();
    ASSERT_EQ(marks.size(), 2u) << "the inactive place and checkpoint are left out";
    EXPECT_EQ(marks[0].at, (Vec2{5, 6}));
    EXPECT_EQ(marks[1].at, (Vec2{-4, 9}));
    Vec2 at, heading;
    ASSERT_TRUE(town.map.player_pose(at, heading));
    EXPECT_EQ(at, (Vec2{30, -12}));
    EXPECT_NEAR(heading.x, 1, 1e-5);
    EXPECT_NEAR(heading.y, 0, 1e-5);

    town.map.hide();
    EXPECT_FALSE(town.map.object().active_self());
    town.map.show();
    EXPECT_TRUE(town.map.object().active_self());
}

// The start is an ordinary place beside the shops: places are listed first, so it is marks[0] and
// the shop left standing is marks[1].
TEST(MapView, MarksTheShopsStillStandingAsShops) {
    Town town;
    SceneObject& start = town.world.create_object("Start");
    town.map.places = {Ref<SceneObject>(start)};
    SceneObject& open = town.world.create_object("Shop");
    open.transform().set_position({12, 0, 3});
    SceneObject& sold = town.world.create_object("SoldOut");
    town.map.shops = {Ref<SceneObject>(open), Ref<SceneObject>(sold)};
    town.world.destroy(sold);
    town.world.step(0.02f);

    const auto marks = town.map.markers();
    ASSERT_EQ(marks.size(), 2u) << "a destroyed shop is left out";
    EXPECT_FALSE(marks[0].shop);
    EXPECT_TRUE(marks[1].shop);
    EXPECT_EQ(marks[1].at, (Vec2{12, 3}));
    EXPECT_EQ(marks[1].color, town.map.shop_color);
}

// The world is never stepped here: shown_routes() reads the activity at each call, so swapping the
// two objects' states changes the next answer at once.
TEST(MapView, DrawsTheRoutesWhoseObjectsAreActive) {
    Town town;
    SceneObject& running = town.world.create_object("Running");
    MapRoute& shown = running.add_component<MapRoute>();
    shown.points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 20}};
    SceneObject& idle = town.world.create_object("Idle");
    MapRoute& hidden = idle.add_component<MapRoute>();
    idle.set_active(false);
    town.map.routes = {Ref<MapRoute>(shown), Ref<MapRoute>(hidden)};
    const auto routes = town.map.shown_routes();
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(routes[0], &shown);
    running.set_active(false);
    idle.set_active(true);
    ASSERT_EQ(town.map.shown_routes().size(), 1u);
    EXPECT_EQ(town.map.shown_routes()[0], &hidden);
}
