// quarnel stats: what a scene holds after its first frames, and the faults of
// its arguments.
#include <gtest/gtest.h>

#include "app/tests/run_quarnel.h"

namespace {

// A content folder with one good scene and one broken one, removed again when the fixture goes.
struct Yard {
    TempFolder content;
    Yard() {
        // a trigger over two boxes of a shed that is shut, and a cart on a body
        content.write("scenes/Yard.json", R"({ "objects": [ { "name": "Yard",
            "components": [ { "class": "BoxCollider", "is_trigger": true } ],
            "children": [ { "name": "Shed", "active": false,
                            "components": [ { "class": "BoxCollider" }, { "class": "BoxCollider" } ] },
                          { "name": "Cart", "components": [ { "class": "Rigidbody", "use_gravity": false },
                                                            { "class": "SphereCollider" } ] } ] } ] })");
        // The file exists but its JSON breaks off, so the name is found and the loading fails.
        content.write("scenes/Broken.json", R"({ "objects": [ { "name": "A" )");
    }
    // The content option belongs to the program and goes before the command's name; the arguments
    // of stats follow it.
    ProgramRun stats(std::vector<std::string> more) {
        std::vector<std::string> args{"--content", content.path().string(), "stats"};
        args.insert(args.end(), more.begin(), more.end());
        return run_quarnel(args);
    }
};

}  // namespace

// Yard, Shed and Cart make 3 objects, and only the shut Shed is not active. Its two boxes are
// still counted: 3 boxes, a body and a sphere make 5 components. The sphere shares its object with
// the Rigidbody, so it is the one collider that is not static.
TEST(StatsCommand, CountsObjectsComponentsByClassAndCollidersByKind) {
    Yard yard;
    const ProgramRun run = yard.stats({"--scene", "Yard", "--frames", "3"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // The entries with leading spaces and line ends also fix the layout of the columns.
    for (const char* line :
         {"Yard after 3 frames", "objects 3, active 2", "components 5, by class:", "  BoxCollider     3\n",
          "  Rigidbody       1\n",
          "colliders 4, by kind:", "  BoxCollider     3: 1 triggers, 2 solid; 3 static, 0 on a rigid body",
          "  SphereCollider  1: 0 triggers, 1 solid; 0 static, 1 on a rigid body"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

// Exit code 2 stands for arguments that cannot be used, and 1 for a scene that was found but did
// not load. A name with a path in it is refused, which is a different answer from not being found.
TEST(StatsCommand, BadArgumentsAndAScenesFaultsAreNamed) {
    struct Case {
        std::vector<std::string> args;
        int exit_code;
        const char* says;
    };
    const Case cases[] = {
        {{"--scene", "Nowhere"}, 2, "no scene named 'Nowhere'"},
        {{"--scene", "../Yard"}, 2, "refused"},
        {{"--scene", "Yard", "--frames", "0"}, 2, "--frames must be at least 1"},
        {{"--scene", "Broken"}, 1, "the scene 'Broken' did not load"},
    };
    Yard yard;
    for (const Case& c : cases) {
        const ProgramRun run = yard.stats(c.args);
        EXPECT_EQ(run.exit_code, c.exit_code) << c.says << "\n" << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}
