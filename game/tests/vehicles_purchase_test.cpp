/*
 * Checks the points where vehicles are bought: price, ownership flag, button, notice, sound and
 * advert. The offers table ties each registered class name to its price and save flag, and Shop
 * creates a point from such a name. A test sets the money or a flag, calls Buy or sends the walker
 * in or out, and then runs frames, because removing a point and hiding a notice take time.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/core/registration.h"
#include "engine/sdk/ad_simulation.h"
#include "game/services/ad.h"
#include "game/tests/vehicles_fixture.h"
#include "game/vehicles/purchase_point.h"

using namespace engine;

namespace {

// The flag is a pointer to a Save member, so one loop can read and set a different field for each
// offer.
struct Offer {
    const char* name;
    std::int32_t price;
    std::int32_t Save::*owned;
};

const Offer offers[] = {
    {"buyMoto", 5000, &Save::ind1},
    {"buyVehicle1", 80000, &Save::ind2},
    {"buyVehicle2", 65000, &Save::ind3},
    {"buyHeli", 120000, &Save::ind4},
};

// A purchase point woken as a scene load wakes it, with its button, notice and sound.
struct Shop : Street {
    SceneObject& button = object("BuyButton");
    SceneObject& notice = object("NotEnoughMoney");
    AudioSource& sound = quiet_source();
    BoxCollider& walker = touching("Walker", "Player");

    AudioSource& quiet_source() {
        SceneObject& o = object("Till");
        o.set_active(false);
        // Switched off while the object is inactive, so that waking plays nothing and play_count
        // starts at 0.
        o.add_component<AudioSource>().play_on_wake = false;
        o.set_active(true);
        return *o.get_component<AudioSource>();
    }

    // The name must be a registered class derived from PurchasePoint, because the lookup result is
    // dereferenced and the cast is unchecked. The object stays inactive until its references are
    // set.
    PurchasePoint& point(const char* member) {
        SceneObject& o = object(member);
        o.set_active(false);
        o.add_component<BoxCollider>().is_trigger = true;
        auto& p = static_cast<PurchasePoint&>(o.add_component(ClassRegistry::global().find(member)->instantiate()));
        p.BuyButton = button;
        p.panel = notice;
        p.Audio = sound.object();
        o.set_active(true);
        return p;
    }
};

}  // namespace

TEST(PurchasePoint, BuysAtExactlyThePriceAndRefusesOneLess) {
    for (const Offer& m : offers) {
        for (const bool enough : {true, false}) {
            Shop s;
            PurchasePoint& point = s.point(m.name);
            // The reference outlives the object and tells whether it still exists after a purchase
            // has removed it.
            const Ref<SceneObject> place = point.object();
            s.frame();
            s.touch(point, s.walker, Street::enter);
            // For buyMoto, 5000 leaves 0 and sets the flag, while 4999 is refused and stays 4999.
            s.save.money = enough ? m.price : m.price - 1;
            s.world.invoke(point, "Buy");
            EXPECT_EQ(s.save.money, enough ? 0 : m.price - 1) << m.name;
            EXPECT_EQ(s.save.*m.owned, enough ? 1 : 0) << m.name;
            EXPECT_EQ(s.button.active_self(), !enough) << m.name;
            EXPECT_EQ(s.notice.active_self(), !enough) << m.name;
            EXPECT_EQ(s.sound.play_count(), enough ? 1 : 0) << m.name;
            s.frame();
            EXPECT_EQ(place.alive(), !enough) << m.name;
            // A refused purchase shows the notice at once, and a second later it must be hidden
            // again.
            s.run_seconds(1);
            EXPECT_FALSE(s.notice.active_self()) << m.name;
            EXPECT_EQ(s.errors(), 0u) << m.name;
        }
    }
}

TEST(PurchasePoint, EachRefusalHidesTheNoticeASecondAfterItsPress) {
    Shop s;
    PurchasePoint& point = s.point("buyMoto");
    s.frame();
    point.Buy();
    s.run_seconds(0.5f);
    point.Buy();
    // The first press was 1.02 s ago and the second 0.52 s ago, so the second notice vanishes
    // about half a second early.
    s.run_seconds(0.52f);
    EXPECT_FALSE(s.notice.active_self()) << "the first press's routine hides the second notice";
}

TEST(PurchasePoint, TheButtonShowsWhileThePlayerIsInside) {
    Shop s;
    s.button.set_active(true);
    PurchasePoint& point = s.point("buyVehicle1");
    s.frame();
    EXPECT_FALSE(s.button.active_self()) << "hidden before the first frame";
    BoxCollider& target = s.touching("Trigger", "Target");
    s.touch(point, target, Street::enter);
    EXPECT_FALSE(s.button.active_self()) << "the missions' tag is not the one tested";
    s.touch(point, s.walker, Street::enter);
    EXPECT_TRUE(s.button.active_self());
    point.Buy();  // too poor
    s.touch(point, s.walker, Street::exit);
    EXPECT_FALSE(s.button.active_self());
    EXPECT_TRUE(s.notice.active_self()) << "leaving does not hide a notice";
}

TEST(PurchasePoint, AnOwnedVehiclesPointRemovesItselfInItsFirstFrame) {
    for (const Offer& m : offers) {
        Shop s;
        // Owned before the point is created, so no purchase takes place here; the first frame
        // alone must remove it.
        s.save.*m.owned = 1;
        const Ref<SceneObject> place = s.point(m.name).object();
        s.frame();
        EXPECT_FALSE(place) << m.name;
    }
}

TEST(PurchasePoint, OnlyTheHelicoptersPointWatchesItsFlagEveryFrame) {
    Shop s;
    const Ref<SceneObject> moto = s.point("buyMoto").object();
    const Ref<SceneObject> heli = s.point("buyHeli").object();
    // Both points get past their first-frame check while unowned, so only a check repeated later
    // can notice the flags set below.
    s.frame();
    s.save.ind1 = 1;
    s.save.ind4 = 1;
    s.frame();
    EXPECT_TRUE(moto);
    EXPECT_FALSE(heli);
}

TEST(PurchasePoint, APurchaseAsksForAnInterstitialAndARefusalDoesNot) {
    Shop s;
    SceneObject& ads = s.object("Ads");
    ads.set_active(false);
    ads.add_component<Ad>().interID = "inter-unit";
    ads.set_active(true);
    AdNetworkConfig fills;
    // Both networks are set to deliver, so a missing advert can only mean that none was asked for.
    fills.fill = true;
    configure_ads(s.world, AdNetwork::primary, fills);
    configure_ads(s.world, AdNetwork::secondary, fills);
    PurchasePoint& point = s.point("buyVehicle2");
    s.run_seconds(0.2f);
    point.Buy();
    // Time for a wrongly requested advert to appear, which makes the count of 0 meaningful.
    s.run_seconds(0.2f);
    EXPECT_EQ(s.world.log().count("ads: interstitial shown"), 0u);
    // 70000 less the price of 65000 leaves the 5000 checked at the end.
    s.save.money = 70000;
    point.Buy();
    s.run_seconds(0.2f);
    EXPECT_EQ(s.world.log().count("ads: interstitial shown"), 1u);
    EXPECT_EQ(s.save.money, 5000);
}
