/*
 * Runs one shared set of checks over several trigger zone classes that show a prompt while an
 * object with the right tag is inside. A table gives each class's name, prompt field and tag; the
 * zone is created by name through the class registry and its field is set through reflection.
 * Enter and exit events are then sent by hand, and the prompt's active flag is read after them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "game/tests/vehicles_fixture.h"

using namespace engine;

namespace {

// Hands the one object a prompt field names, as a scene's ids would.
struct PromptResolver : Resolver {
    explicit PromptResolver(SceneObject& prompt) : prompt(prompt) {}
    SceneObject& prompt;
    SceneObject* object(const std::string&) override { return &prompt; }
    // Prompt fields refer to objects, so no component is ever handed out.
    Behaviour* component(const std::string&) override { return nullptr; }
};

struct PromptZoneCase {
    const char* class_name;
    const char* prompt_field;
    const char* tag;
    bool hidden_at_start;
};

// The tags must differ, because each row uses the tags of the other rows as its strangers.
const PromptZoneCase prompt_zones[] = {
    {"HorseControl", "sit", "Player", true},
    {"InOutShip", "GetIn", "HandleTrigger2", true},
    {"GetReward", "RewardPanel", "Target", false},
};

// Throws when the class is not registered, so a misspelled row fails by name instead of through a
// null pointer.
Behaviour& add_prompt_zone(Street& s, const PromptZoneCase& c) {
    const ClassInfo* info = ClassRegistry::global().find(c.class_name);
    if (!info) throw std::runtime_error(std::string("no class ") + c.class_name);
    return s.object("Zone").add_component(info->instantiate());
}

}  // namespace

// The prompt shows for its own tag only (the other zones' tags are strangers),
// entries are not counted, and the first exit hides it.
TEST(PromptZone, EachShowsItsPromptWhileItsTagIsInside) {
    for (const PromptZoneCase& c : prompt_zones) {
        SCOPED_TRACE(c.class_name);
        Street s;
        SceneObject& prompt = s.object("Prompt");
        Behaviour& zone = add_prompt_zone(s, c);
        PromptResolver by_id(prompt);
        // Set before the first frame, so the zone has its prompt when it starts. The text given
        // here does not matter, as the resolver answers every name with the same object.
        zone.class_info()->find_field(c.prompt_field)->set(zone, Value("Prompt"), by_id);
        s.frame();
        EXPECT_EQ(prompt.active_self(), !c.hidden_at_start);

        // Puts every row in the same hidden state, including the one whose prompt is still visible
        // after the start.
        prompt.set_active(false);
        BoxCollider& tagged = s.touching("Tagged", c.tag);
        std::vector<BoxCollider*> strangers;
        for (const PromptZoneCase& other : prompt_zones)
            if (&other != &c) strangers.push_back(&s.touching(other.class_name, other.tag));
        for (BoxCollider* stranger : strangers) s.touch(zone, *stranger, Street::enter);
        EXPECT_FALSE(prompt.active_self()) << "shown for a stranger";
        s.touch(zone, tagged, Street::enter);
        // Two entries followed by one exit: a counter would stand at 1 and keep the prompt up,
        // while these zones must hide it.
        s.touch(zone, tagged, Street::enter);
        EXPECT_TRUE(prompt.active_self());
        for (BoxCollider* stranger : strangers) s.touch(zone, *stranger, Street::exit);
        EXPECT_TRUE(prompt.active_self()) << "hidden when a stranger left";
        s.touch(zone, tagged, Street::exit);
        EXPECT_FALSE(prompt.active_self()) << "entries are not counted";
        EXPECT_EQ(s.errors(), 0u);
    }
}

// The prompt field is left unset, so the first matching entry must log the class and field, for
// example "MissingReference: HorseControl.sit".
TEST(PromptZone, AMissingPromptIsNamedByItsOwnField) {
    for (const PromptZoneCase& c : prompt_zones) {
        SCOPED_TRACE(c.class_name);
        Street s;
        Behaviour& zone = add_prompt_zone(s, c);
        s.frame();
        s.touch(zone, s.touching("Tagged", c.tag), Street::enter);
        EXPECT_TRUE(s.world.log().contains(std::string("MissingReference: ") + c.class_name + "." + c.prompt_field))
            << c.prompt_field;
    }
}
