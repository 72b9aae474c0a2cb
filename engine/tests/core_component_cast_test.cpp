#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"

using namespace engine;

namespace {

// Never registered: looked up by a cast each time.
struct Unlisted : BoxCollider {};
struct Handler : Behaviour, PointerHandler {};

}  // namespace

// Lookups by type answer what a cast answers, for every kind of class, the
// second time (from the kept answer) as the first.
TEST(ComponentCast, AnswersAsACastWould) {
    World world;
    SceneObject& o = world.create_object("Thing");
    Behaviour* components[] = {&o.add_component<BoxCollider>(), &o.add_component<Rigidbody>(),
                               &o.add_component<Button>(), &o.add_component<Unlisted>(), &o.add_component<Handler>()};
    for (int round = 0; round < 2; ++round)
        for (Behaviour* b : components) {
            EXPECT_EQ(component_cast<Collider>(b), dynamic_cast<Collider*>(b)) << b->class_name();
            EXPECT_EQ(component_cast<BoxCollider>(b), dynamic_cast<BoxCollider*>(b)) << b->class_name();
            EXPECT_EQ(component_cast<Rigidbody>(b), dynamic_cast<Rigidbody*>(b)) << b->class_name();
            EXPECT_EQ(component_cast<PointerHandler>(b), dynamic_cast<PointerHandler*>(b)) << b->class_name();
        }
    EXPECT_EQ(o.get_components<Collider>().size(), 2u);
    EXPECT_EQ(o.get_component<PointerHandler>(), dynamic_cast<PointerHandler*>(components[2]));
}
