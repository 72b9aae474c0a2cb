/*
 * Feeds broken animation set files to animators and checks how the failure shows. Each case writes
 * one file into a new folder, lets two animators in a new world ask for a set, runs three frames
 * and then reads the world's log. The outcome must be the same for every case: one error line
 * containing the given text, and an animator that goes on without a set. A registered component
 * gives the events something valid to call, so that a case can fail on just the point it tests.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/tests/temp_folder.h"

using namespace engine;

namespace {

struct Receiver : Behaviour {
    void Ping() {}
};
// Registers at static initialisation, before a test runs. With class and operation known,
// TestReceiver.Pong fails on the operation name, and the event at time 2 on its time alone.
const Registration<Receiver> receiver("TestReceiver", [](auto& c) { c.op("Ping", &Receiver::Ping); });

std::vector<std::string> errors(const Log& log) {
    std::vector<std::string> out;
    for (const LogLine& line : log.lines())
        if (line.level == LogLevel::error) out.push_back(line.text);
    return out;
}

}  // namespace

TEST(AnimationSetFile, MalformedFileIsOneClearLineAndTheAnimatorRunsWithout) {
    const int depth = 1000000;  // walked recursively, it would overflow the stack
    // Valid JSON whose argument is an array nested a million deep. The string must stay alive
    // while cases is in use, since that table keeps only its c_str pointer.
    const std::string deep_argument =
        R"({ "states": [ { "name": "A", "events": [ { "call": "TestReceiver.Ping", "argument": )" +
        std::string(depth, '[') + std::string(depth, ']') + " } ] } ] }";
    struct Case {
        const char* set;   // name the animator asks for
        const char* text;  // written to animations/bad.json
        const char* expected;
    };
    // In the first entry the bracket at column 29 stands where a comma or a closing brace must
    // follow the name. 4294967296 is 2^32, which a cast to a 32-bit int would turn into 0, and
    // 1e39 is more than a float can hold, so both must be refused rather than converted. The
    // misspelt "lenght" is meant. The last two ask for names other than bad, so their text plays
    // no part.
    const Case cases[] = {
        {"bad", R"({ "states": [ { "name": "A" ] })", "bad.json: line 1, column 29: syntax error"},
        {"bad", R"({ "states": [] })", "bad.json: states: an animation set needs at least one state"},
        {"bad", R"({ "states": [ { "name": "A", "lenght": 2 } ] })", R"(states[0] "A": unknown key "lenght")"},
        {"bad", R"({ "states": [ { "name": "A", "length": 0 } ] })",
         R"(states[0] "A".length: must be from 0.01 to 3600)"},
        {"bad", R"({ "states": [ { "name": "A", "length": 1e-30, "loop": true } ] })",
         R"("A".length: must be from 0.01 to 3600)"},
        {"bad", R"({ "states": [ { "name": "A", "speed": 1e38, "loop": true } ] })",
         R"(states[0] "A".speed: must be from 0 to 100)"},
        {"bad", R"({ "states": [ { "name": "A", "speed": 1e999 } ] })", "bad.json: number overflow parsing '1e999'"},
        {"bad", R"({ "states": [ { "name": "A", "motion": [0, 0, 1e39] } ] })", R"("A".motion: must lie between)"},
        {"bad",
         R"({ "parameters": [ { "name": "fit", "type": "int", "default": 4294967296 } ], "states": [ { "name": "A" } ] })",
         "parameters[0].default: expected a whole number"},
        {"bad", R"({ "states": [ { "name": "A", "behaviours": ["Nope"] } ] })",
         R"(states[0] "A".behaviours[0]: no component class "Nope")"},
        {"bad", R"({ "states": [ { "name": "A", "events": [ { "time": 0.1, "call": "Ping" } ] } ] })",
         R"(states[0] "A".events[0].call: expected "Class.operation", not "Ping")"},
        {"bad", R"({ "states": [ { "name": "A", "events": [ { "time": 0.1, "call": "TestReceiver.Pong" } ] } ] })",
         R"(TestReceiver has no operation "Pong")"},
        {"bad", R"({ "states": [ { "name": "A", "events": [ { "time": 2, "call": "TestReceiver.Ping" } ] } ] })",
         R"(states[0] "A".events[0].time: lies after the end of the state)"},
        {"bad",
         R"({ "parameters": [ { "name": "fit", "type": "int", "default": 1.5 } ], "states": [ { "name": "A" } ] })",
         "parameters[0].default: expected a whole number"},
        {"bad", R"({ "parameters": [ { "name": "x", "type": "double" } ], "states": [ { "name": "A" } ] })",
         R"(parameters[0].type: expected bool, int, float or trigger, not "double")"},
        {"bad", R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "B", "exit_time": 1 } ] })",
         R"(transitions[0].to: no state "B")"},
        {"bad", R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "any", "to": "A" } ] })",
         "transitions[0]: needs conditions or an exit time"},
        {"bad", R"({ "parameters": [ { "name": "go", "type": "trigger" } ], "states": [ { "name": "A" } ],
                     "transitions": [ { "from": "A", "to": "A", "conditions": [ { "parameter": "go", "equals": 1 } ] } ] })",
         R"(transitions[0].conditions[0]: the trigger "go" takes no comparison)"},
        {"bad", R"({ "parameters": [ { "name": "Show", "type": "bool" } ], "states": [ { "name": "A" } ],
                     "transitions": [ { "from": "A", "to": "A", "conditions": [ { "parameter": "Show", "greater": 1 } ] } ] })",
         R"(the bool "Show" compares with equals or not_equals)"},
        {"bad", R"({ "states": [ { "name": "A" } ],
                     "transitions": [ { "from": "A", "to": "A", "conditions": [ { "parameter": "fit", "equals": 1 } ] } ] })",
         R"(transitions[0].conditions[0].parameter: no parameter "fit")"},
        {"bad", deep_argument.c_str(), "bad.json: nested deeper than 256 levels"},
        {"missing", "{}", "missing.json: cannot be opened"},
        {"../outside", "{}", "animation set '../outside' is refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Folder and world are new for each case, so a set kept from the previous one cannot
        // answer. The folder is declared first and so outlives the world that reads from it.
        TempFolder content;
        content.write("animations/bad.json", c.text);
        World world{WorldConfig{content.path(), {}, 1}};
        Animator& anim = world.create_object("A").add_component<Animator>();
        anim.set_controller(c.set);
        Animator& second = world.create_object("B").add_component<Animator>();
        second.set_controller(c.set);  // the same file is not read again
        world.run_frames(3, 0.02f);
        auto lines = errors(world.log());
        // One line although two animators asked for the set and three frames ran: the failure is
        // not reported again.
        EXPECT_EQ(lines.size(), 1u);
        // Guards the index, because a failed EXPECT_EQ does not stop the test when the log is
        // empty.
        if (!lines.empty()) {
            EXPECT_NE(lines[0].find(c.expected), std::string::npos) << lines[0];
        }
        EXPECT_FALSE(anim.has_controller());
        EXPECT_EQ(anim.current_state().name, "");
        // The name asked for stays in the field, though no set runs.
        EXPECT_EQ(anim.controller, c.set);
    }
}
