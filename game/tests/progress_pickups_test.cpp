/*
 * Checks what happens when something touches a money or gem pickup, a sound volume or a
 * checkpoint. Most tests deliver enter, stay and exit by hand through the world and then read
 * Save's balances, the object's position or whether it still exists. Frames are stepped only where
 * game time or a first-frame action matters. Two tests let physics find the contacts itself, to
 * show that the shapes really meet.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/progress/audio_on.h"
#include "game/progress/gem_bonus.h"
#include "game/progress/money_pickup.h"
#include "game/progress/point.h"
#include "game/progress/random_gem_pickup.h"
#include "game/progress/save.h"
#include "game/tests/progress_hud.h"

using namespace engine;

namespace {

// A pickup or zone and what can touch it. Physics reports touches through
// World::send_trigger, so the tests send them the same way.
struct Pickups : ::testing::Test {
    using enum TriggerPhase;
    // Declared first because the members below create their objects in it; it is therefore also
    // destroyed last.
    World world{ProgressHud::config()};
    ProgressHud hud{world};
    Save& save = hud.make_save();
    BoxCollider& player = touching("Player", "Target");
    BoxCollider& stranger = touching("Car", "Vehicle");

    BoxCollider& touching(const char* name, const char* tag) {
        SceneObject& o = world.create_object(name);
        o.set_tag(tag);
        return o.add_component<BoxCollider>();
    }

    template <class T>
    T& pickup(Vec3 at = {}) {
        SceneObject& o = world.create_object("Pickup");
        o.add_component<BoxCollider>().is_trigger = true;
        o.transform().set_position(at);
        return o.add_component<T>();
    }

    // The touch takes effect within the call, so a balance can be read right after it without
    // stepping a frame.
    void touch(Behaviour& b, Collider& by, TriggerPhase phase) { world.send_trigger(b.object(), by, phase); }
    void frame() { world.step(0.02f); }
};

TEST_F(Pickups, MoneyPaysOncePerEntryRisesWhileTouchedAndGoesAfterATenth) {
    MoneyPickup& pickup = this->pickup<MoneyPickup>({0, 1, 0});
    // A Ref turns false once its object is destroyed, so it can still be asked after the pickup
    // has gone.
    Ref<SceneObject> object = pickup.object();
    touch(pickup, player, enter);
    EXPECT_EQ(save.money, 1000);
    for (int i = 0; i < 4; ++i) {
        frame();
        touch(pickup, player, stay);
    }
    EXPECT_EQ(save.money, 1000);
    // Each stay lifts the pickup by 13 units a second times the frame's 0.02 s, 0.26 in all. Four
    // of them add 1.04 to the starting height of 1.
    EXPECT_NEAR(object->transform().position().y, 1 + 13 * 0.08f, 1e-4f);
    frame();  // 0.1 s after the entry
    EXPECT_FALSE(object);
}

TEST_F(Pickups, MoneyCollectedThroughPhysicsRisesAboutOnePointThree) {
    // A tall player, so the pickup stays touched while it rises.
    player.size = {1, 10, 1};
    // Kinematic, so that the player neither falls nor is pushed while the pickup rises through it.
    player.object().add_component<Rigidbody>().is_kinematic = true;
    MoneyPickup& pickup = this->pickup<MoneyPickup>();
    const Ref<SceneObject> object = pickup.object();
    float height = 0;  // the last one seen; its last physics step's rise is not
    for (int frame = 0; frame < 20 && object; ++frame) {
        this->frame();
        if (object) height = object->transform().position().y;
    }
    EXPECT_FALSE(object);
    EXPECT_EQ(save.money, 1000);
    // 0.1 s at 13 units a second gives 1.3. The last height seen may miss one step, hence the
    // tolerance of 0.26.
    EXPECT_NEAR(height, 1.3f, 13 * 0.02f + 1e-4f);
}

// Payment belongs to the entry, not to the pickup: until the object is destroyed, leaving and
// entering again pays another 1000.
TEST_F(Pickups, MoneyPaysAgainForASecondEntryBeforeItGoes) {
    MoneyPickup& pickup = this->pickup<MoneyPickup>();
    touch(pickup, player, enter);
    touch(pickup, player, exit);
    touch(pickup, player, enter);
    EXPECT_EQ(save.money, 2000);
}

TEST_F(Pickups, MoneyRisesOnTheGameClock) {
    MoneyPickup& pickup = this->pickup<MoneyPickup>();
    world.time().set_time_scale(0.5f);
    // A stay uses the time of the frame last stepped, so one frame has to pass at the new scale
    // first: 0.02 s halved is 0.01 s.
    frame();
    touch(pickup, player, stay);
    EXPECT_NEAR(pickup.transform().position().y, 13 * 0.01f, 1e-5f);
}

TEST_F(Pickups, OnlyThePlayerCollects) {
    MoneyPickup& cash = pickup<MoneyPickup>();
    RandomGemPickup& gem = pickup<RandomGemPickup>();
    frame();
    for (Behaviour* b : {static_cast<Behaviour*>(&cash), static_cast<Behaviour*>(&gem)}) {
        touch(*b, stranger, enter);
        touch(*b, stranger, stay);
    }
    // 0.2 s, twice the time a collected money pickup lasts, so a wrongly started removal would
    // show.
    world.run_frames(10, 0.02f);
    EXPECT_EQ(save.money, 0);
    EXPECT_EQ(save.gem, 0);
    EXPECT_EQ(cash.transform().position().y, 0);
    EXPECT_FALSE(cash.object().destroyed());
    EXPECT_FALSE(gem.object().destroyed());
}

TEST_F(Pickups, WithoutSaveThePickupStillRisesAndGoes) {
    world.destroy(save.object());
    // The step lets the world finish with the destroyed Save. The log is cleared after it, so that
    // the final check sees only what the pickups write.
    frame();
    world.log().clear();
    MoneyPickup& cash = pickup<MoneyPickup>();
    RandomGemPickup& gem = pickup<RandomGemPickup>();
    const Ref<SceneObject> cash_object = cash.object(), gem_object = gem.object();
    touch(cash, player, enter);
    touch(cash, player, stay);
    touch(gem, player, enter);
    EXPECT_GT(cash.transform().position().y, 0);
    world.run_frames(6, 0.02f);
    EXPECT_FALSE(cash_object);
    EXPECT_FALSE(gem_object);
    EXPECT_TRUE(world.log().lines().empty());
}

TEST_F(Pickups, GemPlacesItselfInItsRectangleAtItsSceneHeight) {
    RandomGemPickup& fixed = pickup<RandomGemPickup>({0, 7, 0});
    // Equal bounds leave a single possible spot, which makes the random placement exact.
    fixed.x1 = fixed.x2 = 12.5f;
    fixed.z1 = fixed.z2 = -3;
    RandomGemPickup& spread = pickup<RandomGemPickup>({0, 2, 0});
    spread.x1 = 10, spread.x2 = 20, spread.z1 = -5, spread.z2 = 5;
    // The gem moves to its spot on its first frame, not when it is created.
    frame();
    EXPECT_EQ(fixed.transform().position(), (Vec3{12.5f, 7, -3}));
    const Vec3 p = spread.transform().position();
    EXPECT_GE(p.x, 10);
    EXPECT_LE(p.x, 20);
    EXPECT_GE(p.z, -5);
    EXPECT_LE(p.z, 5);
    EXPECT_EQ(p.y, 2);
}

TEST_F(Pickups, GemAndBonusAddOneGemEach) {
    RandomGemPickup& gem = pickup<RandomGemPickup>();
    const Ref<SceneObject> object = gem.object();
    frame();
    touch(gem, player, enter);
    EXPECT_EQ(save.gem, 1);
    // One frame is enough for the gem to go, where money stays for a tenth of a second.
    frame();
    EXPECT_FALSE(object);

    world.create_object("Bonus").add_component<GemBonus>().Plus_gem();
    EXPECT_EQ(save.gem, 2);
    EXPECT_EQ(hud.reward_sound().play_count(), 2);
    EXPECT_TRUE(ProgressHud::played(hud.gem_text));
}

// Near the top of the range a pickup or bonus fills the balance up; it never
// wraps it negative, where it would block every purchase.
TEST_F(Pickups, PaymentsNearTheLimitStopAtTheLargestBalance) {
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    // Ten short of the limit, so the pickup's 1000 cannot fit: the balance takes 10 and stops.
    save.money = largest - 10;
    touch(pickup<MoneyPickup>(), player, enter);
    EXPECT_EQ(save.money, largest);
    touch(pickup<MoneyPickup>(), player, enter);
    EXPECT_EQ(save.money, largest);

    save.gem = largest;
    touch(pickup<RandomGemPickup>(), player, enter);
    EXPECT_EQ(save.gem, largest);
    world.create_object("Bonus").add_component<GemBonus>().Plus_gem();
    EXPECT_EQ(save.gem, largest);
}

TEST_F(Pickups, SoundVolumePlaysForAnythingThatEnters) {
    SceneObject& volume = world.create_object("Bell");
    // Inactive while it is built, so that play_on_wake is already off when the object wakes and
    // the count starts at zero.
    volume.set_active(false);
    AudioSource& sound = volume.add_component<AudioSource>();
    sound.play_on_wake = false;
    AudioON& bell = volume.add_component<AudioON>();
    volume.set_active(true);
    touch(bell, stranger, enter);
    touch(bell, player, enter);
    touch(bell, player, stay);
    touch(bell, player, exit);
    EXPECT_EQ(sound.play_count(), 2);
}

// Adds two checkpoints and a text to the pickup scene, for tests where the touched object is the
// one that counts.
struct Counter : Pickups {
    BoxCollider& checkpoint_a = touching("CheckpointA", "checkpoint");
    BoxCollider& checkpoint_b = touching("CheckpointB", "checkpoint");
    Text& text = world.create_object("PointText").add_component<Text>();

    Point& counter_on(Collider& body) {
        Point& counter = body.object().add_component<Point>();
        counter.text = text;
        return counter;
    }
};

TEST_F(Counter, CountsEveryCheckpointEntryAndNothingElse) {
    Point& counter = counter_on(player);
    touch(counter, checkpoint_a, enter);
    touch(counter, checkpoint_b, enter);
    touch(counter, checkpoint_a, stay);
    touch(counter, checkpoint_a, exit);
    touch(counter, checkpoint_b, exit);
    touch(counter, stranger, enter);
    touch(counter, checkpoint_a, enter);
    // A, B and A again: a checkpoint entered a second time counts again, while stays, exits and
    // the vehicle add nothing.
    EXPECT_EQ(counter.point, 3);
    frame();
    EXPECT_EQ(text.text, "3");
    EXPECT_EQ(Point::inst.try_get(), &counter);
}

TEST_F(Counter, OnAnObjectNotTaggedTargetNeverCounts) {
    Point& counter = counter_on(stranger);
    touch(counter, checkpoint_a, enter);
    EXPECT_EQ(counter.point, 0);
}

// Trig and TrigOff write fixed values for width, depth and the centre's z, and keep the height and
// the centre's x and y. TrigOff therefore gives 0.7 by 0.7 here, not the 5 by 4 the box had before
// Trig.
TEST_F(Counter, TrigWidensThePlayersColliderAndTrigOffRestoresIt) {
    Point& counter = counter_on(player);
    player.size = {5, 3, 4};
    player.center = {1, 2, 3};
    counter.Trig();
    EXPECT_EQ(player.size, (Vec3{2, 3, 10}));
    EXPECT_EQ(player.center, (Vec3{1, 2, 5}));
    counter.TrigOff();
    EXPECT_EQ(player.size, (Vec3{0.7f, 3, 0.7f}));
    EXPECT_EQ(player.center, (Vec3{1, 2, 0}));
}

TEST_F(Counter, WidenedColliderReachesACheckpointAheadThroughPhysics) {
    Point& counter = counter_on(player);
    player.size = {0.7f, 2, 0.7f};  // a static collider: no rigid body on the player
    SceneObject& ahead = checkpoint_a.object();
    ahead.transform().set_position({0, 0, 7});
    checkpoint_a.is_trigger = true;
    checkpoint_a.shape_changed();
    ahead.add_component<Rigidbody>().is_kinematic = true;
    world.run_frames(3, 0.02f);
    EXPECT_EQ(counter.point, 0);
    // Before this the player's box ends at z = 0.35. With depth 10 centred on 5 it spans z = 0 to
    // 10 and takes in the checkpoint at 7.
    counter.Trig();
    world.run_frames(3, 0.02f);
    EXPECT_EQ(counter.point, 1);
}

}  // namespace
