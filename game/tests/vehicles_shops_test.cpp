// What the vehicle panel says of each vehicle (owned, or its price with a
// lock), and where its not-owned notice sends the player: the shop's words,
// and the guide arrow turned on towards the shop until the player is there.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/ui/text.h"
#include "game/missions/look_at_target_controller.h"
#include "game/tests/vehicles_fixture.h"
#include "game/vehicles/shop_directions.h"
#include "game/vehicles/vehicle_panel_status.h"

using namespace engine;

namespace {

// Each pass of the constructor adds one text and one lock, to the fixture's lists and to the
// component's, so index k means the same vehicle in all four.
struct Panel : Street {
    VehiclePanelStatus& status = object("CallPanel").add_component<VehiclePanelStatus>();
    std::vector<Text*> texts;
    std::vector<SceneObject*> locks;

    Panel() {
        for (const char* name : {"Moto", "Car1", "Car2", "Air"}) {
            texts.push_back(&object(std::string(name) + "Status").add_component<Text>());
            locks.push_back(&object(std::string(name) + "Lock"));
            status.status.emplace_back(*texts.back());
            status.locks.emplace_back(*locks.back());
        }
    }
};

// Members are built in declaration order after the Street base, so each object must stay declared
// above the component that is added to it.
struct Shops : Street {
    SceneObject& notice_object = object("MustBuy");
    Text& notice = notice_object.add_component<Text>();
    SceneObject& arrow = object("Arrow");
    LookAtTargetController& turn = arrow.add_component<LookAtTargetController>();
    SceneObject& dealer = object("Dealer", {100, 0, 0});
    SceneObject& heliport = object("Heliport", {0, 0, 300});
    ShopDirections& directions = object("Caller").add_component<ShopDirections>();

    Shops() {
        notice.text = "Buy this vehicle first";
        // The arrow starts switched off, so a test that later finds it active knows that Direct
        // turned it on.
        arrow.set_active(false);
        directions.notice = notice;
        directions.directions = {"bike at the dealer", "red car at the dealer", "blue car at the dealer",
                                 "helicopter at the heliport"};
        // Three vehicles share the dealer and only the fourth has the heliport, so the words, not
        // the target, tell the ground vehicles apart.
        directions.shops = {Ref<SceneObject>(dealer), Ref<SceneObject>(dealer), Ref<SceneObject>(dealer),
                            Ref<SceneObject>(heliport)};
        directions.arrow = arrow;
        directions.arrow_turn = turn;
        directions.player = player;
        directions.arrive_distance = 6;
        directions.guide_seconds = 90;
    }

    // Calls Direct by its registered name, with the vehicle number packed as a 64-bit integer, so
    // the registration is exercised along with the method.
    void direct(int vehicle) {
        const Value argument(static_cast<std::int64_t>(vehicle));
        world.invoke(directions, "Direct", &argument);
    }
};

}  // namespace

TEST(VehiclePanelStatus, SaysOwnedOrThePriceWithItsLock) {
    Panel p;
    // Flags 2 and 4 are the first car and the helicopter, so indices 1 and 3 must read "Owned"
    // while 0 and 2 keep their price and lock.
    p.save.ind2 = 1;
    p.save.ind4 = 1;
    p.frame();
    const char* expected[] = {"5,000", "Owned", "65,000", "Owned"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(p.texts[k]->text, expected[k]) << k;
        EXPECT_EQ(p.locks[k]->active_self(), k == 0 || k == 2) << k;
    }
    EXPECT_EQ(p.texts[1]->color, p.status.owned_color);
    EXPECT_EQ(p.texts[0]->color, p.status.price_color);

    // Only the flag changes here. The panel must pick it up on its next frame, without being told
    // of the purchase.
    p.save.ind1 = 1;  // bought meanwhile
    p.frame();
    EXPECT_EQ(p.texts[0]->text, "Owned");
    EXPECT_FALSE(p.locks[0]->active_self());
    EXPECT_EQ(p.errors(), 0u);
}

TEST(ShopDirections, NamesTheShopOfTheVehicleNotOwnedAndTurnsTheArrowTowardsIt) {
    struct Case {
        int vehicle;
        const char* words;
        const char* shop;
    };
    // Vehicles count from 1 but the lists from 0: vehicle 3 takes directions[2] and shops[2], the
    // blue car's words and the dealer.
    const Case cases[] = {{1, "bike at the dealer", "Dealer"},
                          {3, "blue car at the dealer", "Dealer"},
                          {4, "helicopter at the heliport", "Heliport"}};
    for (const Case& c : cases) {
        // A fresh fixture for each case keeps the words, target and arrow of one case from
        // satisfying the next.
        Shops s;
        s.frame();
        s.direct(c.vehicle);
        EXPECT_EQ(s.notice.text, c.words);
        EXPECT_TRUE(s.arrow.active_self()) << c.vehicle;
        EXPECT_EQ(s.turn.Target.try_get(), s.world.find_path(c.shop)) << c.vehicle;
        EXPECT_EQ(s.directions.guiding(), c.vehicle);
        EXPECT_EQ(s.errors(), 0u);
    }
}

TEST(ShopDirections, LeavesAnOwnedVehicleAndAMissionsArrowAlone) {
    Shops owned;
    // Flag ind2 belongs to vehicle 2, so Direct(2) returns before it touches the notice or the
    // arrow.
    owned.save.ind2 = 1;
    owned.frame();
    owned.direct(2);
    EXPECT_EQ(owned.notice.text, "Buy this vehicle first");
    EXPECT_FALSE(owned.arrow.active_self());

    Shops mission;
    SceneObject& checkpoint = mission.object("Checkpoint");
    // The target is set beforehand so that the last check can tell an untouched target from one
    // that Direct replaced with the dealer.
    mission.turn.Target = checkpoint;
    mission.save.ind_panel = true;
    mission.frame();
    mission.direct(1);
    EXPECT_EQ(mission.notice.text, "bike at the dealer") << "the words still say where";
    EXPECT_FALSE(mission.arrow.active_self());
    EXPECT_EQ(mission.turn.Target.try_get(), &checkpoint);
}

// Four separate fixtures, one for each way a guide can end: arrival, a vanished shop, a mission
// and the time limit.
TEST(ShopDirections, TheArrowGoesOffAtTheShopWhenItIsGoneOrAMissionStarts) {
    Shops arrive;
    arrive.frame();
    arrive.direct(1);
    // The dealer stands at x = 100 and the arrival distance is 6: 93.5 leaves 6.5, still too far,
    // while 94.5 leaves 5.5 and ends the guide.
    arrive.player.transform().set_position({93.5f, 0, 0});
    arrive.frame();
    EXPECT_TRUE(arrive.arrow.active_self()) << "6.5 short of the shop";
    arrive.player.transform().set_position({94.5f, 0, 0});
    arrive.frame();
    EXPECT_FALSE(arrive.arrow.active_self()) << "there";
    EXPECT_EQ(arrive.directions.guiding(), 0);

    Shops sold;
    sold.frame();
    sold.direct(4);
    sold.world.destroy(sold.heliport);
    // Two frames pass before the check, so it holds whether the destroyed shop's reference empties
    // before the first of them or only after it.
    sold.frame();
    sold.frame();
    EXPECT_FALSE(sold.arrow.active_self());

    Shops mission;
    mission.frame();
    mission.direct(2);
    // The mission begins while a guide is running. The guide must let go without switching the
    // arrow off, or the mission would lose it.
    mission.save.ind_panel = true;  // its start turns the arrow on for its route
    mission.frame();
    EXPECT_TRUE(mission.arrow.active_self()) << "the mission's now";
    EXPECT_EQ(mission.directions.guiding(), 0);

    Shops late;
    late.frame();
    late.direct(1);
    // The time counts from Direct, not from the frame before it. At 89.9 seconds the limit of 90
    // is not reached; 0.2 more makes 90.1. The player stays put, so arrival plays no part.
    late.run_seconds(89.9f);
    EXPECT_TRUE(late.arrow.active_self());
    late.run_seconds(0.2f);
    EXPECT_FALSE(late.arrow.active_self());
}

TEST(ShopDirections, AVehicleOutsideOneToFourIsAClearErrorThatChangesNothing) {
    // 0 and 5 are the nearest numbers outside the range. Each must log exactly one error and
    // return before the notice or the arrow changes.
    for (int vehicle : {0, 5}) {
        Shops s;
        s.frame();
        s.direct(vehicle);
        EXPECT_EQ(s.errors(), 1u) << vehicle;
        EXPECT_EQ(s.notice.text, "Buy this vehicle first");
        EXPECT_FALSE(s.arrow.active_self());
    }
}
