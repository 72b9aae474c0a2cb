// `quarnel play` end to end, through the built program and the bundled content.
#include <gtest/gtest.h>

#include <fstream>

#include "app/base64.h"
#include "app/content_identity.h"
#include "app/tests/app_fixtures.h"
#include "app/tests/run_quarnel.h"
#include "engine/core/settings_store.h"
#include "engine/core/world.h"

using quarnel::base64_encode;
using quarnel::content_identity;

namespace {

// Each test gets its own temporary folder, and data_dir names a place inside it that nothing here
// creates. folder must stay declared before data_dir, because members are initialised in order of
// declaration and data_dir is built from folder's path.
struct PlayTest : ::testing::Test {
    TempFolder folder;
    std::string data_dir = (folder.path() / "data").string();

    // The sample scene, for the tests of the runner itself.
    ProgramRun play_script(const std::filesystem::path& script) {
        return run_quarnel({"play", "--scene", "Sample", "--data-dir", data_dir, "--script", script.string()});
    }
    // A scenario plays the game from its first scene, the main menu.
    ProgramRun play_scenario(const std::filesystem::path& script) {
        return run_quarnel({"play", "--data-dir", data_dir, "--script", script.string()});
    }
};

}  // namespace

// Frames are numbered from 1 in the square brackets. 60 frames giving 1.200 s of game time means
// 0.02 s a frame.
TEST_F(PlayTest, TheSampleSceneRunsOutOfTheBox) {
    ProgramRun run = run_quarnel({"play", "--scene", "Sample", "--data-dir", data_dir, "--frames", "60"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(holds(run.out, "[1] scene loaded: Sample\n")) << run.out;
    EXPECT_TRUE(holds(run.out, "[51] beacon pulse 1\n")) << run.out;
    EXPECT_TRUE(holds(run.out, "frames 60, game time 1.200 s\n")) << run.out;
    // The + 1 steps over the newline that the search includes. Had the line been absent, rfind
    // would give npos, npos + 1 wraps to 0, and the whole output would then fail the size check
    // below.
    const std::string last = run.out.substr(run.out.rfind("\nworld hash ") + 1);
    // The 17 is 16 hex digits and the closing newline, so the hash line must also be the last
    // thing printed.
    EXPECT_EQ(last.size(), std::string("world hash ").size() + 17) << run.out;
    // The search starts at 11, just past "world hash ". With 16 digits the first other character
    // is at 11 + 16 = 27, the newline; a shorter hash or a stray character would be found earlier.
    EXPECT_EQ(last.find_first_not_of("0123456789abcdef", 11), 27u) << last;
}

TEST_F(PlayTest, WithoutAScriptTheDemoPlaysFromTheMenuAndSumsUp) {
    ProgramRun run = run_quarnel({"play", "--data-dir", data_dir});
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_TRUE(holds(run.out, "[1] scene loaded: ToMenu\n")) << run.out;
    EXPECT_TRUE(holds(run.out, "scene loaded: City\n")) << run.out;
    EXPECT_TRUE(holds(run.out, "failures 0\n")) << run.out;
    EXPECT_TRUE(holds(run.out, "finished missions: 1 (1 in all)\n")) << run.out;
    EXPECT_TRUE(holds(run.out, "owned vehicles: motorbike\n")) << run.out;
    EXPECT_TRUE(holds(run.out, "save file " + data_dir + "/playerInfo.dat\n")) << run.out;
    // Only the folder is checked here, since the text stops at the slash before the file name.
    EXPECT_TRUE(holds(run.out, "settings " + data_dir + "/")) << run.out;
}

TEST_F(PlayTest, EveryScenarioPasses) {
    int scenarios = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUARNEL_TEST_SCENARIOS)) {
        if (entry.path().extension() != ".script") continue;
        ++scenarios;
        SCOPED_TRACE(entry.path().filename().string());
        // Scenarios share one data_dir, and directory_iterator gives them in no set order, so
        // progress left by one would make the next depend on that order. Removing a folder that
        // does not exist yet is no error, which covers the first round.
        std::filesystem::remove_all(data_dir);
        ProgramRun run = play_scenario(entry.path());
        EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
        EXPECT_FALSE(holds(run.out, "FAILED")) << run.out;
    }
    // An empty scenario folder would skip the loop and pass without testing anything; this count
    // turns that into a failure.
    EXPECT_GT(scenarios, 0);
}

TEST_F(PlayTest, AFailedExpectationIsPrintedWithItsLineAndTheRunGoesOn) {
    auto script = folder.write("failing.script",
                               "frames 1\n"
                               "expect Beacon Heartbeat beats 7\n"
                               "press Panel/LampButton\n"
                               "expect active Porch/Light\n"
                               "expect Nowhere Heartbeat beats 0\n"
                               "frames 1\n");
    ProgramRun run = play_script(script);
    // Exit code 1 means the script ran and some commands failed; a script that is refused before
    // it runs gives 2.
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(holds(run.out, "[2] FAILED line 2: expect Beacon Heartbeat beats 7: found 0\n")) << run.out;
    EXPECT_TRUE(holds(run.out, "[2] lamp on\n")) << run.out;
    EXPECT_TRUE(holds(run.out, "FAILED line 5: expect Nowhere Heartbeat beats 0: no object 'Nowhere'\n")) << run.out;
    EXPECT_FALSE(holds(run.out, "FAILED line 4")) << run.out;
    // The comma belongs to the searched text, so that a count such as 30 cannot match.
    EXPECT_TRUE(holds(run.out, "frames 3,")) << "the commands after the failures ran\n" << run.out;
    EXPECT_TRUE(holds(run.out, "expectations 3, failures 2\n")) << run.out;
    EXPECT_TRUE(holds(run.err, "2 of the script's commands failed")) << run.err;
}

// Repeated lines are kept once in memory; the transcript has every one and
// its summary counts them all and says what was kept.
TEST_F(PlayTest, TheSummaryCountsEveryLogLineAndSaysWhatWasKept) {
    // The lamp starts off, so the six presses log on, off, on, off, on, off, one in each frame,
    // and the sixth is "[6] lamp off". Two distinct lines are kept and the other 6 - 2 = 4 are
    // counted as repeats.
    std::string presses;
    for (int i = 0; i < 6; ++i) presses += "press Panel/LampButton\nframes 1\n";
    ProgramRun run = play_script(folder.write("toggles.script", presses + "expect log lamp off\n"));
    ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_TRUE(holds(run.out, "[6] lamp off\n")) << "every line is in the transcript\n" << run.out;
    // Cutting the output at the last summary heading keeps the searches below from matching a line
    // of the transcript.
    const std::string summary = run.out.substr(run.out.rfind("--- end of play"));
    const std::string::size_type lines_at = summary.find("log lines ");
    ASSERT_NE(lines_at, std::string::npos) << summary;
    // "log lines " is 10 characters long, so stoi starts at the number and stops at the first
    // character after it. The check is a lower bound because the run logs more than the lamp, the
    // loaded scene for one.
    EXPECT_GE(std::stoi(summary.substr(lines_at + 10)), 6) << "the repeats are counted";
    EXPECT_TRUE(holds(summary, ", 4 repeats of a recent line counted on it, 0 of the oldest let go\n")) << summary;
}

// Each run starts from an empty data folder, as progress from the first run
// would rightly change the second.
TEST_F(PlayTest, EveryScenarioGivesTheSameTranscriptTwice) {
    int scenarios = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUARNEL_TEST_SCENARIOS)) {
        if (entry.path().extension() != ".script") continue;
        ++scenarios;
        SCOPED_TRACE(entry.path().filename().string());
        std::string transcripts[2];
        for (std::string& transcript : transcripts) {
            // The folder is emptied inside the inner loop, before both runs, not once for each
            // scenario.
            std::filesystem::remove_all(data_dir);
            ProgramRun run = play_scenario(entry.path());
            EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
            transcript = run.out;
        }
        EXPECT_EQ(transcripts[0], transcripts[1]);
        // Two runs that both printed nothing would compare equal, so this makes sure that there
        // was a full transcript to compare.
        EXPECT_TRUE(holds(transcripts[0], "world hash ")) << transcripts[0];
    }
    EXPECT_GT(scenarios, 0);
}

// A few scenarios are pinned to the world hash they end on, so that a change
// meant to keep the game as it was (a refactoring of the engine) shows when it
// did not.
TEST_F(PlayTest, PinnedScenariosEndOnTheirWorldHash) {
    // If the list cannot be opened, getline fails at once, the loop is skipped and the count check
    // at the end reports it.
    std::ifstream list(std::filesystem::path(QUARNEL_TEST_SCENARIOS) / "world_hashes.txt");
    int pinned = 0;
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line[0] == '#') continue;
        ++pinned;
        // A line is the script's file name, one space, then the hash. The split is at the first
        // space, so a name cannot contain one, and anything after the hash, even a trailing space,
        // would become part of the text searched for. The ASSERT ends the whole test at a
        // malformed line, leaving later entries unplayed.
        const std::size_t space = line.find(' ');
        ASSERT_NE(space, std::string::npos) << "a line of world_hashes.txt without its hash: " << line;
        const std::string name = line.substr(0, space), hash = line.substr(space + 1);
        SCOPED_TRACE(name);
        std::filesystem::remove_all(data_dir);
        ProgramRun run = play_scenario(std::filesystem::path(QUARNEL_TEST_SCENARIOS) / name);
        EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
        // The newlines on both sides make the hash match a whole line and not just the start of
        // one. For the message, the search backwards begins at size - 2 to pass over the final
        // newline, so it finds the start of the last line, which holds the hash the run really
        // ended on.
        EXPECT_TRUE(holds(run.out, "\nworld hash " + hash + "\n"))
            << name << " no longer ends on world hash " << hash << " but on "
            << run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1)
            << "If the content or the game changed on purpose, run scripts/pin_world_hashes and commit "
               "app/tests/scenarios/world_hashes.txt.";
    }
    EXPECT_GT(pinned, 0);
}

// Both bad lines are reported in one go, so checking the script does not stop at its first error.
TEST_F(PlayTest, ScriptErrorsStopTheRunBeforeItStarts) {
    auto script = folder.write("broken.script",
                               "frames 1\n"
                               "fly away\n"
                               "expect log\n");
    ProgramRun run = play_script(script);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, "") << "nothing ran";
    EXPECT_TRUE(holds(run.err, script.string() + ":2: unknown command 'fly'\n")) << run.err;
    EXPECT_TRUE(holds(run.err, script.string() + ":3: missing TEXT")) << run.err;
}

TEST_F(PlayTest, PlayedAsAPlayerAScriptThatReachesPastTheInputIsNotRun) {
    auto script = folder.write("cheat.script",
                               "frames 1\n"
                               "move Beacon 1 2 3\n"
                               "key press escape\n");
    // The same script first runs without --input-only, which shows that the refusal below comes
    // from that option and not from a mistake in the script.
    ProgramRun plain = play_script(script);
    EXPECT_EQ(plain.exit_code, 0) << plain.err;
    ProgramRun run =
        run_quarnel({"play", "--scene", "Sample", "--data-dir", data_dir, "--input-only", "--script", script.string()});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, "") << "nothing ran";
    EXPECT_EQ(run.err, script.string() +
                           ":2: move is refused in an input-only script: a player has keys, axes, "
                           "the pointer, touches and the steering commands\n");
}

// A recording starts from the data folder its player had, on a fresh folder
// of its own, and says when it plays on other content or another build.
TEST_F(PlayTest, ARecordingPlaysFromItsOwnStartDataAndSaysWhatDiffers) {
    const std::filesystem::path shop = std::filesystem::path(QUARNEL_TEST_DATA) / "record";
    TempFolder players;
    {
        // The block destroys the store before its file is read below.
        engine::SettingsStore store(players.path() / engine::settings_file_name);
        store.set_int("money", 6000);
    }
    // Base64 turns the file's bytes into text that fits on one line of the script.
    const std::string store = base64_encode(players.read(engine::settings_file_name));
    // The recordings differ only in their content identity. The player starts with 6000 and must
    // have 1000 left after the purchase, so the last expectation fails if the start data did not
    // reach the game.
    auto recording = [&](const std::string& content) {
        return "input-only\nbuild 0.0.0-elsewhere\ncontent " + content +
               "\nscene Shop\ndata fresh\ndata settings.store " + store +
               "\nwalk-to 0 10\npress Canvas/BuyButton\nexpect Progress Save ind1 1\nexpect Progress Save money 1000\n";
    };
    const auto elsewhere = folder.write("elsewhere.script", recording("0000000000000000"));
    ProgramRun run =
        run_quarnel({"play", "--content", shop.string(), "--data-dir", data_dir, "--script", elsewhere.string()});
    // Differing content and build are only noted: the replay still runs and can succeed.
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_TRUE(holds(run.out, "play Shop, seed 1, frame time 0.02 s, input only\n")) << run.out;
    EXPECT_TRUE(
        holds(run.out, "data: a fresh folder with the script's 1 start files (the data folder is left alone)\n"));
    EXPECT_TRUE(holds(run.out, "note: recorded with build 0.0.0-elsewhere, this is ")) << run.out;
    EXPECT_TRUE(holds(run.out, "note: recorded with content 0000000000000000, this content is " +
                                   content_identity(shop) + ": the replay may not play the same\n"))
        << run.out;
    EXPECT_TRUE(holds(run.err, "quarnel: note: recorded with content")) << run.err;
    EXPECT_TRUE(holds(run.out, "expectations 2, failures 0")) << "bought with the player's 6000\n" << run.out;
    // The folder was passed with --data-dir and yet must not even be created, as the script brings
    // its own start data.
    EXPECT_FALSE(std::filesystem::exists(data_dir)) << "the data folder is left alone";

    // With the identity of the content actually played, the note about content must go away. The
    // build line is unchanged, so only the content note is looked for.
    const auto here = folder.write("here.script", recording(content_identity(shop)));
    run = run_quarnel({"play", "--content", shop.string(), "--data-dir", data_dir, "--script", here.string()});
    EXPECT_FALSE(holds(run.out, "note: recorded with content")) << run.out;
}
