// The multicast list behind Checkpoint.CheckpointActivated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/missions/handler_list.h"

using namespace engine;

namespace {

// Shared by all listeners so that one vector shows the order across them. It outlives each test,
// which is why SetUp clears it.
std::vector<std::string> calls;

struct Listener : Behaviour {
    explicit Listener(std::string n) : name(std::move(n)) {}
    std::string name;
    HandlerList* list = nullptr;
    Listener* then_subscribe = nullptr;

    void first() { calls.push_back(name + ".first"); }
    void second() { calls.push_back(name + ".second"); }
    // Moves its subscription on to another listener, as the route controller does.
    void hand_over() {
        calls.push_back(name + ".hand_over");
        // A newly built Handler is enough to remove the old one, because handlers match by
        // listener and method. Both list and then_subscribe must be set before this runs.
        list->remove(Handler::to<&Listener::hand_over>(*this, "hand_over"));
        list->add(Handler::to<&Listener::hand_over>(*then_subscribe, "hand_over"));
    }
};

struct Lists : ::testing::Test {
    World world;
    // Made from world, which therefore has to be declared first.
    Listener& a = world.create_object("A").add_component<Listener>("a");
    Listener& b = world.create_object("B").add_component<Listener>("b");
    HandlerList list;
    void SetUp() override { calls.clear(); }
};

}  // namespace

TEST_F(Lists, RaisesInTheOrderAddedAndRemovesByIdentity) {
    list.add(Handler::to<&Listener::second>(b, "second"));
    list.add(Handler::to<&Listener::first>(a, "first"));
    list.add(Handler::to<&Listener::second>(a, "second"));
    // The list does hold first, but on a: the same method on another listener is no match.
    list.remove(Handler::to<&Listener::first>(b, "first"));  // never added: no change
    list.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.second", "a.first", "a.second"}));
    list.remove(Handler::to<&Listener::second>(a, "second"));
    calls.clear();
    list.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.second", "a.first"}));
}

TEST_F(Lists, HandlersChangingTheListDuringARaiseTakeEffectNextTime) {
    a.list = &list;
    a.then_subscribe = &b;
    b.list = &list;
    b.then_subscribe = &a;
    list.add(Handler::to<&Listener::hand_over>(a, "hand_over"));
    // a removes itself and adds b while the raise is under way, yet b is not called until the next
    // one. There b hands back to a, which leaves one handler.
    list.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.hand_over"}));
    list.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.hand_over", "b.hand_over"}));
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(Lists, DescribesItsHandlersAndRefusesADestroyedOne) {
    EXPECT_EQ(list.describe(), "[]");
    list.add(Handler::to<&Listener::first>(a, "first"));
    // The class name is asked of the listener, so the test does not depend on how it is spelled.
    EXPECT_EQ(list.describe(), "[" + a.class_name() + ".first on 'A']");
    world.destroy_now(a.object());
    world.step(0.02f);
    // Destroying a listener does not take it off the list; the raise throws on it before its
    // method runs, so calls stays empty.
    EXPECT_THROW(list.raise(), MissingReference);
    EXPECT_TRUE(calls.empty());
}
