/*
 * Checks which transform changes a world counts as moves of a listening object, and that world
 * poses stay right while ancestors change. The move tests build a small parent and child scene,
 * make changes, then count what the world hands over. Taking the moves also empties the world's
 * list, so each count covers just the changes since the one before. The last test uses no listener
 * and follows one object's position through changes along its chain of parents.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"

using namespace engine;

namespace {

// A listening object under a parent, and which changes the world reports as
// its moves.
struct Moves {
    World world;
    SceneObject& parent = world.create_object("Parent");
    SceneObject& child = world.create_object("Child");
    SceneObject& other = world.create_object("Other");
    Moves() {
        child.set_parent(&parent, false);
        child.transform().listen_to_moves(true);
        parent.transform().set_position({1, 2, 3});
        child.transform().set_local_euler_angles({0, 90, 0});
        // Drains the moves made by the setup itself; without it, the cases that expect 0 would
        // count the parent's move to (1, 2, 3).
        reported();
    }
    // Counting consumes: taken is refilled on each call, and a second call with no change between
    // gives 0.
    std::size_t reported() {
        world.take_moved_objects(taken);
        return taken.size();
    }
    std::vector<AnchorPtr> taken;
};

}  // namespace

TEST(TransformMoves, OnlyANewValueOfTheObjectOrAnAncestorIsAMove) {
    struct Case {
        const char* what;
        std::function<void(Moves&)> change;
        std::size_t reported;
    };
    // The first four rows repeat values that the Moves constructor set or left at their defaults,
    // so they must be kept in step with it.
    const Case cases[] = {
        {"the same local position", [](Moves& m) { m.child.transform().set_local_position({}); }, 0},
        {"the same world position",
         [](Moves& m) {
             m.parent.transform().set_position({1, 2, 3});
         },
         0},
        {"the same rotation",
         [](Moves& m) {
             m.child.transform().set_local_euler_angles({0, 90, 0});
         },
         0},
        {"the same scale",
         [](Moves& m) {
             m.parent.transform().set_local_scale({1, 1, 1});
         },
         0},
        {"another object",
         [](Moves& m) {
             m.other.transform().set_position({5, 5, 5});
         },
         0},
        {"a new local position",
         [](Moves& m) {
             m.child.transform().set_local_position({0, 1, 0});
         },
         1},
        {"the parent moved",
         [](Moves& m) {
             m.parent.transform().translate({1, 0, 0});
         },
         1},
        {"the parent scaled, twice",
         [](Moves& m) {
             m.parent.transform().set_local_scale({2, 2, 2});
             // Two changes before one take still report the child once; the count is of objects,
             // not of changes.
             m.parent.transform().set_local_scale({3, 3, 3});
         },
         1},
        {"a new parent", [](Moves& m) { m.child.set_parent(&m.other); }, 1},
    };
    for (const Case& c : cases) {
        Moves m;
        c.change(m);
        EXPECT_EQ(m.reported(), c.reported) << c.what;
        EXPECT_EQ(m.reported(), 0u) << c.what << ", once taken";
    }
}

TEST(TransformMoves, ATakenMoveIsReportedAgainWhenItMovesAgain) {
    Moves m;
    m.parent.transform().set_position({0, 0, 0});
    EXPECT_EQ(m.reported(), 1u);
    // The parent's move and the child's own fall into the same report, so the count is 1 and not
    // 2.
    m.parent.transform().set_position({0, 0, 1});
    m.child.transform().set_local_position({0, 0, 1});
    EXPECT_EQ(m.reported(), 1u);
    m.child.transform().listen_to_moves(false);
    // The ancestor still moves, but the child no longer listens, so nothing is reported.
    m.parent.transform().set_position({0, 0, 2});
    EXPECT_EQ(m.reported(), 0u);
    m.other.transform().set_position({0, 0, 3});  // a collider added after its object moved
    // The move came before the listening began, yet the next take includes the object, so a late
    // listener does not miss its present place.
    m.other.transform().listen_to_moves(true);
    EXPECT_EQ(m.reported(), 1u);
}

// World poses are kept between reads: each change of an ancestor, read after
// the one before was read, shows at the end of the chain.
TEST(TransformMoves, AKeptWorldPoseFollowsEveryChangeUpTheChain) {
    World world;
    SceneObject& a = world.create_object("A");
    SceneObject& b = world.create_object("B");
    SceneObject& c = world.create_object("C");
    b.set_parent(&a, false);
    c.set_parent(&b, false);
    b.transform().set_local_position({1, 0, 0});
    c.transform().set_local_position({1, 0, 0});
    struct Step {
        const char* what;
        std::function<void()> change;
        Vec3 c_position;
    };
    // The steps add up, each starting from the scene the last one left. Under the root, C keeps
    // its local (1, 0, 0) and loses B's scale, so it lies 1 unit from the root at (5, 0, -1).
    const Step steps[] = {
        {"as built", [] {}, {2, 0, 0}},
        {"the root moved",
         [&] {
             a.transform().set_position({5, 0, 0});
         },
         {7, 0, 0}},
        {"the root turned",
         [&] {
             // A quarter turn about y carries +x onto -z, so the 2 units from the root to C now
             // end at (5, 0, -2).
             a.transform().set_euler_angles({0, 90, 0});
         },
         {5, 0, -2}},
        {"the middle scaled",
         [&] {
             // B stays 1 unit from the root and C's own unit doubles, giving 3 units along the
             // turned axis.
             b.transform().set_local_scale({2, 2, 2});
         },
         {5, 0, -3}},
        {"moved under the root", [&] { c.set_parent(&a, false); }, {5, 0, -1}},
        {"the old parent moved",
         [&] {
             // C has left B, so even a large move of B must not show in C's position.
             b.transform().set_local_position({9, 9, 9});
         },
         {5, 0, -1}},
    };
    for (const Step& s : steps) {
        s.change();
        // Reading after every step matters: it makes the world keep a pose, which the next change
        // must then replace.
        Vec3 p = c.transform().position();
        EXPECT_NEAR(distance(p, s.c_position), 0, 1e-5f) << s.what << ": " << to_string(p);
        EXPECT_NEAR(distance(c.transform().transform_point({}), s.c_position), 0, 1e-5f) << s.what;
    }
}
