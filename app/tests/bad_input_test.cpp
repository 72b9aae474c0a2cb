// Bad input from outside, end to end through the built program: each fault
// gives one error line naming the file and the place, and the progress in the
// data folder stays byte for byte as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "app/data_folder_lock.h"
#include "app/tests/app_fixtures.h"
#include "app/tests/run_quarnel.h"
#include "engine/core/settings_store.h"
#include "engine/core/world.h"

namespace fs = std::filesystem;

namespace {

// Every file under `folder` with its bytes, but the lock a game takes on it.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    // Keys are paths relative to the folder, so comparing two snapshots shows a file that was
    // added, removed or renamed as well as one whose bytes changed.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename() == quarnel::lock_file_name) continue;
        // Binary mode keeps line endings from being translated, which a byte for byte comparison
        // depends on.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(entry.path(), folder).string()] = bytes.str();
    }
    return files;
}

// A final newline adds no empty line: "a\nb\n" gives two lines, and empty text gives none. The
// tests count on this when they expect exactly one line of errors.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A data folder holding progress: a settings store and a save file.
struct BadInput : ::testing::Test {
    TempFolder folder;
    // Built from `folder`, so it must stay declared after it. Files the tests write directly in
    // `folder` lie outside `data` and do not show in its snapshots.
    fs::path data = folder.path() / "data";
    std::map<std::string, std::string> progress;

    // Leaves in `progress` the state that the tests compare with after each run, so the snapshot
    // has to come last, once both files are in place.
    BadInput() {
        fs::create_directories(data);
        {
            // The inner block ends the store's life before the snapshot, so nothing it may still
            // write on destruction can come after it.
            engine::SettingsStore store(data / engine::settings_file_name);
            store.set_int("money", 125000);
            store.set_int("gem", 40);
            store.set_int("mis3", 1);
        }
        fs::copy_file(savefiles / "city.dat", data / "playerInfo.dat");
        progress = snapshot(data);
    }

    // The commands that use a data folder get this one.
    ProgramRun quarnel(std::vector<std::string> args) {
        // Needs at least the command name in `args`. The check and save commands are run with the
        // paths they are given and get no data folder.
        if (args[0] == "play" || args[0] == "settings") args.insert(args.end(), {"--data-dir", data.string()});
        return run_quarnel(args);
    }
};

}  // namespace

// Runs each faulty scene twice, through check and then through play. Both must name the same
// place, and play must also leave the progress alone.
TEST_F(BadInput, ScenesWithAFaultAreNamedByCheckAndNeverPlayed) {
    // The scenes hold a Save, which writes the progress in every frame it runs.
    struct Case {
        const char* what;
        std::string text;
        std::string where;
    };
    // A well-formed scene, used only for its first half: cutting it midway leaves JSON that ends
    // too early. That case's expected text stops after "column ", so the exact column is left
    // open.
    const std::string whole = R"({"objects": [{"name": "Porch", "components": [{"class": "Save", "money": 5}]}]})";
    const Case cases[] = {
        {"wrong type", R"({"objects": [{"name": "Porch", "components": [{"class": "Save", "money": "lots"}]}]})",
         "Bad.json: Porch: Save: field 'money' (int): expected a whole number, found \"lots\""},
        {"unknown class", R"({"objects": [{"name": "Porch", "components": [{"class": "Savings"}]}]})",
         "Bad.json: Porch: unknown class 'Savings'"},
        {"dangling reference",
         R"({"objects": [{"name": "Porch", "components": [{"class": "Save", "no_reward_panel": "panel"}]}]})",
         "Bad.json: Porch: Save: field 'no_reward_panel' (object): no object with id 'panel'"},
        {"truncated file", whole.substr(0, whole.size() / 2), "Bad.json: line 1, column "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new content folder for each case, so Bad.json is the only scene there and the summary
        // line can be matched exactly.
        TempFolder content;
        content.write("scenes/Bad.json", c.text);
        const std::string file = (content.path() / "scenes" / "Bad.json").string();

        ProgramRun check = quarnel({"check", content.path().string()});
        EXPECT_EQ(check.exit_code, 1);
        const std::vector<std::string> lines = lines_of(check.out);
        // One line for the fault and one for the summary. This is an ASSERT because the lines are
        // indexed next.
        ASSERT_EQ(lines.size(), 2u) << check.out;
        // rfind with position 0 can only match at the very start, so this tests for a prefix and
        // lets the message go on after it.
        EXPECT_EQ(lines[0].rfind((content.path() / "scenes").string() + "/" + c.where, 0), 0u) << lines[0];
        EXPECT_EQ(lines[1], "1 scene, 0 templates and 0 animation sets checked, 1 error");

        // Three frames would give the Save time to write if the scene did run, so the unchanged
        // snapshot below means something.
        ProgramRun play = quarnel({"play", "--content", content.path().string(), "--scene", "Bad", "--frames", "3"});
        EXPECT_EQ(play.exit_code, 1) << play.out;
        EXPECT_NE(play.out.find("error: load scene 'Bad': " + (content.path() / "scenes").string() + "/" + c.where),
                  std::string::npos)
            << play.out;
        EXPECT_EQ(lines_of(play.err).size(), 1u) << play.err;
        EXPECT_EQ(snapshot(data), progress);
    }
}

// Tries each proper prefix of a good save file, from the empty file to one byte short of the
// whole. The whole file is left out, since it is not a cut one.
TEST_F(BadInput, ASaveFileCutAtAnyByteIsRefusedNamingTheByte) {
    std::ifstream in(savefiles / "city.dat", std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(whole.size(), 100u);
    const fs::path cut = folder.path() / "cut.dat";
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        // The stream is a temporary, destroyed at the end of this statement, so the bytes are
        // flushed and the file closed before the program opens it.
        std::ofstream(cut, std::ios::binary | std::ios::trunc) << whole.substr(0, size);
        ProgramRun show = quarnel({"save", "show", cut.string()});
        EXPECT_EQ(show.exit_code, 1);
        EXPECT_EQ(show.out, "");
        const std::vector<std::string> lines = lines_of(show.err);
        ASSERT_EQ(lines.size(), 1u) << show.err;
        EXPECT_EQ(lines[0].rfind(cut.string() + ": byte ", 0), 0u) << lines[0];
    }
    // One look after the loop is enough, as a change made by any of the runs would still show
    // here.
    EXPECT_EQ(snapshot(data), progress);
}

// Puts three kinds of damage in place of the settings file and runs two commands on each: show
// must change nothing, and reset must move the bytes aside unaltered.
TEST_F(BadInput, AGarbledSettingsFileIsReportedAndKeptAsideWhole) {
    const std::string good = progress.at(engine::settings_file_name);
    std::string flipped = good;
    // Turns 125000 into 925000. The length and layout stay as they were, so only the checksum can
    // tell that the value changed.
    flipped[flipped.find("125000")] = '9';
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem;
    };
    const Case cases[] = {
        {"garbage", "\x01\xfe garbage \x00\x7f", "not a settings file (bad magic)"},
        {"a changed digit", flipped, "checksum mismatch"},
        {"cut short", good.substr(0, good.size() - 5), "truncated (no checksum line at the end)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = data / engine::settings_file_name;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        // The folder as reset should leave it: no settings file, its exact bytes under the name
        // with ".damaged" added, and everything else the same.
        std::map<std::string, std::string> expected = snapshot(data);
        expected.erase(engine::settings_file_name);
        expected[std::string(engine::settings_file_name) + ".damaged"] = c.bytes;

        // Show reads without the lock, so it only reports; reset holds the folder and keeps the file aside.
        const std::map<std::string, std::string> before = snapshot(data);
        ProgramRun show = quarnel({"settings", "show"});
        EXPECT_EQ(show.exit_code, 1);
        const std::vector<std::string> lines = lines_of(show.err);
        ASSERT_EQ(lines.size(), 1u) << show.err;
        EXPECT_EQ(lines[0].rfind("quarnel settings: " + file.string() + ": " + c.problem, 0), 0u) << lines[0];
        EXPECT_EQ(snapshot(data), before);
        // Reset reports failure even though it has put the damaged file aside.
        EXPECT_EQ(quarnel({"settings", "reset"}).exit_code, 1);
        EXPECT_EQ(snapshot(data), expected) << "the damaged file is kept aside, the save file untouched";
        // Clears the kept copy so that the next case starts without it; the settings file itself
        // is written anew at the top of the loop.
        fs::remove(data / (std::string(engine::settings_file_name) + ".damaged"));
    }
}

TEST_F(BadInput, AScriptWithAnUnknownCommandIsNotRunAtAll) {
    const fs::path script = folder.write("bad.script", "frames 1\nfly to the moon\nframes 1\n");
    ProgramRun play = quarnel({"play", "--script", script.string()});
    // A script that cannot be read exits with 2, unlike the 1 that the damaged scenes, saves and
    // settings give.
    EXPECT_EQ(play.exit_code, 2);
    EXPECT_EQ(play.out, "");
    EXPECT_EQ(play.err, script.string() + ":2: unknown command 'fly'\n");
    EXPECT_EQ(snapshot(data), progress);
}
