// The command line, the folders and the check, classes and settings subcommands.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/cli.h"
#include "app/folders.h"
#include "app/play_command.h"
#include "app/tests/app_fixtures.h"
#include "app/usage_error.h"
#include "engine/core/settings_store.h"
#include "engine/core/world.h"
#include "engine/tests/temp_folder.h"

using namespace quarnel;

namespace {

// The map is copied into the returned function, so an Environment stays valid after the caller's
// map is gone. A name missing from the map gives nullopt, which is distinct from a variable set to
// an empty string.
Environment fake_environment(std::map<std::string, std::string> vars) {
    return [vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

// The exit code starts at -1, a value no test here expects, so a result that was never filled in
// cannot pass for a real one.
struct Cli {
    int exit_code = -1;
    std::string out, err;
};

// Each test gets its own temporary folder. folder must stay declared before data_dir, whose
// initialiser reads its path. data_dir is only a name at first: a test that needs the directory to
// exist beforehand creates it.
struct CliTest : ::testing::Test {
    TempFolder folder;
    std::string data_dir = (folder.path() / "data").string();

    // Runs the command line inside the test process, with string streams in place of the standard
    // output and error, and an environment holding only what the test passes plus the data folder.
    Cli run(std::vector<std::string> args, std::map<std::string, std::string> env = {}) {
        // emplace inserts only when the key is absent, so a test that passes its own
        // QUARNEL_DATA_DIR keeps it, and the others stay inside the temporary folder.
        env.emplace("QUARNEL_DATA_DIR", data_dir);
        std::vector<const char*> argv = {"quarnel"};
        // These pointers borrow from the strings in args, so args must not be changed until
        // run_cli has returned.
        for (const auto& a : args) argv.push_back(a.c_str());
        std::ostringstream out, err;
        Cli cli;
        cli.exit_code = run_cli(static_cast<int>(argv.size()), argv.data(), out, err, fake_environment(env));
        cli.out = out.str();
        cli.err = err.str();
        return cli;
    }
};

}  // namespace

// Each row lacks the source that won a row before it, so the next in rank has to take over. The
// flag and QUARNEL_DATA_DIR are used as given, while XDG_DATA_HOME gets "/quarnel" appended. A
// relative XDG_DATA_HOME is passed over in favour of HOME rather than resolved against the current
// directory.
TEST(Folders, FlagThenEnvironmentThenTheDefault) {
    struct Case {
        const char* flag;
        std::map<std::string, std::string> env;
        const char* expected;
    };
    const Case cases[] = {
        {"/flag", {{"QUARNEL_DATA_DIR", "/q"}, {"HOME", "/home/p"}}, "/flag"},
        {"", {{"QUARNEL_DATA_DIR", "/q"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/q"},
        {"", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/quarnel"},
        {"", {{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/p"}}, "/home/p/.local/share/quarnel"},
        {"", {{"HOME", "/home/p"}}, "/home/p/.local/share/quarnel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(data_folder(c.flag, fake_environment(c.env)), c.expected);
    }
    // With no flag and no variable there is nothing to build a default from, so the lookup throws
    // instead of returning a made-up path.
    EXPECT_THROW(data_folder("", fake_environment({})), UsageError);

    EXPECT_EQ(content_folder("/flag", fake_environment({{"QUARNEL_CONTENT_DIR", "/env"}})), "/flag");
    EXPECT_EQ(content_folder("", fake_environment({{"QUARNEL_CONTENT_DIR", "/env"}})), "/env");
    // The last resort is the QUARNEL_CONTENT_DIR macro fixed at build time. It shares its spelling
    // with the environment variable in the two lines above but is a separate value.
    EXPECT_EQ(content_folder("", fake_environment({})), QUARNEL_CONTENT_DIR);
}

TEST_F(CliTest, BadArgumentsGiveAClearErrorAndExitTwo) {
    const std::string huge_script = (folder.path() / "huge.script").string();
    std::ofstream(huge_script) << "frames 1\n";
    // The file must exist before it can be resized, hence the write above. The size is 64 *
    // 1048576 + 1 = 67108865 bytes, one more than the limit quoted in the last case, so this tests
    // the boundary itself.
    std::filesystem::resize_file(huge_script, (64 << 20) + 1);  // sparse: no disk taken
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The nan rows matter because NaN compares false with both ends of a range, so a check for
    // "below the minimum or above the maximum" would let it through. /dev/zero can be opened but
    // never ends, so it has to be refused for being a device and not read to its end. 16384 x
    // 16384 is 268435456, well over the 37748736 in the message.
    const Case cases[] = {
        {{"fly"}, "not expected: fly"},
        {{"play", "--frames", "-1"}, "--frames"},
        {{"play", "--frames", "many"}, "--frames"},
        {{"play", "--frame-time", "0"}, "--frame-time"},
        {{"play", "--frame-time", "nan"}, "--frame-time: must be a number from 0.0001 to 1, not 'nan'"},
        {{"play", "--frame-time", "inf"}, "--frame-time"},
#ifdef QUARNEL_WINDOW
        {{"window", "--render-scale", "nan"}, "--render-scale: must be a number from 0.25 to 1, not 'nan'"},
        {{"window", "--render-scale", "-nan"}, "--render-scale"},
        {{"window", "--width", "16384", "--height", "16384"}, "a window of 16384 x 16384 is more than the 37748736"},
#endif
        {{"play", "--scene", "../Secret"}, "scene name '../Secret' is refused"},
        {{"play", "--scene", "Nowhere"}, "no scene named 'Nowhere' in "},
        {{"play", "--script", "/nonexistent/a.script"}, "cannot read the script /nonexistent/a.script"},
        {{"play", "--script", "/dev/zero"}, "cannot read the script: cannot read /dev/zero: a device, not a regular"},
        {{"settings"}, "quarnel: settings: choose a subcommand: show, reset"},
        {{"settings", "wipe"}, "not expected: wipe"},
        {{"classes", "Nope"}, "no class named 'Nope'"},
        {{"check", "/nonexistent"}, "/nonexistent is not a content folder"},
        {{"play", "--script", huge_script}, "it is larger than 67108864 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Cli cli = run(c.args);
        EXPECT_EQ(cli.exit_code, 2);
        EXPECT_TRUE(holds(cli.err, c.message)) << cli.err;
    }
    // The counterpart to the cases above: a valid request exits with 0 and answers on the standard
    // output.
    Cli version = run({"--version"});
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_TRUE(holds(version.out, "0.1.0")) << version.out;
}

// Progress that cannot be written (here a folder stands where the store's
// file goes, as a full disk refuses every write) is no success.
TEST_F(CliTest, ADemoWhoseProgressCannotBeStoredSaysSoAndFails) {
    // This makes settings.store itself a directory, along with its parent. A file cannot be
    // written over a directory even by root, whom permission bits would not stop, so the failure
    // does not depend on who runs the test.
    std::filesystem::create_directories(std::filesystem::path(data_dir) / "settings.store");
    Cli cli = run({"play"});
    EXPECT_EQ(cli.exit_code, exit_failed) << cli.out;
    EXPECT_TRUE(holds(cli.out, "--- the player\nthe progress could NOT be stored")) << cli.out;
    EXPECT_TRUE(holds(cli.err, "quarnel play: the progress could not be stored in " + data_dir + "/settings.store"))
        << cli.err;
    // The --data-dir flag outranks the variable run() sets, so this play stores elsewhere and
    // succeeds, which ties the failure above to the blocked store.
    Cli again = run({"play", "--scene", "Sample", "--frames", "2", "--data-dir", (folder.path() / "fine").string()});
    EXPECT_EQ(again.exit_code, exit_ok) << again.err;
}

TEST_F(CliTest, AloneWithoutADisplayItSaysSoAndPlaysTheHeadlessDemo) {
    struct Case {
        std::vector<std::string> args;
    };
    // The first row is an empty argument list, so argv holds just the program name. The second
    // gives an option but no subcommand and must end in the same demo.
    const Case cases[] = {{{}}, {{"--content", QUARNEL_CONTENT_DIR}}};
    for (const Case& c : cases) {
        Cli cli = run(c.args);
        EXPECT_EQ(cli.exit_code, 0) << cli.err;
        EXPECT_TRUE(holds(cli.out, "playing the headless demo of `quarnel play`")) << cli.out;
        EXPECT_TRUE(holds(cli.out, std::string("play ") + default_scene + ", seed 1")) << cli.out;
        EXPECT_TRUE(holds(cli.out, "--- end of play")) << cli.out;
    }
}

TEST_F(CliTest, CheckPassesTheBundledContentAndListsEveryFaultOfBrokenContent) {
    Cli good = run({"check"});
    EXPECT_EQ(good.exit_code, 0) << good.out;
    EXPECT_TRUE(good.out.ends_with(" checked, no errors\n")) << good.out;
    // A single newline, together with the ending checked above, means the summary is the whole
    // output.
    EXPECT_EQ(std::count(good.out.begin(), good.out.end(), '\n'), 1) << good.out;

    auto content = folder.path() / "content";
    folder.write("content/scenes/Good.json", R"({"objects": [{"name": "A"}]})");
    // The stray comma is at column 15 of the second line and the brace after it at column 16,
    // which is where the parser reports the syntax error.
    folder.write("content/scenes/Broken.json", "{\"objects\": [\n  {\"name\": \"A\",}\n]}");
    folder.write("content/scenes/Areas/Street.json", R"({"objects": [{"name": "Street", "children": [
        {"name": "Lamp", "components": [{"class": "NoSuchClass"}, {"class": "LampSwitch", "toggles": "x"}]}]}]})");
    folder.write("content/templates/Lamp.json", R"({"name": "Lamp"})");
    folder.write("content/templates/Pair.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})");
    folder.write("content/templates/notes.txt", "not a template");
    Cli bad = run({"check", content.string()});
    EXPECT_EQ(bad.exit_code, 1);
    const std::string scenes = (content / "scenes").string(), templates = (content / "templates").string();
    // Faults come in path order, so Areas/Street.json precedes Broken.json although it was written
    // later. Both faults of the one Lamp object are listed: an unknown class does not end the
    // check of the components after it. The text stops at "syntax error" because the parser's
    // further wording is not pinned down, hence the comparison of a prefix.
    const std::string expected = scenes + "/Areas/Street.json: Street/Lamp: unknown class 'NoSuchClass'\n" + scenes +
                                 "/Areas/Street.json: Street/Lamp: LampSwitch: field 'toggles' (int): expected a whole "
                                 "number, found \"x\"\n" +
                                 scenes + "/Broken.json: line 2, column 16: syntax error";
    EXPECT_EQ(bad.out.substr(0, expected.size()), expected) << bad.out;
    EXPECT_TRUE(holds(bad.out, templates + "/Pair.json: a template holds exactly one object, this one 2\n")) << bad.out;
    // The four errors are the unknown class, the mistyped field, the syntax error and the template
    // with two objects. Broken.json still counts as a scene, while notes.txt does not count as a
    // template.
    EXPECT_TRUE(holds(bad.out, "\n3 scenes, 2 templates and 0 animation sets checked, 4 errors\n")) << bad.out;
}

TEST_F(CliTest, CheckReadsEveryAnimationSetTheContentNames) {
    auto content = folder.path() / "content";
    folder.write("content/scenes/Hall.json", R"({"objects": [
        {"name": "Door", "components": [{"class": "Animator", "controller": "door"}]},
        {"name": "Pool", "components": [{"class": "SwimmingAnimator", "General": "walk", "Swimming": "absent"}]}]})");
    folder.write("content/templates/Lift.json",
                 R"({"name": "Lift", "components": [{"class": "Animator", "controller": "door"}]})");
    // 1e38 is still a finite float, so it is the range from 0 to 100 that refuses it, not a
    // failure to read the number.
    folder.write("content/animations/door.json", R"({"states": [{"name": "Open", "loop": true, "speed": 1e38}]})");
    folder.write("content/animations/walk.json", R"({"states": [{"name": "Walk", "loop": true}]})");
    Cli cli = run({"check", content.string()});
    EXPECT_EQ(cli.exit_code, 1);
    const std::string hall = (content / "scenes" / "Hall.json").string(), sets = (content / "animations").string();
    // The door set is named by both the scene and the template but is read and reported once, with
    // the scene as the one naming it. The absent set counts among the three checked even though it
    // cannot be opened. Reports follow the set's path, so absent comes before door although the
    // Door object stands first in the scene.
    EXPECT_EQ(cli.out, sets + "/absent.json: cannot be opened (named by " + hall +
                           ": Pool: SwimmingAnimator.Swimming)\n" + sets +
                           "/door.json: states[0] \"Open\".speed: must be from 0 to 100 (named by " + hall +
                           ": Door: Animator.controller)\n"
                           "1 scene, 1 template and 3 animation sets checked, 2 errors\n");
}

TEST_F(CliTest, ClassesShowFieldsWithTypesAndOperations) {
    Cli one = run({"classes", "Heartbeat"});
    EXPECT_EQ(one.exit_code, 0);
    EXPECT_EQ(one.out,
              "Heartbeat\n"
              "  field  message   string\n"
              "  field  interval  float\n"
              "  field  spin      float\n"
              "  field  beats     int\n"
              "  op     reset()\n");
    Cli all = run({"classes"});
    // one.out already ends in a newline, so the added one demands a blank line after the block.
    // The full listing must therefore show a class exactly as asking for it by name does.
    EXPECT_TRUE(holds(all.out, "\n\n" + one.out + "\n")) << all.out;
    // The type column is set by the longest field name of each class: "toggles" here, "interval"
    // in Heartbeat.
    EXPECT_TRUE(holds(all.out, "\n\nLampSwitch\n  field  lamp     object\n  field  toggles  int\n  op     toggle()\n"))
        << all.out;
}

TEST_F(CliTest, SettingsShowSortedEntriesAndResetEmptiesTheStore) {
    // The store is opened directly here, before any run of the program, so the test makes the
    // folder itself.
    std::filesystem::create_directories(data_dir);
    {
        // The block ends the store's life before the program opens the same file.
        engine::SettingsStore store(std::filesystem::path(data_dir) / engine::settings_file_name);
        store.set_int("money", 250);
        store.set_string("LevelName", "To \"Home\"");
        store.set_int("gem", 3);
    }
    const std::string file = (std::filesystem::path(data_dir) / engine::settings_file_name).string();
    Cli show = run({"settings", "show"});
    EXPECT_EQ(show.exit_code, 0) << show.err;
    // The entries went in as money, LevelName, gem and come out sorted by key, capitals before
    // small letters. Quotes inside a string value are shown escaped.
    EXPECT_EQ(show.out, "settings in " + file + "\nLevelName = \"To \\\"Home\\\"\"\ngem = 3\nmoney = 250\n");

    Cli reset = run({"settings", "reset"});
    EXPECT_EQ(reset.exit_code, 0) << reset.err;
    EXPECT_EQ(reset.out, "settings reset: removed 3 entries from " + file + "\n");
    // Reading back through the program shows that the reset reached the file and was not merely
    // reported.
    EXPECT_EQ(run({"settings", "show"}).out, "settings in " + file + ": no entries\n");
    EXPECT_TRUE(holds(run({"settings", "reset"}).out, "holds no entries, nothing to do"));

    const std::string other = (folder.path() / "other").string();
    folder.write("other/" + std::string(engine::settings_file_name), "garbage");
    // Show reads without the lock, so it only reports; reset holds the folder and keeps the file aside.
    Cli damaged = run({"settings", "show", "--data-dir", other});
    EXPECT_EQ(damaged.exit_code, 1);
    EXPECT_TRUE(holds(damaged.err, "quarnel settings: ")) << damaged.err;
    // This has to come before the reset below, which moves the damaged file away. It shows that
    // show left the bytes untouched.
    EXPECT_EQ(folder.read("other/" + std::string(engine::settings_file_name)), "garbage");
    // Setting a damaged file aside still exits with 1, so a script cannot take it for an ordinary
    // reset.
    EXPECT_EQ(run({"settings", "reset", "--data-dir", other}).exit_code, 1);
    EXPECT_TRUE(std::filesystem::exists(other + "/" + engine::settings_file_name + ".damaged")) << "kept aside";
}
